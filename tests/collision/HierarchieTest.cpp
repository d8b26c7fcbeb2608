/*
 * Tests the box hierarchy built over a mesh's facets and the contact queries that walk it. A
 * recursive walk checks that each facet sits in exactly one leaf and that every box holds all the
 * vertices beneath it, then compares the depth and memory with bounds. Random poses compare the
 * hierarchy query with a brute-force test of every facet pair. Further cases cover faces that just
 * touch, non-finite facets left out of the tree, and the two modes of checking a list of object
 * pairs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "MaillagesEssai.h"
#include "collision/ContactTriangles.h"
#include "collision/Controle.h"
#include "collision/Hierarchie.h"
#include "kinematics/Repere.h"

namespace tarvel {
namespace {

// The comparisons are <=, so a vertex lying exactly on a box face counts as inside.
bool Contient(const NoeudHierarchie& n, const Vecteur& p) {
    return std::fabs(p.x - n.centre.x) <= n.demi.x && std::fabs(p.y - n.centre.y) <= n.demi.y &&
           std::fabs(p.z - n.centre.z) <= n.demi.z;
}

// Collects the facets under node i, checking on the way that every box holds
// what lies under it; returns the depth below i.
int Parcourir(const Hierarchie& h, const Maillage& m, std::size_t i, std::vector<int>& vues,
              std::vector<Vecteur>& sommets) {
    const NoeudHierarchie& n = h.noeuds[i];
    std::vector<Vecteur> dessous;
    int profondeur = 0;
    // A positive count marks a leaf owning facettes[premier, premier + nombre); otherwise the two
    // children sit at premier and premier + 1.
    if (n.nombre > 0) {
        EXPECT_LE(n.nombre, kFacettesParFeuille);
        for (int32_t k = 0; k < n.nombre; ++k) {
            const int32_t f = h.facettes[static_cast<std::size_t>(n.premier + k)];
            // Counting every sighting lets the caller require exactly one per facet, which catches
            // both lost and duplicated facets.
            ++vues[static_cast<std::size_t>(f)];
            for (int s = 0; s < 3; ++s) dessous.push_back(m.Vertex[static_cast<std::size_t>(3 * f + s)]);
        }
    } else {
        for (int c = 0; c < 2; ++c) {
            // Children append their vertices to dessous, so this box is checked against everything
            // below it, not just its direct children.
            profondeur = std::max(profondeur, 1 + Parcourir(h, m, static_cast<std::size_t>(n.premier + c), vues, dessous));
        }
    }
    for (const Vecteur& p : dessous) EXPECT_TRUE(Contient(n, p));
    sommets.insert(sommets.end(), dessous.begin(), dessous.end());
    return profondeur;
}

TEST(Hierarchie, EveryFacetOnceInBoxesThatHoldIt_DepthFollowsTheCount_MemoryBelowTheMesh) {
    for (int n : {0, 1, 4, 5, 100, 5000}) {
        const Maillage m = essai::Nuage(n, 0.05, 7);
        const Hierarchie h = ConstruireHierarchie(m);
        SCOPED_TRACE(n);
        if (n == 0) {
            EXPECT_TRUE(h.noeuds.empty());
            continue;
        }
        std::vector<int> vues(static_cast<std::size_t>(n), 0);
        std::vector<Vecteur> sommets;
        const int profondeur = Parcourir(h, m, 0, vues, sommets);
        EXPECT_EQ(profondeur, h.profondeur);
        EXPECT_EQ(std::count(vues.begin(), vues.end(), 1), n);
        // Halving down to leaves of kFacettesParFeuille facets needs at most ceil(log2(n /
        // kFacettesParFeuille)) levels. The max with 0 covers meshes smaller than one leaf: for n
        // = 1 the log is negative, so the tree must be a single leaf.
        EXPECT_LE(h.profondeur, std::max(0, static_cast<int>(std::ceil(std::log2(n / double(kFacettesParFeuille))))));
        const std::size_t memoireMaillage =
            m.Vertex.capacity() * sizeof(Vecteur) + m.Normales.capacity() * sizeof(Vecteur);
        EXPECT_LE(MemoireHierarchie(h), memoireMaillage);
    }
}

Repere Pose(std::mt19937& gen) {
    std::uniform_real_distribution<double> u(-1, 1);
    // Random axis, angle within ±180 and shift within ±0.6 keep the two clouds in [0, 1]^3
    // sometimes overlapping and sometimes apart.
    Repere r = Rotation({u(gen), u(gen), u(gen)}, 180 * u(gen));
    r.Pt = {0.6 * u(gen), 0.6 * u(gen), 0.6 * u(gen)};
    return r;
}

Triangle EnMonde(const Repere& r, const Maillage& m, int f) {
    const auto k = static_cast<std::size_t>(3 * f);
    return {Point(r, m.Vertex[k]), Point(r, m.Vertex[k + 1]), Point(r, m.Vertex[k + 2])};
}

// The hierarchy walk finds a contact exactly when some pair of facets touches.
TEST(Hierarchie, QueryAgreesWithEveryFacetPair) {
    const Maillage a = essai::Nuage(300, 0.08, 1), b = essai::Nuage(200, 0.08, 2);
    const Hierarchie ha = ConstruireHierarchie(a), hb = ConstruireHierarchie(b);
    std::mt19937 gen(3);
    int contacts = 0;
    for (int essai = 0; essai < 200; ++essai) {
        const Repere pa = Pose(gen), pb = Pose(gen);
        bool attendu = false;
        // The scan stops at the first touching pair, since only the yes/no answer is compared.
        for (int i = 0; i < a.NbVertex / 3 && !attendu; ++i) {
            for (int j = 0; j < b.NbVertex / 3 && !attendu; ++j) {
                attendu = ContactEntreTriangles(EnMonde(pa, a, i), EnMonde(pb, b, j)).contact;
            }
        }
        Vecteur point;
        EXPECT_EQ(ContactObjets({&ha, &a}, pa, {&hb, &b}, pb, point), attendu) << "pose " << essai;
        contacts += attendu;
    }
    // Both answers must occur for the comparison to mean anything.
    EXPECT_GT(contacts, 20);
    EXPECT_LT(contacts, 180);
}

// Faces that only touch are in contact; a gap of a billionth is not.
TEST(Hierarchie, TouchingFacesAndTinyGaps) {
    const Maillage cube = essai::Cube();
    const Hierarchie h = ConstruireHierarchie(cube);
    struct Cas {
        Vecteur decalage;
        bool contact;
    };
    // Against the unit cube, a shift of (1, 0, 0) makes the x = 1 and x = 0 faces coincide, and
    // (1, 1, 1) leaves only one corner shared. Adding 1e-9 or 1e-12 must break contact, so the
    // query allows no tolerance.
    const Cas cas[] = {{{1, 0, 0}, true},         {{1 + 1e-9, 0, 0}, false}, {{1, 1, 1}, true},
                       {{1, 1 + 1e-12, 1}, false}, {{0, 0, -1}, true},        {{0.5, 0.5, 0.5}, true}};
    for (const Cas& c : cas) {
        Repere pb = RepereIdentite;
        pb.Pt = c.decalage;
        Vecteur point;
        EXPECT_EQ(ContactObjets({&h, &cube}, RepereIdentite, {&h, &cube}, pb, point), c.contact)
            << c.decalage.x << " " << c.decalage.y << " " << c.decalage.z;
    }
}

// A binary STL may hold NaN or infinities: such a facet is not in the tree
// (whose cell codes would cast NaN to an integer) and touches nothing, while
// the finite facets around it answer as before.
TEST(Hierarchie, NonFiniteFacetsAreLeftOut) {
    Maillage m = essai::Cube();
    // The cube holds facets 0 to 11, so these three become 12, 13 and 14, and each has one
    // non-finite coordinate.
    essai::AjouterFacette(m, {NAN, 0, 0}, {3, 3, 3}, {3, 4, 3});
    essai::AjouterFacette(m, {5, 5, 5}, {5, HUGE_VAL, 5}, {6, 5, 5});
    essai::AjouterFacette(m, {0.5, 0.5, 0.5}, {0.6, 0.5, 0.5}, {0.5, 0.5, -HUGE_VAL});
    const Hierarchie h = ConstruireHierarchie(m);
    EXPECT_EQ(h.nonFinies, 3);
    std::vector<int32_t> facettes = h.facettes;
    std::sort(facettes.begin(), facettes.end());
    EXPECT_EQ(facettes, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(h.grandeur, 1);

    Maillage t;
    // (3, 3, 3) belongs only to the NaN facet, so a contact here would mean that facet was still
    // being tested.
    essai::AjouterFacette(t, {3, 3, 3}, {3.5, 3, 3}, {3, 3.5, 3});  // at a vertex of the NaN facet only
    const Hierarchie ht = ConstruireHierarchie(t);
    const ObjetCollision cube{&h, &m}, triangle{&ht, &t};
    Vecteur point;
    EXPECT_FALSE(ContactObjets(cube, RepereIdentite, triangle, RepereIdentite, point));
    Repere surLeCube = RepereIdentite;
    // The shift takes the corner (3, 3, 3) to (0.5, 0.5, 1), which lies on the cube's face z = 1.
    surLeCube.Pt = {-2.5, -2.5, -2};  // the triangle's corner on the cube's top face
    EXPECT_TRUE(ContactObjets(cube, RepereIdentite, triangle, surLeCube, point));

    Maillage rien;
    // One NaN vertex drops the whole facet, leaving no finite facet and so an empty tree.
    essai::AjouterFacette(rien, {NAN, NAN, NAN}, {0, 0, 0}, {1, 0, 0});
    const Hierarchie hr = ConstruireHierarchie(rien);
    EXPECT_TRUE(hr.noeuds.empty());
    EXPECT_EQ(hr.nonFinies, 1);
    EXPECT_FALSE(ContactObjets({&hr, &rien}, RepereIdentite, cube, RepereIdentite, point));
}

TEST(ControlerPaires, AllPairsOrStopAtTheFirst) {
    const Maillage cube = essai::Cube();
    const Hierarchie h = ConstruireHierarchie(cube);
    const Hierarchie vide;
    // The fourth object pairs the cube mesh with an empty hierarchy, so pair {0, 3} finds nothing.
    const ObjetCollision objets[] = {{&h, &cube}, {&h, &cube}, {&h, &cube}, {&vide, &cube}};
    Repere p[4] = {RepereIdentite, RepereIdentite, RepereIdentite, RepereIdentite};
    p[1].Pt = {0.5, 0, 0};  // overlaps 0
    p[2].Pt = {5, 0, 0};    // alone
    const PaireObjets paires[] = {{0, 2}, {1, 2}, {0, 1}, {1, 0}, {0, 3}, {0, 9}};
    ContactPaire contacts[6];
    // Only the overlapping cubes 0 and 1 touch, once in each order; contacts are written in the
    // order the pairs are listed.
    ASSERT_EQ(ControlerPaires(objets, p, paires, ModeControle::ToutesLesPaires, contacts), 2u);
    EXPECT_EQ(contacts[0].paire, (PaireObjets{0, 1}));
    EXPECT_EQ(contacts[1].paire, (PaireObjets{1, 0}));
    for (int i = 0; i < 2; ++i) {
        const Vecteur& q = contacts[i].point;
        // The cubes span x in [0, 1] and [0.5, 1.5], so the reported point must lie in the
        // overlap, with 1e-12 of slack.
        EXPECT_TRUE(q.x >= 0.5 - 1e-12 && q.x <= 1 + 1e-12 && q.y >= -1e-12 && q.y <= 1 + 1e-12) << q.x << " " << q.y;
    }
    // The first-pair mode stops after the first contact found, here {0, 1}.
    EXPECT_EQ(ControlerPaires(objets, p, paires, ModeControle::PremierePaire, contacts), 1u);
    EXPECT_EQ(contacts[0].paire, (PaireObjets{0, 1}));
}

}  // namespace
}  // namespace tarvel
