#pragma once
// What the three inverse-kinematics solvers share: the shift by the
// synchronised axis, the arm's geometry, and bringing rotary values inside
// their limits by whole turns.
#include <cmath>

#include "geometry/Angles.h"
#include "geometry/Vecteur.h"
#include "kinematics/ValeursAxes.h"
#include "robot/Robot.h"

namespace tarvel {

// The Origine of element i (an index the caller has checked).
inline const Vecteur& Origine(const Robot& robot, int i) {
    return robot.Elt(i).Origine;
}

// v without its y component: the arm's vertical plane.
inline Vecteur PlanXZ(const Vecteur& v) {
    return {v.x, 0, v.z};
}

// With SynchroAxe = k not 0, p (model length units) loses the displacement of
// axis k: p - Valeur(k) vecteur(k), so that the destination moves with what
// axis k carries. False, p unchanged, when k names no element.
bool DecalerSynchroAxe(const Robot& robot, Vecteur& p);

// The arm of kinds 2 and 3: NB_axe is 6 or 7 and its last six axes, elements
// NB_axe - 5 to NB_axe, exist.
bool BrasSixAxesPresent(const Robot& robot);

// Whether an arm whose lateral offset is e reaches a point at distance rho from
// its base axis, given s = e / rho: |s| <= 1, or s reads back as +-1 at 15
// digits, where ArcSinus answers instead of failing.
inline bool DecalageAtteignable(double s) {
    return !(std::fabs(s) > 1) || std::fabs(ArrondiTexte(s)) == 1;
}

// The two-link planar arm with links l1 and l2 (model length units) reaching
// (X, Y) from its first joint: D = (Y^2 + X^2 - l1^2 - l2^2) / (2 l1 l2), the
// sine of phi below. Out of reach unless |D| <= 1 (a zero link gives no D).
inline double SinusCoude(double X, double Y, double l1, double l2) {
    return (std::pow(Y, 2) + std::pow(X, 2) - std::pow(l1, 2) - std::pow(l2, 2)) / (2 * l1 * l2);
}
// Written so that the NaN of a zero link or a non-finite destination is out of
// reach too.
inline bool CoudeAtteignable(double D) {
    return std::fabs(D) <= 1;
}

// One root of that arm, in degrees: phi = atan2(D, signe sqrt(1 - D^2)), in
// [-90, 90] for signe +1 and beyond for -1, and beta = atan2(Y, X) -
// atan2(l2 cos phi, l1 + l2 sin phi), the direction of the first link.
struct RacineCoude {
    double phi, beta;
};
RacineCoude ResoudreCoude(double signe, double D, double l1, double l2, double X, double Y);

// The phi of both roots from one arc tangent: the root beyond [-90, 90] is the
// half turn less the other, on the side of D.
struct PhisCoude {
    double plus, moins;
};
inline PhisCoude PhiCoudes(double D) {
    double c = std::sqrt(1 - std::pow(D, 2));
    double plus = AnglePolaire(c, D);
    double moins = (D == 0 || c == 0) ? AnglePolaire(-c, D) : (Pi - std::fabs(plus)) * interne::Signe(D);
    return {RadEnDeg * plus, RadEnDeg * moins};
}

// The beta of the root with sign `signe`: sin phi is D itself and cos phi is
// signe sqrt(1 - D^2), so it needs no turn back from phi.
inline double BetaCoude(double signe, double D, double l1, double l2, double X, double Y) {
    double k1 = l1 + l2 * D, k2 = l2 * signe * std::sqrt(1 - std::pow(D, 2));
    return RadEnDeg * AnglePolaire(k2 * Y + k1 * X, k1 * Y - k2 * X);
}

// Each rotary axis (Type_axe 1) among entries premier to dernier whose value
// lies outside Mini_axe..Maxi_axe takes the nearest value that differs by a
// whole number of turns (360 degrees) and fits, the same pose; with none that
// fits it keeps its value. Other entries are untouched.
void RamenerDansLimites(const Robot& robot, ValeursAxes& valeurs, int premier, int dernier);

}  // namespace tarvel
