/*
 * Converts between A, B, C angles and rotations both ways: PreparerOrientation makes the three
 * matrices that AppliquerOrientation chains, and AnglesDirection and AnglesDuRepere read angles
 * back from a direction or a frame.
 */
#include "kinematics/Orientation.h"

#include <cmath>

#include "geometry/Angles.h"
#include "geometry/TrigoDegres.h"

namespace tarvel {

Orientation PreparerOrientation(double A, double B, double C) {
    CosSin a = CosSinDegres(ArrondiTexte(A)), b = CosSinDegres(ArrondiTexte(B)), c = CosSinDegres(ArrondiTexte(C));
    double ca = a.cos, sa = a.sin, cb = b.cos, sb = b.sin, cc = c.cos, sc = c.sin;
    return {{{{1, 0, 0}, {0, ca, -sa}, {0, sa, ca}}},
            {{{cb, 0, sb}, {0, 1, 0}, {-sb, 0, cb}}},
            {{{cc, -sc, 0}, {sc, cc, 0}, {0, 0, 1}}}};
}

Repere RepereOrientation(const Vecteur& p, double A, double B, double C) {
    const Orientation R = PreparerOrientation(A, B, C);
    const Vecteur zero{0, 0, 0};
    return {p, AppliquerOrientation(R, {1, 0, 0}, zero), AppliquerOrientation(R, {0, 1, 0}, zero),
            AppliquerOrientation(R, {0, 0, 1}, zero)};
}

void AnglesDirection(const Vecteur& direction, double& A, double& B, double& C) {
    const Vecteur& d = direction;
    A = 0;
    // Negative because Ry(B) turns x toward -z: a direction rising at 30 degrees above the
    // horizontal gives B = -30.
    B = -RadEnDeg * AnglePolaire(std::sqrt(d.x * d.x + d.y * d.y), d.z);
    C = RadEnDeg * AnglePolaire(d.x, d.y);
}

AnglesOrientation AnglesDuRepere(const Repere& o) {
    const double B = RadEnDeg * std::atan2(-o.Vx.z, std::hypot(o.Vx.x, o.Vx.y));
    // At the pole only the combined turn about z is defined, and Vy's x and y entries give it;
    // e.g. Vy = (-1, 0, 0) gives C = 90.
    if (std::fabs(ArrondiTexte(B)) == 90) return {0, ArrondiTexte(B), RadEnDeg * std::atan2(-o.Vy.x, o.Vy.y)};
    const double c = std::atan2(o.Vx.y, o.Vx.x), cc = std::cos(c), sc = std::sin(c);
    // Rz(-C) applied to Vy and Vz gives Ry(B) Rx(A)'s columns, whose y entries are cos A and -sin A.
    const double A = RadEnDeg * std::atan2(sc * o.Vz.x - cc * o.Vz.y, cc * o.Vy.y - sc * o.Vy.x);
    return {A, B, RadEnDeg * c};
}

}  // namespace tarvel
