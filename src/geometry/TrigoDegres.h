#pragma once
// Cosine and sine of an angle given in degrees. The angle is first brought
// within 45 degrees of a multiple of 90: in degrees that step is exact, so a
// right angle gives exact zeros and ones and a large angle loses nothing.
// What is left, in radians, goes through short series that stay within about
// one unit in the last place of the exact values.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "geometry/Angles.h"

namespace tarvel {

struct CosSin {
    double cos, sin;
};

namespace interne {

constexpr double Factorielle(int n) {
    return n <= 1 ? 1.0 : n * Factorielle(n - 1);
}

// sin x for |x| a little over pi/4: Taylor to x^17, whose next term is below
// 1e-19 of the result.
inline double SinusReduit(double x) {
    constexpr double s3 = -1 / Factorielle(3), s5 = 1 / Factorielle(5), s7 = -1 / Factorielle(7),
                     s9 = 1 / Factorielle(9), s11 = -1 / Factorielle(11), s13 = 1 / Factorielle(13),
                     s15 = -1 / Factorielle(15), s17 = 1 / Factorielle(17);
    double x2 = x * x;
    double p = s15 + x2 * s17;
    p = s13 + x2 * p;
    p = s11 + x2 * p;
    p = s9 + x2 * p;
    p = s7 + x2 * p;
    p = s5 + x2 * p;
    p = s3 + x2 * p;
    return x + x * x2 * p;
}

// cos x on the same interval: Taylor to x^18.
inline double CosinusReduit(double x) {
    constexpr double c4 = 1 / Factorielle(4), c6 = -1 / Factorielle(6), c8 = 1 / Factorielle(8),
                     c10 = -1 / Factorielle(10), c12 = 1 / Factorielle(12), c14 = -1 / Factorielle(14),
                     c16 = 1 / Factorielle(16), c18 = -1 / Factorielle(18);
    double x2 = x * x;
    double p = c16 + x2 * c18;
    p = c14 + x2 * p;
    p = c12 + x2 * p;
    p = c10 + x2 * p;
    p = c8 + x2 * p;
    p = c6 + x2 * p;
    p = c4 + x2 * p;
    return 1 - 0.5 * x2 + x2 * x2 * p;
}

}  // namespace interne

inline CosSin CosSinDegres(double degres) {
    // Beyond 2^50 degrees, or not a number: the library's own functions.
    if (!(std::fabs(degres) < 0x1p50)) {
        double r = degres * DegEnRad;
        return {std::cos(r), std::sin(r)};
    }
    // The nearest number q of quarter turns (below 2^52, adding 2^52 leaves
    // no fraction); a product a hair off the exact quotient only moves a
    // boundary. The rest is exact: degres lies within about 45 of 90 q.
    double q = std::copysign((std::fabs(degres * (1.0 / 90)) + 0x1p52) - 0x1p52, degres);
    double x = (degres - 90 * q) * DegEnRad;
    // The quarter turns swap and sign the two by table, not by branches:
    // which quarter an angle falls in is seldom foreseeable.
    static constexpr double kSigneCos[4] = {1, -1, -1, 1}, kSigneSin[4] = {1, 1, -1, -1};
    auto k = static_cast<std::size_t>(static_cast<std::int64_t>(q) & 3);
    const double valeurs[2] = {interne::CosinusReduit(x), interne::SinusReduit(x)};
    // 0 + ...: a right angle's zero comes out positive.
    return {0 + kSigneCos[k] * valeurs[k & 1], 0 + kSigneSin[k] * valeurs[(k & 1) ^ 1]};
}

}  // namespace tarvel
