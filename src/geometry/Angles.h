#pragma once
// Arc functions with fixed answers at their edges, angle measures between
// vectors and segments, rotation about an axis and decimal rounding.
// ArcSinus, ArcCosinus and AnglePolaire answer in radians; the angle measures
// answer in degrees; RotationAutourAxe takes degrees.
#include <cstdint>

#include "geometry/Vecteur.h"

namespace tarvel {

inline constexpr double Pi = 3.141592653589793;  // 4 atan(1), exactly
inline constexpr double RadEnDeg = 180.0 / Pi;
inline constexpr double DegEnRad = Pi / 180.0;

// x rounded to the 15 significant digits the interface writes numbers with.
double ArrondiTexte(double x);

// Throw ErreurArgument when |x| > 1 and x does not round to +-1 at 15 digits.
double ArcSinus(double x);
double ArcCosinus(double x);

double AnglePolaire(double x, double y);  // atan2(y, x) in (-pi, pi]; 0 for (0, 0)

double AngleSegments(const Vecteur& p, const Vecteur& q, const Vecteur& r);
double AngleVecteursSigne(const Vecteur& p, const Vecteur& q, const Vecteur& r);
double AngleSegmentsSigne(const Vecteur& p, const Vecteur& q, const Vecteur& r, const Vecteur& s);

// v turned by angle degrees about a (Rodrigues; a is used as given, unit or not).
Vecteur RotationAutourAxe(const Vecteur& a, double angle, const Vecteur& v);

// floor(x * 10^n + 0.5) / 10^n: halves go up.
double ArrondiDecimales(double x, int16_t n);

}  // namespace tarvel
