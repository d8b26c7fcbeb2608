/*
 * Checks ContactEntreTriangles against a table of triangle pairs whose answer is known: crossing,
 * touching at a vertex or edge, coplanar, parallel, and degenerate triangles that are really
 * segments or points. The kLoin and kFin cases put the decisive point where rounded arithmetic
 * could land on the wrong side. Each case is rerun with the vertices of both triangles reordered
 * and the arguments swapped. When contact is found, VerifierPoint checks the returned point
 * against both triangles.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "collision/ContactTriangles.h"

namespace tarvel {
namespace {

// Moves every vertex by d, for the case of a copy of kBase lifted 1e-12 above it.
Triangle Decaler(const Triangle& t, const Vecteur& d) {
    return {AjouterMultiple(t[0], d, 1), AjouterMultiple(t[1], d, 1), AjouterMultiple(t[2], d, 1)};
}

// The point given with a contact lies, up to rounding, in both triangles'
// boxes and on the plane of each triangle that has one.
void VerifierPoint(const Vecteur& p, const Triangle& t, double eps) {
    // The normal is left unnormalised, so dividing by its norm below turns the dot product into a
    // true distance to the plane. For a segment or a point the cross product is zero and only the
    // box test applies.
    const Vecteur n = ProduitVectoriel(DifferenceVecteurs(t[1], t[0]), DifferenceVecteurs(t[2], t[0]));
    if (Norme(n) > 0) {
        EXPECT_LE(std::fabs(ProduitScalaire(n, DifferenceVecteurs(p, t[0]))) / Norme(n), eps);
    }
    // A coordinate counts as inside when it lies between the three vertices' minimum and maximum,
    // widened by eps on each side.
    auto dans = [&](double x, double a, double b, double c) {
        return std::min({a, b, c}) - eps <= x && x <= std::max({a, b, c}) + eps;
    };
    EXPECT_TRUE(dans(p.x, t[0].x, t[1].x, t[2].x) && dans(p.y, t[0].y, t[1].y, t[2].y) &&
                dans(p.z, t[0].z, t[1].z, t[2].z));
}

struct Cas {
    const char* nom;
    Triangle s, t;
    bool contact;
};

// A right triangle in z = 0 with legs of 2 along x and y, so the table's points such as (0.5, 0.5,
// 0) and (1, 1, 0) fall inside it or on its hypotenuse.
const Triangle kBase = {{{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}};
// A plane z = x + y far from the origin: its points are exact doubles, and
// products of the coordinates lose the digits that decide the side.
constexpr double M = 1e6;
const Triangle kLoin = {{{M, M, 2 * M}, {M + 3, M, 2 * M + 3}, {M, M + 3, 2 * M + 3}}};

// A point a quarter of the way along the sum of two edges with many-digit
// coordinates: exactly on the face, though the rounded products of its
// coordinates put it a hair off.
const Triangle kFin = {{{0, 0, 0}, {1 + 0x1p-40, 3, 7}, {5, 1 + 0x1p-45, 2}}};
const Vecteur kQuart = {1.5 + 0x1p-42, 1 + 0x1p-47, 2.25};

// A vertex 1e-300 above the plane must not be rounded into contact. Triangles with a repeated or
// collinear vertex stand for a segment, and three equal vertices stand for a point.
const Cas kCas[] = {
    {"traversee", kBase, {{{0.5, 0.5, -1}, {0.5, 0.5, 1}, {1.5, 0.5, 1}}}, true},
    {"sommet sur la face", kBase, {{{0.5, 0.5, 0}, {0.5, 0.5, 1}, {1, 0.5, 1}}}, true},
    {"sommet juste au-dessus", kBase, {{{0.5, 0.5, 1e-300}, {0.5, 0.5, 1}, {1, 0.5, 1}}}, false},
    {"arete contre arete", kBase, {{{1, 0, -1}, {1, 0, 1}, {1, -1, 0}}}, true},
    {"arete a cote d'arete", kBase, {{{1, -1e-12, -1}, {1, -1e-12, 1}, {1, -1, 0}}}, false},
    {"sommet commun", kBase, {{{2, 0, 0}, {3, 1, 1}, {3, -1, 1}}}, true},
    {"coplanaires chevauchants", kBase, {{{0.5, 0.5, 0}, {3, 0.5, 0}, {0.5, 3, 0}}}, true},
    {"coplanaire contenu", kBase, {{{0.1, 0.1, 0}, {0.2, 0.1, 0}, {0.1, 0.2, 0}}}, true},
    {"coplanaires touchants", kBase, {{{1, 0, 0}, {2, -1, 0}, {0, -1, 0}}}, true},
    {"coplanaires a arete commune", kBase, {{{0, 0, 0}, {2, 0, 0}, {1, -1, 0}}}, true},
    {"coplanaires separes", kBase, {{{1, -1e-12, 0}, {2, -1, 0}, {0, -1, 0}}}, false},
    {"paralleles separes", kBase, Decaler(kBase, {0, 0, 1e-12}), false},
    {"segment traversant", kBase, {{{0.5, 0.5, -1}, {0.5, 0.5, 1}, {0.5, 0.5, 0.25}}}, true},
    {"segment dans le plan", kBase, {{{1, -1, 0}, {1, 1, 0}, {1, 0, 0}}}, true},
    {"segment a cote", kBase, {{{3, 3, -1}, {3, 3, 1}, {3, 3, 0}}}, false},
    {"point sur la face", kBase, {{{0.5, 0.5, 0}, {0.5, 0.5, 0}, {0.5, 0.5, 0}}}, true},
    {"point sur l'arete", kBase, {{{1, 1, 0}, {1, 1, 0}, {1, 1, 0}}}, true},
    {"point au-dessus", kBase, {{{0.5, 0.5, 1e-12}, {0.5, 0.5, 1e-12}, {0.5, 0.5, 1e-12}}}, false},
    {"point sur un segment", {{{0, 0, 0}, {4, 4, 4}, {2, 2, 2}}}, {{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}}, true},
    {"segments croises", {{{0, 0, 0}, {2, 2, 0}, {1, 1, 0}}}, {{{0, 2, 0}, {2, 0, 0}, {1, 1, 0}}}, true},
    {"segments gauches", {{{0, 0, 0}, {2, 2, 0}, {1, 1, 0}}}, {{{0, 2, 1e-12}, {2, 0, 1e-12}, {1, 1, 1e-12}}}, false},
    {"segments alignes disjoints", {{{0, 0, 0}, {1, 1, 1}, {0, 0, 0}}}, {{{1.5, 1.5, 1.5}, {2, 2, 2}, {2, 2, 2}}}, false},
    {"segments alignes bout a bout", {{{0, 0, 0}, {1, 1, 1}, {0, 0, 0}}}, {{{1, 1, 1}, {2, 2, 2}, {2, 2, 2}}}, true},
    {"loin : sommet sur la face", kLoin, {{{M + 1, M + 1, 2 * M + 2}, {M + 1, M + 1, 2 * M + 9}, {M + 2, M, 2 * M + 9}}}, true},
    {"loin : sommet juste au-dessus", kLoin,
     {{{M + 1, M + 1, std::nextafter(2 * M + 2, 3 * M)}, {M + 1, M + 1, 2 * M + 9}, {M + 2, M, 2 * M + 9}}}, false},
    {"loin : coplanaires touchants", kLoin, {{{M + 3, M, 2 * M + 3}, {M + 6, M, 2 * M + 6}, {M + 6, M - 3, 2 * M + 3}}}, true},
    {"sommet sur la face, coordonnees longues", kFin,
     {{kQuart, AjouterMultiple(kQuart, {19, -33, 2}, 1), AjouterMultiple(kQuart, {19, -33, 1}, 1)}}, true},
    {"sommet a un pas de la face, coordonnees longues", kFin,
     {{{kQuart.x, kQuart.y, std::nextafter(kQuart.z, 3.0)}, AjouterMultiple(kQuart, {19, -33, 2}, 1),
       AjouterMultiple(kQuart, {19, -33, 1}, 1)}},
     false},
    {"loin : traversee", kLoin, {{{M + 1, M + 1, 2 * M}, {M + 1, M + 1, 2 * M + 9}, {M + 2, M, 2 * M + 9}}}, true},
};

// A cyclic shift that starts at vertex r % 3 and keeps the orientation.
Triangle Tourner(const Triangle& t, int r) {
    return {t[std::size_t(r % 3)], t[std::size_t((r + 1) % 3)], t[std::size_t((r + 2) % 3)]};
}

// Swaps the last two vertices, which reverses the orientation and so the sign of the normal.
Triangle Retourner(const Triangle& t) {
    return {t[0], t[2], t[1]};
}

// Each case in both orders, from every starting vertex, with both orientations.
TEST(ContactEntreTriangles, TableOfCases) {
    for (const Cas& c : kCas) {
        // The tolerance grows with the first vertex's distance from the origin. For kBase and kFin
        // that vertex is the origin, so eps is 1e-9. For kLoin it is about 1e-9 × 2.45e6, roughly
        // 2.4e-3.
        const double eps = 1e-9 * (1 + Norme(c.s[0]));
        for (int r = 0; r < 3; ++r) {
            // For q = 0..2 the triangle is rotated. For q = 3..5 it is rotated by q % 3 and then
            // reversed, so t takes all six vertex orders. That makes 3 × 6 × 2 = 36 calls per
            // case.
            for (int q = 0; q < 6; ++q) {
                const Triangle s = Tourner(c.s, r);
                const Triangle t = q < 3 ? Tourner(c.t, q) : Retourner(Tourner(c.t, q));
                for (bool echange : {false, true}) {
                    const ContactTriangles resultat = echange ? ContactEntreTriangles(t, s) : ContactEntreTriangles(s, t);
                    EXPECT_EQ(resultat.contact, c.contact) << c.nom << " r=" << r << " q=" << q << " echange=" << echange;
                    // Points are checked only when both sides agree on contact; a disagreement has
                    // already failed the EXPECT_EQ above.
                    if (resultat.contact && c.contact) {
                        SCOPED_TRACE(c.nom);
                        // The reordered s and t have the same vertex set as the case's triangles,
                        // so their plane and box are the same.
                        VerifierPoint(resultat.point, s, eps);
                        VerifierPoint(resultat.point, t, eps);
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace tarvel
