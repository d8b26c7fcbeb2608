/*
 * Tests the box tree that spreads a part's facets for collision checks. InitBoite gives an
 * axis-aligned box around the mesh vertices. IntersectionTriangleBoite is a separating-axis test
 * with a DansLaBoite shortcut. ConstruireBoites lays out a root, eight children and sixty-four
 * grandchildren, stores facets in the grandchildren only, and logs each step. Mesh and node
 * vectors keep one blank entry past their counts, which MaillageDe preserves and Contenu checks
 * and strips.
 */
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "IhmEnregistreur.h"
#include "RepartitionDirecte.h"
#include "mesh/Intersection.h"
#include "robot/BoitesFacettes.h"

namespace tarvel {
namespace {

// Relies on a default mesh holding one blank trailing vertex: each triangle is spliced in before
// it, so Vertex.size() stays NbVertex + 1.
Maillage MaillageDe(const std::vector<Triangle>& facettes) {
    Maillage m;
    for (const Triangle& t : facettes) {
        m.Vertex.pop_back();
        m.Vertex.insert(m.Vertex.end(), t.begin(), t.end());
        m.Vertex.emplace_back();
        m.NbVertex += 3;
    }
    return m;
}

// Checks the trailing blank triangle past NbTriangles and returns the triangles without it.
std::vector<Triangle> Contenu(const BoiteFacettes& noeud) {
    EXPECT_EQ(noeud.Triangles.size(), static_cast<std::size_t>(noeud.NbTriangles) + 1);
    EXPECT_EQ(noeud.Triangles.back(), Triangle{});
    return std::vector<Triangle>(noeud.Triangles.begin(), noeud.Triangles.end() - 1);
}

Boite Cube(Vecteur centre, double demi) {
    return {centre, {Vecteur{1, 0, 0}, Vecteur{0, 1, 0}, Vecteur{0, 0, 1}}, {demi, demi, demi}};
}

TEST(InitBoite, EnclosesTheVertices) {
    IhmEnregistreur ihm;
    Maillage m = MaillageDe({{Vecteur{10, -5, 3}, Vecteur{30, 5, 0}, Vecteur{12, 0, 4}}});
    Boite b = InitBoite(m, ihm);
    EXPECT_EQ(b.Axe, Cube({}, 0).Axe);
    // The vertices span x 10..30, y -5..5 and z 0..4, giving centre (20, 0, 2) and half-lengths
    // (10, 5, 2).
    EXPECT_EQ(b.Centre, (Vecteur{20, 0, 2}));
    EXPECT_EQ(b.DemiLongueur, (std::array<double, 3>{10, 5, 2}));
    EXPECT_EQ(ihm.lignes.at(0).texte, "INIT BOX 3 Vertex");

    // An empty mesh gives a zero box with identity axes and still logs a count of 0.
    EXPECT_EQ(InitBoite(Maillage{}, ihm), (Boite{{}, Cube({}, 0).Axe, {}}));
    EXPECT_EQ(ihm.lignes.at(1).texte, "INIT BOX 0 Vertex");
}

TEST(Intersection, SeparatingAxes) {
    struct Cas {
        const char* quoi;
        Triangle t;
        int16_t attendu;
    };
    // -1 means the triangle meets the box, touching included, and 0 means some axis separates
    // them. In the plane case, every vertex has x + y + z = 4, while the box reaches at most 3.
    const Cas cas[] = {
        {"inside", {Vecteur{-0.5, 0, 0}, Vecteur{0.5, 0, 0}, Vecteur{0, 0.5, 0.2}}, -1},
        {"crossing, vertices outside", {Vecteur{-5, -5, 0}, Vecteur{5, -5, 0}, Vecteur{0, 5, 0}}, -1},
        {"beyond a face", {Vecteur{1.5, 0, 0}, Vecteur{3, 0, 0}, Vecteur{2, 1, 0}}, 0},
        {"only the triangle's plane separates", {Vecteur{14, -5, -5}, Vecteur{-5, 14, -5}, Vecteur{-5, -5, 14}}, 0},
        {"only an edge-by-axis product separates", {Vecteur{0, 2.5, 0}, Vecteur{2.5, 0, 0}, Vecteur{3, 3, 0.5}}, 0},
        {"touches at a vertex", {Vecteur{1, 1, 1}, Vecteur{2, 2, 3}, Vecteur{3, 1, 2}}, -1},
        {"touches along an edge", {Vecteur{1, -0.5, 1}, Vecteur{1, 0.5, 1}, Vecteur{3, 0, 5}}, -1},
        {"lies on a face", {Vecteur{1, -0.5, -0.5}, Vecteur{1, 0.5, -0.5}, Vecteur{1, 0, 0.5}}, -1},
        {"just beyond a face", {Vecteur{1 + 1e-12, -0.5, -0.5}, Vecteur{1.5, 0.5, -0.5}, Vecteur{1.5, 0, 0.5}}, 0},
        {"degenerate, crossing", {Vecteur{-2, 0, 0}, Vecteur{0, 0, 0}, Vecteur{2, 0, 0}}, -1},
        {"degenerate, off a corner", {Vecteur{0, 2.5, 0}, Vecteur{1.25, 1.25, 0}, Vecteur{2.5, 0, 0}}, 0},
        {"degenerate, beyond a face", {Vecteur{2, 2, 0}, Vecteur{3, 3, 0}, Vecteur{4, 4, 0}}, 0},
        {"a single point, on a corner", {Vecteur{1, 1, 1}, Vecteur{1, 1, 1}, Vecteur{1, 1, 1}}, -1},
    };
    // A unit half-size box at the origin, so its faces lie at ±1.
    const Boite b = Cube({0, 0, 0}, 1);
    for (const Cas& c : cas) EXPECT_EQ(IntersectionTriangleBoite(c.t, b), c.attendu) << c.quoi;
}

TEST(Intersection, Projections) {
    Triangle t = {Vecteur{3, 0, 0}, Vecteur{-1, 0, 0}, Vecteur{2, 0, 0}};
    Intervalle i = ProjeterTriangle({1, 0, 0}, t);
    EXPECT_EQ(i.min, -1);
    EXPECT_EQ(i.max, 3);
    double r = std::sqrt(0.5);
    Boite tournee{{1, 2, 0}, {Vecteur{r, r, 0}, Vecteur{-r, r, 0}, Vecteur{0, 0, 1}}, {2, 1, 5}};
    Intervalle j = ProjeterBoite({1, 0, 0}, tournee);
    // Onto x, half-lengths 2 and 1 along the diagonal axes project to 2r + r = 3r about the centre
    // x of 1, and the z extent adds nothing.
    EXPECT_DOUBLE_EQ(j.min, 1 - 3 * r);
    EXPECT_DOUBLE_EQ(j.max, 1 + 3 * r);
    // Intervals that only touch are not separated, while a gap of 1e-15 is enough to separate
    // them.
    EXPECT_FALSE(Separes({0, 1}, {1, 2}));
    EXPECT_TRUE(Separes({0, 1}, {1 + 1e-15, 2}));
}

// The shortcut may only answer where the full test answers -1, even for
// triangles a hair inside a face, at any scale.
TEST(Intersection, InsideShortcutAgreesWithTheFullTest) {
    std::mt19937 aleatoire(3);
    std::uniform_real_distribution<double> unite(-1, 1);
    std::uniform_int_distribution<int> puissance(-40, 40);
    int raccourcis = 0;
    for (int essai = 0; essai < 200000; ++essai) {
        // The scale runs from 2^-40 to 2^40, so rounding is exercised at every magnitude.
        double echelle = std::ldexp(1.0, puissance(aleatoire));
        Boite b = Cube({unite(aleatoire) * echelle, unite(aleatoire) * echelle, unite(aleatoire) * echelle}, echelle);
        // bord = 1 - 2^-k with k from 2 to 52 puts the vertices anywhere from 0.75 of the
        // half-size to a hair short of the faces.
        double bord = 1 - std::ldexp(1.0, -std::uniform_int_distribution<int>(2, 52)(aleatoire));
        Triangle t;
        for (Vecteur& v : t) {
            v = AjouterMultiple(b.Centre, {unite(aleatoire), unite(aleatoire), unite(aleatoire)}, echelle * bord);
        }
        // Draws the shortcut declines are skipped, so only its positive answers are checked
        // against the full test.
        if (!DansLaBoite(t, b)) continue;
        ++raccourcis;
        ASSERT_EQ(IntersectionTriangleBoite(t, b), -1) << essai;
    }
    // More than half of the draws must take the shortcut, so the check is not empty.
    EXPECT_GT(raccourcis, 100000);

    const Triangle dedans = {Vecteur{0.5, 0, 0}, Vecteur{0, 0.5, 0}, Vecteur{0, 0, 0.5}};
    EXPECT_TRUE(DansLaBoite(dedans, Cube({}, 1)));
    Boite tournee = Cube({}, 1);
    // Swapping the x and y axes leaves the same cube, yet the shortcut declines it here.
    std::swap(tournee.Axe[0], tournee.Axe[1]);
    EXPECT_FALSE(DansLaBoite(dedans, tournee));
    EXPECT_FALSE(DansLaBoite({Vecteur{1e-60, 0, 0}, dedans[1], dedans[2]}, Cube({}, 1)));
    EXPECT_FALSE(DansLaBoite({Vecteur{1, 0, 0}, dedans[1], dedans[2]}, Cube({}, 1)));  // on a face
}

// Vertices spanning x 10..30, y -5..5, z 0..4: the root's centre is (20, 0, 2)
// and node 1 (the (-,-,-) octant) is divided at x 15, y -2.5, z 1. Binary
// fractions keep the test's arithmetic exact, so touching stays touching.
const Triangle SurLePlan = {Vecteur{15, -4, 0.25}, Vecteur{15, -3, 0.25}, Vecteur{15, -4, 0.75}};
const Triangle SurUnCoin = {Vecteur{15, -2.5, 1}, Vecteur{17, -1, 1.5}, Vecteur{16, -0.5, 1.75}};
const Triangle Diagonale = {Vecteur{10, -5, 0}, Vecteur{20, 0, 2}, Vecteur{30, 5, 4}};

// The 74 nodes are the root, children 1..8, grandchildren 9..72 (eight per child, starting at 9 +
// 8(a - 1)) and a blank node at the end. A child's number is 1 + 4x + 2y + z for its octant signs,
// so (+,-,-) is 5.
TEST(ConstruireBoites, LayoutAndLog) {
    Element piece;
    piece.maillage = Partager(MaillageDe({SurLePlan, SurUnCoin, Diagonale}));
    IhmEnregistreur ihm;
    ConstruireBoites(piece, ihm);
    const auto& n = *piece.Boites;
    ASSERT_EQ(n.size(), 74u);
    EXPECT_EQ(piece.BoiteEnglobante.Centre, (Vecteur{20, 0, 2}));
    EXPECT_EQ(n[0].boite, piece.BoiteEnglobante);
    EXPECT_EQ(n[0].Parent, -1);
    EXPECT_EQ(n[0].Filles, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    for (int32_t a = 1; a <= 8; ++a) {
        EXPECT_EQ(n[static_cast<std::size_t>(a)].Parent, 0);
        EXPECT_EQ(n[static_cast<std::size_t>(a)].NbFilles, 8);
        EXPECT_EQ(n[static_cast<std::size_t>(a)].Filles.front(), 9 + 8 * (a - 1));
        EXPECT_EQ(n[static_cast<std::size_t>(a)].NbTriangles, 0);
    }
    for (int32_t i = 9; i <= 72; ++i) {
        EXPECT_EQ(n[static_cast<std::size_t>(i)].Parent, 1 + (i - 9) / 8);
        EXPECT_EQ(n[static_cast<std::size_t>(i)].NbFilles, 0);
    }
    EXPECT_EQ(n[73], BoiteFacettes{});
    EXPECT_EQ(n[1].boite.Centre, (Vecteur{15, -2.5, 1}));
    EXPECT_EQ(n[2].boite.Centre, (Vecteur{15, -2.5, 3}));  // (-,-,+)
    EXPECT_EQ(n[3].boite.Centre, (Vecteur{15, 2.5, 1}));   // (-,+,-)
    EXPECT_EQ(n[5].boite.Centre, (Vecteur{25, -2.5, 1}));  // (+,-,-)
    // Node 9 is node 1's (-,-,-) child: x 10..15, y -5..-2.5, z 0..1.
    EXPECT_EQ(n[9].boite.Centre, (Vecteur{12.5, -3.75, 0.5}));
    EXPECT_EQ(n[9].boite.DemiLongueur, (std::array<double, 3>{2.5, 1.25, 0.5}));

    // On the plane between boxes 9 and 13; touching all of 9..16 at one corner.
    for (int32_t i = 9; i <= 72; ++i) {
        const auto contenu = Contenu(n[static_cast<std::size_t>(i)]);
        auto compte = [&](const Triangle& t) { return std::count(contenu.begin(), contenu.end(), t); };
        // x = 15 separates node 9 from node 13, its (+,-,-) sibling 9 + 4.
        EXPECT_EQ(compte(SurLePlan), i == 9 || i == 13 ? 1 : 0) << i;
        EXPECT_EQ(compte(SurUnCoin), i <= 16 ? 1 : 0) << i;
    }
    EXPECT_EQ(Contenu(n[9]), (std::vector<Triangle>{SurLePlan, SurUnCoin, Diagonale}));

    ASSERT_EQ(ihm.lignes.size(), 73u);
    EXPECT_EQ(ihm.lignes[0].texte, "INIT BOX 9 Vertex");
    EXPECT_EQ(ihm.lignes[1].texte, "Répartition des facettes");
    EXPECT_EQ(ihm.lignes[2].texte, "Boite fille 0 contenance3 facettes");
    EXPECT_EQ(ihm.lignes[72].texte, "Boite fille 7 contenance" + std::to_string(n[72].NbTriangles) + " facettes");
}

TEST(ConstruireBoites, SameFacetsAsTheFullTestOnEveryBox) {
    // Small integer coordinates put many facets on the boxes' planes, edges
    // and corners, and make some degenerate.
    std::mt19937 aleatoire(7);
    std::uniform_int_distribution<int> grille(0, 8);
    std::vector<Triangle> facettes(3000);
    for (Triangle& t : facettes) {
        for (Vecteur& v : t) v = {double(grille(aleatoire)), double(grille(aleatoire)) / 2, double(grille(aleatoire))};
    }
    Element piece;
    piece.maillage = Partager(MaillageDe(facettes));
    IhmEnregistreur ihm;
    ConstruireBoites(piece, ihm);
    std::size_t stockees = 0;
    // Each grandchild must hold exactly what the direct distribution finds, in the same order.
    for (std::size_t i = 9; i <= 72; ++i) {
        std::vector<Triangle> attendu = FacettesDansBoite(*piece.maillage, (*piece.Boites)[i].boite);
        EXPECT_EQ(Contenu((*piece.Boites)[i]), attendu) << i;
        stockees += attendu.size();
    }
    EXPECT_GT(stockees, facettes.size());  // facets on shared planes are stored more than once
}

TEST(ConstruireBoites, EmptyMeshAndRebuild) {
    Element piece;
    IhmEnregistreur ihm;
    // With no mesh, the tree still has all 74 nodes, and each of the 64 grandchildren logs zero
    // facets.
    ConstruireBoites(piece, ihm);
    ASSERT_EQ(piece.Boites->size(), 74u);
    EXPECT_EQ(piece.BoiteEnglobante, (Boite{{}, Cube({}, 0).Axe, {}}));
    int vides = 0;
    for (const auto& l : ihm.lignes) vides += l.texte.find("contenance0 facettes") != std::string::npos;
    EXPECT_EQ(vides, 64);

    // Rebuilding replaces the tree rather than adding to it.
    ConstruireBoites(piece, ihm);
    EXPECT_EQ(piece.Boites->size(), 74u);
    ViderBoites(piece);
    // ViderBoites leaves a single default node, whose Parent is -1 and whose Filles holds one 0.
    ASSERT_EQ(piece.Boites->size(), 1u);
    EXPECT_EQ((*piece.Boites)[0], BoiteFacettes{});
    EXPECT_EQ((*piece.Boites)[0].Parent, -1);
    EXPECT_EQ((*piece.Boites)[0].Filles, std::vector<int32_t>{0});
}

}  // namespace
}  // namespace tarvel
