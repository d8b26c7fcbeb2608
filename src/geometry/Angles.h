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

// x as far as deciding whether it counts as +-1: the 15-digit rounding
// reaches +-1 from 1 - 5e-16 in magnitude, never from below 1 - 1e-14.
inline double ArrondiPresDeUn(double x) {
    return std::fabs(x) < 1 - 1e-14 ? x : ArrondiTexte(x);
}

constexpr double Signe(double v) {
    return static_cast<double>((v > 0) - (v < 0));
}

}  // namespace interne

// Throw ErreurArgument when |x| > 1 and x does not round to +-1 at 15 digits.
inline double ArcSinus(double x) {
    double t = interne::ArrondiPresDeUn(x);
    if (t == 1) return 2 * std::atan(1.0);
    if (t == -1) return -2 * std::atan(1.0);
    return std::atan(x / interne::RacineArc(x));
}

inline double ArcCosinus(double x) {
    double t = interne::ArrondiPresDeUn(x);
    if (t == 1) return 0;
    if (t == -1) return 4 * std::atan(1.0);
    return 2 * std::atan(1.0) - std::atan(x / interne::RacineArc(x));
}

// atan2(y, x) in (-pi, pi]; 0 for (0, 0)
inline double AnglePolaire(double x, double y) {
    if (y == 0) return x >= 0 ? 0 : Pi;
    if (x == 0) return y > 0 ? Pi / 2 : -Pi / 2;
    // Left of the y axis, a half turn more on y's side, added rather than
    // branched to: which side a point lies is seldom foreseeable.
    double t = std::atan(y / x);
    return t + (x > 0 ? 0.0 : std::copysign(Pi, y));
}

// An angle in degrees with its cosine and sine, to turn by it without trig.
struct AngleConnu {
    double degres, cos, sin;
};

// The angle from p to q about r, signed by the side of r their cross
// product lies on: 0 when p or q is zero or both are equal. It is read as the
// arc tangent of the cross and dot products, which keeps every digit next to
// 0 and 180 degrees, where the arc cosine of their quotient loses them, and
// where a wrist axis often stands; opposite vectors make 180. Their squares
// add up to the product of the squared lengths, which normalises both.
inline AngleConnu AngleVecteursSigne(const Vecteur& p, const Vecteur& q, const Vecteur& r) {
    Vecteur d = DifferenceVecteurs(p, q), n = ProduitVectoriel(p, q);
    double n2 = ProduitScalaire(n, n), cosinus = ProduitScalaire(p, q);
    if (ProduitScalaire(p, p) == 0 || ProduitScalaire(q, q) == 0 || ProduitScalaire(d, d) == 0) return {0, 1, 0};
    double s = interne::Signe(ProduitScalaire(n, r));
    if (s == 0) return cosinus < 0 ? AngleConnu{180, -1, 0} : AngleConnu{0, 1, 0};
    double sinus = s * std::sqrt(n2), k = 1 / std::sqrt(n2 + cosinus * cosinus);
    return {RadEnDeg * AnglePolaire(cosinus, sinus), cosinus * k, sinus * k};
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

// The nearest integer, ties to even, of a non-negative value: how the moves
// count their steps.
double ArrondiPair(double v);

}  // namespace tarvel
