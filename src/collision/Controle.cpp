/*
 * Decides whether placed meshes touch, working in a's mesh coordinates with one Relatif per object
 * pair that every box and facet test shares. ContactObjets walks both hierarchies together from
 * their roots. It drops node pairs whose boxes are separated on some axis, splits the larger inner
 * node, and at two leaves tests their facets exactly. ControlerPaires runs ContactObjets on each
 * listed pair and collects the pairs in contact.
 */
#include "collision/Controle.h"

#include <array>
#include <cmath>
#include <utility>

#include "collision/ContactTriangles.h"
#include "collision/Relatif.h"

namespace tarvel {

namespace {

// The separating-axis test of two boxes, a's in its own axes, b's turned by
// R: the 3 + 3 face axes, then the 9 edge products. Touching is not
// separated, and the margin keeps rounding from separating what touches.
bool BoitesSeparees(const NoeudHierarchie& na, const NoeudHierarchie& nb, const Relatif& r) {
    const std::array<double, 3> a = {na.demi.x, na.demi.y, na.demi.z};
    const std::array<double, 3> b = {nb.demi.x, nb.demi.y, nb.demi.z};
    // t is b's centre relative to a's centre, expressed in a's axes.
    const Vecteur c = Transformer(r, {nb.centre.x, nb.centre.y, nb.centre.z});
    const std::array<double, 3> t = {c.x - na.centre.x, c.y - na.centre.y, c.z - na.centre.z};
    const auto& R = r.R;
    const auto& A = r.absR;
    for (std::size_t i = 0; i < 3; ++i) {
        // On a's face axis i, b's shadow radius is its half-lengths weighted by row i of the
        // absolute rotation.
        if (std::fabs(t[i]) > a[i] + b[0] * A[i][0] + b[1] * A[i][1] + b[2] * A[i][2] + r.marge) return true;
    }
    for (std::size_t j = 0; j < 3; ++j) {
        // t projected onto b's axis j, which is column j of R.
        const double tj = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
        if (std::fabs(tj) > a[0] * A[0][j] + a[1] * A[1][j] + a[2] * A[2][j] + b[j] + r.marge) return true;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (std::size_t j = 0; j < 3; ++j) {
            const std::size_t j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // Axis a_i × b_j: for i = 0 the indices are i1 = 1 and i2 = 2, so tl = t[2]·R[1][j] −
            // t[1]·R[2][j].
            const double tl = t[i2] * R[i1][j] - t[i1] * R[i2][j];
            const double ra = a[i1] * A[i2][j] + a[i2] * A[i1][j];
            const double rb = b[j1] * A[i][j2] + b[j2] * A[i][j1];
            if (std::fabs(tl) > ra + rb + r.marge) return true;
        }
    }
    return false;
}

bool ContactFeuilles(const ObjetCollision& a, const NoeudHierarchie& fa, const ObjetCollision& b,
                     const NoeudHierarchie& fb, const Relatif& r, Vecteur& point) {
    for (int32_t j = 0; j < fb.nombre; ++j) {
        // Each b facet is moved into a's coordinates once and then reused against all of a's
        // facets.
        Triangle tb = Facette(*b.maillage, b.hierarchie->facettes[static_cast<std::size_t>(fb.premier + j)]);
        for (Vecteur& v : tb) v = Transformer(r, v);
        for (int32_t i = 0; i < fa.nombre; ++i) {
            const Triangle ta = Facette(*a.maillage, a.hierarchie->facettes[static_cast<std::size_t>(fa.premier + i)]);
            ContactTriangles c = ContactEntreTriangles(ta, tb);
            if (c.contact) {
                // The first touching facet pair ends the search, so this point is not necessarily
                // the deepest contact.
                point = c.point;
                return true;
            }
        }
    }
    return false;
}

// The sum of half-lengths serves as a cheap size measure for choosing which node to split.
double Taille(const NoeudHierarchie& n) {
    return n.demi.x + n.demi.y + n.demi.z;
}

}  // namespace

bool ContactObjets(const ObjetCollision& a, const Repere& placementA, const ObjetCollision& b,
                   const Repere& placementB, Vecteur& point) {
    // Returns false without writing `point`.
    if (Vide(a) || Vide(b)) return false;
    // The margin is sized from both meshes' largest coordinate magnitude.
    const Relatif r = Relativement(placementA, placementB, a.hierarchie->grandeur + b.hierarchie->grandeur);
    const auto& noeudsA = a.hierarchie->noeuds;
    const auto& noeudsB = b.hierarchie->noeuds;
    // Each visit pushes two pairs for the one it takes: the depths bound the pile.
    std::array<std::pair<int32_t, int32_t>, 2 * kProfondeurMax + 4> pile;
    std::size_t haut = 0;
    pile[haut++] = {0, 0};
    while (haut > 0) {
        const auto [ia, ib] = pile[--haut];
        const NoeudHierarchie& na = noeudsA[static_cast<std::size_t>(ia)];
        const NoeudHierarchie& nb = noeudsB[static_cast<std::size_t>(ib)];
        if (BoitesSeparees(na, nb, r)) continue;
        // A node with nombre > 0 is a leaf; an inner node has nombre 0 and its children at premier
        // and premier + 1.
        const bool feuilleA = na.nombre > 0, feuilleB = nb.nombre > 0;
        if (feuilleA && feuilleB) {
            if (ContactFeuilles(a, na, b, nb, r, point)) {
                // The point found is in a's mesh coordinates; placementA takes it to the world.
                point = Point(placementA, point);
                return true;
            }
        } else if (feuilleB || (!feuilleA && Taille(na) >= Taille(nb))) {
            // The second child is pushed first so that the first child is popped first.
            pile[haut++] = {na.premier + 1, ib};
            pile[haut++] = {na.premier, ib};
        } else {
            pile[haut++] = {ia, nb.premier + 1};
            pile[haut++] = {ia, nb.premier};
        }
    }
    return false;
}

std::size_t ControlerPaires(std::span<const ObjetCollision> objets, std::span<const Repere> placements,
                            std::span<const PaireObjets> paires, ModeControle mode, std::span<ContactPaire> contacts) {
    std::size_t n = 0;
    for (const PaireObjets& p : paires) {
        const auto a = static_cast<std::size_t>(p.a), b = static_cast<std::size_t>(p.b);
        // A negative index becomes a huge size_t after the cast, so it is skipped along with
        // indices out of range.
        if (a >= objets.size() || b >= objets.size() || a >= placements.size() || b >= placements.size()) continue;
        Vecteur point;
        if (!ContactObjets(objets[a], placements[a], objets[b], placements[b], point)) continue;
        contacts[n++] = {p, point};
        // In PremierePaire mode the function returns 0 or 1.
        if (mode == ModeControle::PremierePaire) break;
    }
    return n;
}

}  // namespace tarvel
