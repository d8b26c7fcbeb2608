/*
 * Tests the angle, rounding and vector helpers. Some tests compare against a formula written out
 * in the test, bit for bit, and others against Egal's tolerance where only closeness is claimed.
 * The hard cases sit at and beside ±1, 0 and 180 degrees, and on exact halves between 15-digit
 * decimals, where rounding through text decides the answer.
 */
#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <vector>

#include "base/Conventions.h"
#include "base/Erreurs.h"
#include "geometry/Angles.h"

namespace tarvel {
namespace {

// An absolute tolerance, so it only suits results of about unit size.
bool Egal(double a, double b, double eps = 1e-12) {
    return std::fabs(a - b) <= eps;
}

TEST(Angles, ConstantsAreThoseOfAtan) {
    // Exact equality: each constant must be these atan expressions to the bit.
    EXPECT_EQ(Pi, 4 * std::atan(1.0));
    EXPECT_EQ(RadEnDeg, 180 / (4 * std::atan(1.0)));
    EXPECT_EQ(DegEnRad, 4 * std::atan(1.0) / 180);
}

// The rounding is computed without the text where it can be: it must give the
// text's reading to the bit, across magnitudes, on exact halves between two
// 15-digit decimals and on the doubles right beside such halves.
TEST(Angles, TextRoundingIsTheReadBackOfTheText) {
    // Hand-picked edges: the smallest double above 1, signed zeros, values with a fractional half
    // beyond 14 integer digits, and doubles just below 1e-7 and 1.
    std::vector<double> valeurs{1 + 0x1p-52,
                                0.1 + 0.2,
                                -1 - 0x1p-50,
                                2.0 / 3,
                                123456.78901234567,
                                1e-20,
                                -0.5,
                                0.49999999999999994,
                                0.0,
                                -0.0,
                                12345678901234.25,
                                -12345678901234.75,
                                99999999999999.99,
                                1e14,
                                0.99999999999999994,
                                9.9999999999999995e-8,
                                1e-7,
                                -1e22,
                                std::nextafter(1e-7, 0.0)};
    // A fixed seed gives the same values every run, so a failure can be reproduced.
    std::mt19937_64 alea(20261213);
    std::uniform_real_distribution<double> unite(-2, 2), exposant(-12, 18);
    for (int i = 0; i < 20000; ++i) {
        valeurs.push_back(unite(alea));
        valeurs.push_back(unite(alea) * std::pow(10.0, exposant(alea)));
        // n has 15 digits (1e14 to 1e15-1), and n + 0.5 divided by 10^k with k from 0 to 22 falls
        // halfway between two 15-digit decimals. For example, n = 123456789012345 with k = 3 gives
        // 123456789012.3455. The two neighbouring doubles then test each side.
        double n = static_cast<double>(100000000000000 + alea() % 900000000000000);
        double milieu = (n + 0.5) / std::pow(10.0, static_cast<int>(alea() % 23));
        valeurs.insert(valeurs.end(), {milieu, std::nextafter(milieu, 0.0), std::nextafter(milieu, 1e300)});
    }
    for (double x : valeurs) {
        // Bit patterns are compared, so -0.0 and 0.0 count as different. On failure the exact text
        // of x is printed.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(ArrondiTexte(x)),
                  std::bit_cast<std::uint64_t>(LireNombre(TexteNombre(x))))
            << TexteNombreExact(x);
    }
    // The text of 1 + 2^-52 at 15 digits is 1, so its rounding is exactly 1.0.
    EXPECT_EQ(ArrondiTexte(1 + 0x1p-52), 1.0);
}

TEST(Angles, ArcFunctionsAndTheirEdges) {
    // Just above 1 is accepted, because its 15-digit text reads back as 1.
    EXPECT_EQ(ArcSinus(1 + 0x1p-52), 2 * std::atan(1.0));
    EXPECT_EQ(ArcSinus(-1), -2 * std::atan(1.0));
    EXPECT_EQ(ArcSinus(0.5), std::atan(0.5 / std::sqrt(0.75)));
    EXPECT_EQ(ArcCosinus(1 + 0x1p-52), 0.0);
    EXPECT_EQ(ArcCosinus(-1 - 0x1p-52), 4 * std::atan(1.0));
    EXPECT_TRUE(Egal(ArcCosinus(0.5), Pi / 3));
    // 1.001 does not read back as ±1, so it is refused with ErreurArgument.
    EXPECT_THROW(ArcSinus(1.001), ErreurArgument);
    EXPECT_THROW(ArcCosinus(-1.001), ErreurArgument);
}

// Whether the argument counts as +-1 is decided by its 15-digit text, which
// the arc functions skip well inside (-1, 1): the same answers on both sides of
// where they stop skipping.
TEST(Angles, ArcFunctionsTakeTheirEdgesFromTheText) {
    std::vector<double> valeurs{0.3, -0.7, 1 - 1e-14, -(1 - 1e-14), 0.9999999999999994, 0.9999999999999995};
    // Walks every double from 1 - 2e-14 up to 1, about 180 steps of 2^-53, together with their
    // negatives.
    for (double x = 1 - 2e-14; x <= 1; x = std::nextafter(x, 2.0)) valeurs.insert(valeurs.end(), {x, -x});
    for (double x : valeurs) {
        double t = LireNombre(TexteNombre(x)), racine = std::sqrt(1 - x * x);
        // The expected answer takes the edge value only when the text reads back as exactly ±1.
        // Otherwise it takes the atan formula.
        double sinus = t == 1 ? Pi / 2 : (t == -1 ? -Pi / 2 : std::atan(x / racine));
        double cosinus = t == 1 ? 0 : (t == -1 ? Pi : Pi / 2 - std::atan(x / racine));
        EXPECT_EQ(ArcSinus(x), sinus) << TexteNombreExact(x);
        EXPECT_EQ(ArcCosinus(x), cosinus) << TexteNombreExact(x);
    }
}

TEST(Angles, PolarAngleCases) {
    struct Cas {
        double x, y, attendu;
    };
    // (0, 0) gives 0, and the results stay in (-Pi, Pi].
    const Cas cas[] = {{0, 0, 0},           {-1, 0, Pi},    {0, -2, -Pi / 2}, {0, 3, Pi / 2}, {-1, -1, -3 * Pi / 4},
                       {-1, 1, 3 * Pi / 4}, {1, 1, Pi / 4}, {2, 0, 0}};
    for (const Cas& c : cas) EXPECT_TRUE(Egal(AnglePolaire(c.x, c.y), c.attendu)) << c.x << "," << c.y;
}

TEST(Angles, SegmentAndVectorMeasures) {
    Vecteur o{0, 0, 0}, x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    EXPECT_TRUE(Egal(AngleVecteursSigne(x, y, z).degres, 90));
    EXPECT_TRUE(Egal(AngleVecteursSigne(x, y, {0, 0, -1}).degres, -90));
    EXPECT_EQ(AngleVecteursSigne(x, x, z).degres, 0);
    // A zero vector gives 0 degrees, not NaN.
    EXPECT_EQ(AngleVecteursSigne(o, y, z).degres, 0);

    EXPECT_TRUE(Egal(AngleSegmentsSigne(o, x, {1, 1, 0}, z), -90));
    EXPECT_TRUE(Egal(AngleSegmentsSigne(o, x, {1, -1, 0}, z), 90));
    // When the third point is the first, the result is exactly 180.
    EXPECT_EQ(AngleSegmentsSigne(o, x, o, z), 180);
}

// The signed angle keeps its digits next to 0 and 180 degrees, where the arc
// cosine of the dot product's quotient reads 1e-7 degrees as 0; opposite
// vectors are half a turn apart, not 0. Its cosine and sine are the angle's.
TEST(Angles, SignedVectorAngleNearZeroAndHalfTurn) {
    const Vecteur z{0, 0, 1};
    for (double degres : {1e-7, -1e-7, 30.0, -135.0, 180 - 1e-7, -(180 - 1e-7), 1e-12}) {
        double a = degres * DegEnRad;
        // p and q have lengths 3 and 2, so the result must not depend on the vectors' norms.
        Vecteur p{3, 0, 0}, q{2 * std::cos(a), 2 * std::sin(a), 0};
        AngleConnu m = AngleVecteursSigne(p, q, z);
        // The tolerance is 1e-13 degrees below 1 degree and relative above it.
        EXPECT_NEAR(m.degres, degres, 1e-13 * std::fmax(1, std::fabs(degres))) << degres;
        EXPECT_NEAR(m.cos, std::cos(a), 1e-15) << degres;
        EXPECT_NEAR(m.sin, std::sin(a), 1e-15) << degres;
    }
    AngleConnu oppose = AngleVecteursSigne({1, 0, 0}, {-2, 0, 0}, z);
    EXPECT_EQ(oppose.degres, 180);
    EXPECT_EQ(oppose.cos, -1);
    EXPECT_EQ(oppose.sin, 0);
}

TEST(Angles, RotationAndRounding) {
    Vecteur v = RotationAutourAxe({0, 0, 1}, 90, {1, 0, 0});
    EXPECT_TRUE(Egal(v.x, 0) && Egal(v.y, 1) && Egal(v.z, 0));
    v = RotationAutourAxe({1, 0, 0}, -90, {0, 1, 0});
    EXPECT_TRUE(Egal(v.x, 0) && Egal(v.y, 0) && Egal(v.z, -1));
    v = RotationAutourAxe({0, 0, 2}, 0, {1, 2, 3});  // a non-unit axis is used as given
    EXPECT_EQ(v, (Vecteur{1, 2, 3}));

    // Halves go toward +infinity: -0.125 gives -0.12 and -2.5 gives -2, while 2.5 gives 3.
    EXPECT_EQ(ArrondiDecimales(-0.125, 2), -0.12);
    EXPECT_EQ(ArrondiDecimales(0.125, 2), 0.13);
    EXPECT_EQ(ArrondiDecimales(2.5, 0), 3);
    EXPECT_EQ(ArrondiDecimales(-2.5, 0), -2);
    EXPECT_EQ(ArrondiDecimales(1.23456, 3), 1.235);
}

TEST(Vecteur, Arithmetic) {
    Vecteur p{1, 2, 3}, q{4, 6, 8};
    EXPECT_EQ(ProduitVectoriel({1, 0, 0}, {0, 1, 0}), (Vecteur{0, 0, 1}));
    EXPECT_EQ(ProduitScalaire(p, q), 40);
    EXPECT_EQ(Norme({3, 4, 0}), 5);
    EXPECT_EQ(Distance(p, q), std::sqrt(50.0));
    EXPECT_EQ(DifferenceVecteurs(q, p), (Vecteur{3, 4, 5}));
    // q - 2p = (4-2, 6-4, 8-6), and p + 0.5q = (1+2, 2+3, 3+4).
    EXPECT_EQ(SoustraireMultiple(q, p, 2), (Vecteur{2, 2, 2}));
    EXPECT_EQ(AjouterMultiple(p, q, 0.5), (Vecteur{3, 5, 7}));
    EXPECT_EQ(Milieu(p, q), (Vecteur{2.5, 4, 5.5}));
}

}  // namespace
}  // namespace tarvel
