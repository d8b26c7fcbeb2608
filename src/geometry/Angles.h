#pragma once
// Arc functions with fixed answers at their edges, angle measures between
// vectors and segments, rotation about an axis and decimal rounding.
// ArcSinus, ArcCosinus and AnglePolaire answer in radians; the angle measures
// answer in degrees; RotationAutourAxe takes degrees. The arc functions and
// angle measures are defined here so that the solvers inline them; only their
// failure and the rounding through the text stay out of line.
#include <cmath>
#include <cstdint>

#include "geometry/Vecteur.h"

namespace tarvel {

inline constexpr double Pi = 3.141592653589793;  // 4 atan(1), exactly
inline constexpr double RadEnDeg = 180.0 / Pi;
inline constexpr double DegEnRad = Pi / 180.0;

// x rounded to the 15 significant digits the interface writes numbers with.
double ArrondiTexte(double x);

namespace interne {

// Throws ErreurArgument for the square root of d < 0.
[[noreturn]] void RacineArcHorsDomaine(double d);

inline double RacineArc(double x) {
    double d = 1 - std::pow(x, 2);
    if (d < 0) RacineArcHorsDomaine(d);
    return std::sqrt(d);
}

constexpr double Signe(double v) {
    return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0);
}

}  // namespace interne

// Throw ErreurArgument when |x| > 1 and x does not round to +-1 at 15 digits.
inline double ArcSinus(double x) {
    // t only decides whether x counts as +-1: the 15-digit rounding reaches
    // +-1 from 1 - 5e-16 in magnitude, never from below 1 - 1e-14.
    double t = std::fabs(x) < 1 - 1e-14 ? x : ArrondiTexte(x);
    if (t == 1) return 2 * std::atan(1.0);
    if (t == -1) return -2 * std::atan(1.0);
    return std::atan(x / interne::RacineArc(x));
}

inline double ArcCosinus(double x) {
    double t = std::fabs(x) < 1 - 1e-14 ? x : ArrondiTexte(x);
    if (t == 1) return 0;
    if (t == -1) return 4 * std::atan(1.0);
    return 2 * std::atan(1.0) - std::atan(x / interne::RacineArc(x));
}

// atan2(y, x) in (-pi, pi]; 0 for (0, 0)
inline double AnglePolaire(double x, double y) {
    if (y == 0) return x >= 0 ? 0 : Pi;
    if (x == 0) return y > 0 ? Pi / 2 : -Pi / 2;
    if (x > 0) return std::atan(y / x);
    return (Pi - std::atan(std::fabs(y) / std::fabs(x))) * interne::Signe(y);
}

inline double AngleSegments(const Vecteur& p, const Vecteur& q, const Vecteur& r) {
    Vecteur u = DifferenceVecteurs(p, q), v = DifferenceVecteurs(q, r);
    double dRQ = Distance(r, q), dPQ = Distance(p, q);
    if (dRQ == 0 || dPQ == 0) return 0;
    if (Distance(p, r) == 0) return 180;
    return RadEnDeg * ArcCosinus(ProduitScalaire(u, v) / (dRQ * dPQ));
}

inline double AngleVecteursSigne(const Vecteur& p, const Vecteur& q, const Vecteur& r) {
    double np = Norme(p), nq = Norme(q);
    if (np == 0 || nq == 0 || Distance(p, q) == 0) return 0;
    double s = interne::Signe(ProduitScalaire(ProduitVectoriel(p, q), r));
    return s * RadEnDeg * ArcCosinus(ProduitScalaire(p, q) / (np * nq));
}

inline double AngleSegmentsSigne(const Vecteur& p, const Vecteur& q, const Vecteur& r, const Vecteur& s) {
    Vecteur u = DifferenceVecteurs(p, q), v = DifferenceVecteurs(q, r);
    double dRQ = Distance(r, q), dPQ = Distance(p, q);
    if (dRQ == 0 || dPQ == 0) return 0;
    if (Distance(p, r) == 0) return 180;
    // Positive when the turn is clockwise seen from s: the opposite of AngleVecteursSigne.
    double sigma = -interne::Signe(ProduitScalaire(ProduitVectoriel(u, v), s));
    return sigma * RadEnDeg * ArcCosinus(ProduitScalaire(u, v) / (dRQ * dPQ));
}

// v turned by angle degrees about a (Rodrigues; a is used as given, unit or not).
Vecteur RotationAutourAxe(const Vecteur& a, double angle, const Vecteur& v);

// floor(x * 10^n + 0.5) / 10^n: halves go up.
double ArrondiDecimales(double x, int16_t n);

}  // namespace tarvel
