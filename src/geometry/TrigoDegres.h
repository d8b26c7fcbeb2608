#pragma once
// Cosine and sine of an angle given in degrees. The angle is first brought
// within 45 degrees of a multiple of 90: in degrees that step is exact, so a
// right angle gives exact zeros and ones and a large angle loses nothing.
// What is left, in radians, goes through short series that stay within two
// units in the last place of the exact values, as the library's functions do
// on the same rest, at half their cost when angles are computed side by side
// (bench_trigo).
#include <array>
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

// The Taylor coefficients of x^n / n! from n = premier, every other n, with
// the signs of the sine's and cosine's series: minus where n / 2 is odd.
template <std::size_t N>
constexpr std::array<double, N> TermesTaylor(int premier) {
    std::array<double, N> termes{};
    for (std::size_t k = 0; k < N; ++k) {
        int n = premier + 2 * static_cast<int>(k);
        termes[k] = (n / 2 % 2 ? -1 : 1) / Factorielle(n);
    }
    return termes;
}

// c[0] + c[1] y + c[2] y^2 + ..., by Horner's rule.
template <std::size_t N>
constexpr double Polynome(const std::array<double, N>& c, double y) {
    double p = c[N - 1];
    for (std::size_t k = N - 1; k-- > 0;) p = c[k] + y * p;
    return p;
}

// sin x for |x| a little over pi/4: Taylor to x^17, whose next term is below
// 1e-19 of the result.
inline double SinusReduit(double x) {
    static constexpr auto termes = TermesTaylor<8>(3);
    double x2 = x * x;
    return x + x * x2 * Polynome(termes, x2);
}

// cos x on the same interval: Taylor to x^18.
inline double CosinusReduit(double x) {
    static constexpr auto termes = TermesTaylor<8>(4);
    double x2 = x * x;
    return 1 - 0.5 * x2 + x2 * x2 * Polynome(termes, x2);
}

// An angle in degrees brought within about 45 degrees of zero: the rest in
// radians and the number of quarter turns taken out, modulo 4. Only for
// |degres| below 2^50.
struct AngleReduit {
    double x;
    std::size_t quart;
};

inline AngleReduit ReduireDegres(double degres) {
    // The nearest number q of quarter turns (below 2^52, adding 2^52 leaves
    // no fraction); a product a hair off the exact quotient only moves a
    // boundary. The rest is exact: degres lies within about 45 of 90 q.
    double q = std::copysign((std::fabs(degres * (1.0 / 90)) + 0x1p52) - 0x1p52, degres);
    return {(degres - 90 * q) * DegEnRad, static_cast<std::size_t>(static_cast<std::int64_t>(q) & 3)};
}

// The cosine and sine of the whole angle from those of its rest. The quarter
// turns swap and sign the two by table, not by branches: which quarter an
// angle falls in is seldom foreseeable.
inline CosSin PlacerQuart(std::size_t quart, double cosReste, double sinReste) {
    static constexpr double kSigneCos[4] = {1, -1, -1, 1}, kSigneSin[4] = {1, 1, -1, -1};
    const double valeurs[2] = {cosReste, sinReste};
    // 0 + ...: a right angle's zero comes out positive.
    return {0 + kSigneCos[quart] * valeurs[quart & 1], 0 + kSigneSin[quart] * valeurs[(quart & 1) ^ 1]};
}

}  // namespace interne

inline CosSin CosSinDegres(double degres) {
    // Beyond 2^50 degrees, or not a number: the library's own functions.
    if (!(std::fabs(degres) < 0x1p50)) {
        double r = degres * DegEnRad;
        return {std::cos(r), std::sin(r)};
    }
    interne::AngleReduit a = interne::ReduireDegres(degres);
    return interne::PlacerQuart(a.quart, interne::CosinusReduit(a.x), interne::SinusReduit(a.x));
}

}  // namespace tarvel
