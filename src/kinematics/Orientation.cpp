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

void AnglesDirection(const Vecteur& direction, double& A, double& B, double& C) {
    const Vecteur& d = direction;
    A = 0;
    B = -RadEnDeg * AnglePolaire(std::sqrt(d.x * d.x + d.y * d.y), d.z);
    C = RadEnDeg * AnglePolaire(d.x, d.y);
}

}  // namespace tarvel
