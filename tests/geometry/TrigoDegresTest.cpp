#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <iomanip>
#include <limits>
#include <random>
#include <utility>

#include "geometry/TrigoDegres.h"

namespace tarvel {
namespace {

// Right angles, at any number of turns, give exact values with positive zeros.
TEST(TrigoDegres, RightAnglesAreExact) {
    struct Cas {
        double degres, cos, sin;
    };
    const Cas cas[] = {{0, 1, 0},       {90, 0, 1},    {180, -1, 0},        {270, 0, -1},
                       {-90, 0, -1},    {-180, -1, 0}, {360, 1, 0},         {450, 0, 1},
                       {-720, 1, 0},    {-0.0, 1, 0},  {90 * 0x1p40, 1, 0}, {90 * (0x1p40 + 1), 0, 1},
                       {1e6 * 90, 1, 0}};
    for (const Cas& c : cas) {
        CosSin t = CosSinDegres(c.degres);
        EXPECT_EQ(t.cos, c.cos) << c.degres;
        EXPECT_EQ(t.sin, c.sin) << c.degres;
        EXPECT_FALSE(std::signbit(t.cos) && t.cos == 0) << c.degres;
        EXPECT_FALSE(std::signbit(t.sin) && t.sin == 0) << c.degres;
    }
}

// Within two units in the last place of the exact values, which long double
// gives after the same exact reduction; the library's sine of the angle in
// radians is millions of units off at a million degrees, where the
// conversion's rounding is multiplied.
TEST(TrigoDegres, WithinTwoUnitsInTheLastPlace) {
    const long double pi = 3.141592653589793238462643383279502884L;
    auto ecartUlp = [](double obtenu, long double exact) {
        double e = static_cast<double>(exact);
        double ulp = std::nextafter(std::fabs(e), INFINITY) - std::fabs(e);
        return static_cast<double>(std::fabs(static_cast<long double>(obtenu) - exact)) / ulp;
    };
    std::mt19937_64 alea(20261213);
    std::uniform_real_distribution<double> proches(-720, 720), loin(-1e6, 1e6), exposant(std::log2(1e6), 50);
    auto tresLoin = [&] { return (alea() & 1 ? 1 : -1) * std::exp2(exposant(alea)); };
    double pire = 0;
    for (int i = 0; i < 300000; ++i) {
        double degres = i % 3 == 0 ? proches(alea) : i % 3 == 1 ? loin(alea) : tresLoin();
        long double q = std::nearbyint(static_cast<long double>(degres) / 90);
        long double x = (static_cast<long double>(degres) - 90 * q) * (pi / 180);
        long double c = std::cos(x), s = std::sin(x);
        long long k = static_cast<long long>(q) & 3;
        long double cosExact = k == 0 ? c : k == 1 ? -s : k == 2 ? -c : s;
        long double sinExact = k == 0 ? s : k == 1 ? c : k == 2 ? -s : -c;
        CosSin t = CosSinDegres(degres);
        // Near a zero the unit in the last place shrinks without bound: there,
        // an absolute bound of one unit at 1e-3.
        for (auto [obtenu, exact] : {std::pair{t.cos, cosExact}, std::pair{t.sin, sinExact}}) {
            if (std::fabs(exact) > 1e-3L) {
                pire = std::fmax(pire, ecartUlp(obtenu, exact));
            } else {
                EXPECT_LE(std::fabs(static_cast<long double>(obtenu) - exact), 2.2e-19L) << degres;
            }
        }
    }
    EXPECT_LE(pire, 2.0);
}

// The turned and mirrored angles take out the same whole quarter turns and
// leave the opposite rest, whose series are exact mirrors: the identities
// hold bit for bit. Angles of 40 significant bits between 2^-40 and 2^49
// make every turned angle an exact number (the identities need not hold
// where 180 - x is rounded). Odd multiples of 45 degrees are left out: there
// the rounded quotient by 90 may take either neighbour, whose series give
// the same value to within one unit in the last place, not bit for bit.
TEST(TrigoDegres, SymmetriesHoldExactly) {
    std::mt19937_64 alea(20261214);
    std::uniform_int_distribution<std::int64_t> mantisse(-(std::int64_t{1} << 40), std::int64_t{1} << 40);
    std::uniform_int_distribution<int> exposant(-40, 9);
    for (int i = 0; i < 100000; ++i) {
        double x = std::ldexp(static_cast<double>(mantisse(alea)), exposant(alea));
        if (std::fabs(std::fmod(x, 90)) == 45) continue;
        CosSin t = CosSinDegres(x);
        struct Cas {
            const char* identite;
            double obtenu, attendu;
        };
        const Cas cas[] = {
            {"sin(-x) = -sin x", CosSinDegres(-x).sin, -t.sin},
            {"cos(-x) = cos x", CosSinDegres(-x).cos, t.cos},
            {"sin(180 - x) = sin x", CosSinDegres(180 - x).sin, t.sin},
            {"cos(180 - x) = -cos x", CosSinDegres(180 - x).cos, -t.cos},
            {"sin(90 - x) = cos x", CosSinDegres(90 - x).sin, t.cos},
            {"cos(90 - x) = sin x", CosSinDegres(90 - x).cos, t.sin},
            {"sin(x + 90) = cos x", CosSinDegres(x + 90).sin, t.cos},
            {"cos(x + 90) = -sin x", CosSinDegres(x + 90).cos, -t.sin},
            {"sin(x - 180) = -sin x", CosSinDegres(x - 180).sin, -t.sin},
            {"cos(x - 180) = -cos x", CosSinDegres(x - 180).cos, -t.cos},
            {"sin(x + 360) = sin x", CosSinDegres(x + 360).sin, t.sin},
            {"cos(x + 360) = cos x", CosSinDegres(x + 360).cos, t.cos},
        };
        // == leaves aside the sign of a zero, which is positive by design.
        for (const Cas& c : cas)
            ASSERT_EQ(c.obtenu, c.attendu) << c.identite << " with x = " << std::setprecision(17) << x;
    }
}

TEST(TrigoDegres, OutsideTheReductionTheLibraryAnswers) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    for (double d : {nan, inf, -inf}) {
        CosSin t = CosSinDegres(d);
        EXPECT_TRUE(std::isnan(t.cos) && std::isnan(t.sin)) << d;
    }
    double enorme = 1e300;
    CosSin t = CosSinDegres(enorme);
    EXPECT_EQ(t.cos, std::cos(enorme * DegEnRad));
    EXPECT_EQ(t.sin, std::sin(enorme * DegEnRad));
}

}  // namespace
}  // namespace tarvel
