/*
 * Builds a turn as a frame at the origin whose axes are the unit axes turned about the normalised
 * axis.
 */
#include "kinematics/Repere.h"

#include <cmath>

#include "geometry/Angles.h"

namespace tarvel {

Repere Rotation(const Vecteur& axe, double degres) {
    double n = Norme(axe);
    if (n == 0) return RepereIdentite;
    Vecteur u{axe.x / n, axe.y / n, axe.z / n};
    return {{0, 0, 0},
            RotationAutourAxe(u, degres, {1, 0, 0}),
            RotationAutourAxe(u, degres, {0, 1, 0}),
            RotationAutourAxe(u, degres, {0, 0, 1})};
}

}  // namespace tarvel
