#include "geometry/Angles.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "base/Conventions.h"
#include "base/Erreurs.h"
#include "geometry/TrigoDegres.h"

namespace tarvel {

namespace {

constexpr double PuissancesDix[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The reading of the 15-digit text, without the text. With k such that
// |x| 10^k has 15 digits before the point, the text's digits are the integer
// n nearest |x| 10^k and its value reads back as n / 10^k: both powers up to
// 10^22 are exact, so that one division gives the nearest double as the
// reading does. The product is rounded once, by at most half its last bit
// (1/16 here), so n is its nearest integer unless the product lands
// exactly on a half, where that rounding decides. Exact halves, and
// magnitudes whose 10^k is not exact, return false for the text to decide.
bool ArrondiSansTexte(double x, double& arrondi) {
    double a = std::fabs(x);
    if (!(a >= 1e-7 && a < 1e14)) return false;
    // 10^e <= a < 10^(e + 2), from the binary exponent of a (a normal number).
    int deux = static_cast<int>(std::bit_cast<std::uint64_t>(a) >> 52) - 1023;
    int e = static_cast<int>(std::floor(deux * 0.30102999566398120));
    int k = 14 - e;
    double y = a * PuissancesDix[k];
    if (y >= 1e15) y = a * PuissancesDix[--k];
    if (!(y >= 1e14 && y < 1e15)) return false;
    // Below 2^52, adding 2^52 leaves no fraction: the sum is rounded to the
    // nearest integer, halves to even, as nearbyint does.
    double n = (y + 0x1p52) - 0x1p52;
    double demi = y - n;
    if (std::fabs(demi) == 0.5) {
        // On a half the product's exact rounding error, which fma gives,
        // says on which side the exact product lies; with none it is a true
        // half, left to the text.
        double erreur = std::fma(a, PuissancesDix[k], -y);
        if (erreur == 0) return false;
        if ((demi > 0) == (erreur > 0)) n += demi > 0 ? 1 : -1;
    }
    arrondi = std::copysign(n / PuissancesDix[k], x);
    return true;
}

}  // namespace

double ArrondiTexte(double x) {
    double arrondi;
    if (ArrondiSansTexte(x, arrondi)) return arrondi;
    return LireNombre(TexteNombre(x));
}

namespace interne {

void RacineArcHorsDomaine(double d) {
    throw ErreurArgument("Argument hors domaine : racine carrée de " + TexteNombre(d));
}

}  // namespace interne

Vecteur RotationAutourAxe(const Vecteur& a, double angle, const Vecteur& v) {
    double K[3][3] = {{0, -a.z, a.y}, {a.z, 0, -a.x}, {-a.y, a.x, 0}};
    double K2[3][3] = {};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) K2[i][j] += K[i][k] * K[k][j];
    CosSin tour = CosSinDegres(angle);
    double s = tour.sin, c = 1 - tour.cos;
    double w[3] = {v.x, v.y, v.z}, res[3] = {};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) res[i] += ((i == j ? 1.0 : 0.0) + s * K[i][j] + c * K2[i][j]) * w[j];
    return {res[0], res[1], res[2]};
}

double ArrondiDecimales(double x, int16_t n) {
    double puissance = std::pow(10.0, n);
    return std::floor(x * puissance + 0.5) / puissance;
}

double ArrondiPair(double v) {
    double bas = std::floor(v);
    double reste = v - bas;
    if (reste > 0.5 || (reste == 0.5 && std::fmod(bas, 2.0) != 0)) return bas + 1;
    return bas;
}

}  // namespace tarvel
