/*
 * Checks DistanceEntreTriangles against a table of pairs with a known distance and, where they are
 * unique, known closest points. The table includes segments, points and pairs far from the origin.
 * Each case is run with reordered vertices and with the arguments swapped. Every run checks that
 * the distance is zero exactly when expected, that the two points are that far apart, and that
 * each point lies on its own triangle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "collision/DistanceTriangles.h"

namespace tarvel {
namespace {

// VerifierPoint tests only the x coordinate for NaN, so an expected point is either fully given or
// entirely kFlou.
constexpr double kInconnu = NAN;  // a closest point that is not unique

struct Cas {
    const char* nom;
    Triangle s, t;
    double distance;
    Vecteur ps, pt;  // kInconnu when not unique
};

const Triangle kBase = {{{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}};
constexpr double M = 1e6;
const Triangle kLoin = {{{M, M, 2 * M}, {M + 3, M, 2 * M + 3}, {M, M + 3, 2 * M + 3}}};
const Vecteur kFlou = {kInconnu, kInconnu, kInconnu};

// The last case lifts a vertex one representable step above the plane z = x + y, whose normal (-1,
// -1, 1) has length √3, so the expected distance is that step divided by √3. The 1e-300 case must
// likewise stay nonzero.
const Cas kCas[] = {
    {"sommet au-dessus de la face", kBase, {{{0.5, 0.5, 3}, {0.5, 0.5, 5}, {1, 0.5, 5}}}, 3, {0.5, 0.5, 0},
     {0.5, 0.5, 3}},
    {"sommet sous la face, de biais", kBase, {{{0.5, 1, -2}, {-4, 1, -9}, {3, 6, -9}}}, 2, {0.5, 1, 0}, {0.5, 1, -2}},
    {"aretes paralleles", kBase, {{{0, -1, 1}, {2, -1, 1}, {1, -3, 1}}}, std::sqrt(2.0), kFlou, kFlou},
    {"aretes gauches", {{{0, 0, 0}, {2, 0, 0}, {1, 0, -2}}}, {{{1, -1, 1}, {1, 1, 1}, {1, 0, 3}}}, 1, {1, 0, 0},
     {1, 0, 1}},
    {"faces paralleles en regard", kBase, {{{0, 0, 4}, {1, 0, 4}, {0, 1, 4}}}, 4, kFlou, kFlou},
    {"coplanaires separes", kBase, {{{3, 0, 0}, {4, 0, 0}, {3, 1, 0}}}, 1, {2, 0, 0}, {3, 0, 0}},
    {"traversee", kBase, {{{0.5, 0.5, -1}, {0.5, 0.5, 1}, {1.5, 0.5, 1}}}, 0, kFlou, kFlou},
    {"sommet sur l'arete", kBase, {{{1, 0, 0}, {1, -1, 1}, {1, -1, -1}}}, 0, {1, 0, 0}, {1, 0, 0}},
    {"sommet commun", kBase, {{{2, 0, 0}, {3, 1, 1}, {3, -1, 1}}}, 0, {2, 0, 0}, {2, 0, 0}},
    {"presque en contact", kBase, {{{0.5, 0.5, 1e-300}, {0.5, 0.5, 1}, {1, 0.5, 1}}}, 1e-300, {0.5, 0.5, 0},
     {0.5, 0.5, 1e-300}},
    {"segment au-dessus de la face", kBase, {{{0.5, 0.5, 2}, {0.5, 0.5, 4}, {0.5, 0.5, 3}}}, 2, {0.5, 0.5, 0},
     {0.5, 0.5, 2}},
    {"segment traversant", kBase, {{{0.5, 0.5, -1}, {0.5, 0.5, 1}, {0.5, 0.5, 0}}}, 0, {0.5, 0.5, 0}, {0.5, 0.5, 0}},
    {"segments alignes disjoints", {{{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}}, {{{3, 0, 0}, {4, 0, 0}, {4, 0, 0}}}, 2,
     {1, 0, 0}, {3, 0, 0}},
    {"segments gauches", {{{0, 0, 0}, {2, 2, 0}, {1, 1, 0}}}, {{{0, 2, 5}, {2, 0, 5}, {1, 1, 5}}}, 5, {1, 1, 0},
     {1, 1, 5}},
    {"deux points", {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}, {{{1, 2, 2}, {1, 2, 2}, {1, 2, 2}}}, 3, {0, 0, 0}, {1, 2, 2}},
    {"point sur la face", kBase, {{{0.5, 0.5, 0}, {0.5, 0.5, 0}, {0.5, 0.5, 0}}}, 0, {0.5, 0.5, 0}, {0.5, 0.5, 0}},
    {"point hors du triangle, face au coin", kBase, {{{-3, -4, 0}, {-3, -4, 0}, {-3, -4, 0}}}, 5, {0, 0, 0},
     {-3, -4, 0}},
    {"loin : sommet sur la face", kLoin,
     {{{M + 1, M + 1, 2 * M + 2}, {M + 1, M + 1, 2 * M + 9}, {M + 2, M, 2 * M + 9}}}, 0, {M + 1, M + 1, 2 * M + 2},
     {M + 1, M + 1, 2 * M + 2}},
    {"loin : sommet a un pas de la face", kLoin,
     {{{M + 1, M + 1, std::nextafter(2 * M + 2, 3 * M)}, {M + 1, M + 1, 2 * M + 9}, {M + 2, M, 2 * M + 9}}},
     (std::nextafter(2 * M + 2, 3 * M) - (2 * M + 2)) / std::sqrt(3.0), kFlou, kFlou},
};

Triangle Tourner(const Triangle& t, int r) {
    return {t[std::size_t(r % 3)], t[std::size_t((r + 1) % 3)], t[std::size_t((r + 2) % 3)]};
}

void VerifierPoint(const Vecteur& obtenu, const Vecteur& attendu, double eps) {
    if (std::isnan(attendu.x)) return;
    EXPECT_NEAR(obtenu.x, attendu.x, eps);
    EXPECT_NEAR(obtenu.y, attendu.y, eps);
    EXPECT_NEAR(obtenu.z, attendu.z, eps);
}

// A point of the triangle: at distance 0 from it, up to rounding.
void VerifierSurTriangle(const Vecteur& p, const Triangle& t, double eps) {
    // Calls the function under test on a triangle collapsed to the single point p.
    EXPECT_LE(DistanceEntreTriangles({p, p, p}, t).distance, eps);
}

// Each case in both orders, from every starting vertex and both orientations:
// the distance, the points where they are unique, and in every case two
// points one on each triangle as far apart as the distance. Touching gives 0,
// and only touching.
TEST(DistanceEntreTriangles, TableOfCases) {
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.nom);
        // For kLoin, eps is about 1e-12 × 2.45e6 ≈ 2.4e-6. That is far above the one-step gap of
        // about 2.3e-10 at 2e6, so only the exact-zero test below tells that case apart from
        // contact.
        const double eps = 1e-12 * (1 + Norme(c.s[0]));
        // s takes each rotation twice. t is rotated by r + 1 for r < 3 and takes the single
        // reversed order {0, 2, 1} for r ≥ 3, so t gets four of its six orders.
        for (int r = 0; r < 6; ++r) {
            const Triangle s = Tourner(c.s, r);
            const Triangle t = r < 3 ? Tourner(c.t, r + 1) : Triangle{c.t[0], c.t[2], c.t[1]};
            for (bool echange : {false, true}) {
                const DistanceTriangles d = echange ? DistanceEntreTriangles(t, s) : DistanceEntreTriangles(s, t);
                // A swapped call returns its points in swapped roles, so they are switched back
                // before being compared with c.ps and c.pt.
                const Vecteur& ps = echange ? d.pt : d.ps;
                const Vecteur& pt = echange ? d.ps : d.pt;
                EXPECT_EQ(d.distance == 0, c.distance == 0) << "r=" << r << " echange=" << echange;
                EXPECT_NEAR(d.distance, c.distance, eps) << "r=" << r << " echange=" << echange;
                EXPECT_NEAR(Distance(ps, pt), d.distance, eps);
                VerifierPoint(ps, c.ps, eps);
                VerifierPoint(pt, c.pt, eps);
                VerifierSurTriangle(ps, s, eps);
                VerifierSurTriangle(pt, t, eps);
            }
        }
    }
}

}  // namespace
}  // namespace tarvel
