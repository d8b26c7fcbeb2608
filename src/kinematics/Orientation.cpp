#include "kinematics/Orientation.h"

#include <cmath>

#include "geometry/Angles.h"

namespace tarvel {

Orientation PreparerOrientation(double A, double B, double C) {
    double a = ArrondiTexte(A) * DegEnRad, b = ArrondiTexte(B) * DegEnRad, c = ArrondiTexte(C) * DegEnRad;
    double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b), cc = std::cos(c), sc = std::sin(c);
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
