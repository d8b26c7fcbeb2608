/*
 * Checks PreparerOrientation and AppliquerOrientation against rotations worked out by hand, and
 * AnglesDirection against known and random directions. Tourner chains the two calls, turning a
 * vector by A, B and C and then adding an offset.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <random>

#include "AidesCinematique.h"
#include "geometry/Angles.h"
#include "kinematics/Orientation.h"

namespace tarvel {
namespace {

using essai::Egal;

constexpr double kEps = 1e-12;

Vecteur Tourner(double A, double B, double C, const Vecteur& v, const Vecteur& t = {}) {
    return AppliquerOrientation(PreparerOrientation(A, B, C), v, t);
}

TEST(Orientation, TurnsAboutXThenYThenZ) {
    const double a = 30 * DegEnRad, b = 40 * DegEnRad, c = 50 * DegEnRad;
    const double sa = std::sin(a), ca = std::cos(a), sb = std::sin(b), cb = std::cos(b), sc = std::sin(c),
                 cc = std::cos(c);
    // The x axis goes to Rz(C) Ry(B) Rx(A) applied to it, and the result does not depend on A.
    EXPECT_TRUE(Egal(Tourner(30, 40, 50, {1, 0, 0}), {cb * cc, cb * sc, -sb}, kEps));
    Vecteur z{sb * ca, -sa, cb * ca};  // Ry(B) Rx(A) (0, 0, 1)
    EXPECT_TRUE(Egal(Tourner(30, 40, 50, {0, 0, 1}), {cc * z.x - sc * z.y, sc * z.x + cc * z.y, z.z}, kEps));

    EXPECT_TRUE(Egal(Tourner(90, 0, 0, {0, 1, 0}), {0, 0, 1}, kEps));
    EXPECT_TRUE(Egal(Tourner(0, 90, 0, {0, 0, 1}), {1, 0, 0}, kEps));
    EXPECT_TRUE(Egal(Tourner(0, 0, 90, {1, 0, 0}), {0, 1, 0}, kEps));
    EXPECT_TRUE(Egal(Tourner(90, 0, 90, {0, 1, 0}), {0, 0, 1}, kEps));  // x first: y to z, then z stays
    EXPECT_EQ(Tourner(0, 0, 0, {1, 2, 3}, {10, 20, 30}), (Vecteur{11, 22, 33}));
}

TEST(Orientation, AnglesAreRoundedToFifteenDigitsFirst) {
    // Adding 4e-15 to 30 falls past the fifteenth significant digit and leaves the matrices
    // identical, while 4e-13 falls within it and changes Mx.
    Orientation arrondie = PreparerOrientation(30 + 4e-15, -45 - 7e-15, 10);
    Orientation exacte = PreparerOrientation(30, -45, 10);
    EXPECT_EQ(arrondie.Mx, exacte.Mx);
    EXPECT_EQ(arrondie.My, exacte.My);
    EXPECT_NE(PreparerOrientation(30 + 4e-13, 0, 0).Mx, exacte.Mx);
}

TEST(AnglesDirection, KnownDirections) {
    const double r2 = std::sqrt(2.0);
    struct Cas {
        Vecteur direction;
        double B, C;
    };
    // B is negative when the direction rises, so (0, 0, 5) gives -90, and C is the heading
    // atan2(y, x); (1, 1, -√2) lies √2 across and √2 down, giving 45 and 45; the zero vector gives
    // 0 and 0.
    const Cas cas[] = {
        {{1, 0, 0}, 0, 0},    {{0, 0, 0}, 0, 0},  {{0, 0, 5}, -90, 0},   {{0, 0, -2}, 90, 0},    {{1, 0, 1}, -45, 0},
        {{-1, 0, 0}, 0, 180}, {{0, 3, 0}, 0, 90}, {{1, 1, -r2}, 45, 45}, {{-1, -1, 0}, 0, -135},
    };
    for (const Cas& k : cas) {
        // Starting at 7 shows that A is written as 0.
        double A = 7, B = 7, C = 7;
        AnglesDirection(k.direction, A, B, C);
        EXPECT_EQ(A, 0);
        EXPECT_TRUE(Egal(B, k.B, kEps)) << testing::PrintToString(k.direction) << " B " << B;
        EXPECT_TRUE(Egal(C, k.C, kEps)) << testing::PrintToString(k.direction) << " C " << C;
    }
}

TEST(AnglesDirection, TheirRotationTurnsTheApproachAxisOntoTheDirection) {
    // The fixed seed keeps the 200 directions the same on every run.
    std::mt19937 alea(5);
    std::uniform_real_distribution<double> composante(-10, 10);
    for (int essai = 0; essai < 200; ++essai) {
        Vecteur d{composante(alea), composante(alea), composante(alea)};
        double A, B, C;
        AnglesDirection(d, A, B, C);
        double n = Norme(d);
        // The x axis turned by the angles found must land on the unit direction.
        EXPECT_TRUE(Egal(Tourner(A, B, C, {1, 0, 0}), {d.x / n, d.y / n, d.z / n}, 1e-12)) << testing::PrintToString(d);
    }
}

}  // namespace
}  // namespace tarvel
