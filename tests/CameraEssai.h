#pragma once
// Where the standard camera puts a point q already moved as the scene moves
// it: the view's turns as the drawing applies them, then the scale `zoom`,
// seen from (20, 0, 0) towards the origin, z up. Tangents of the angles off
// the line of sight, horizontal and vertical, and the depth.
#include <cmath>
#include <numbers>

#include "geometry/Vecteur.h"
#include "robot/Robot.h"

namespace tarvel::essai {

struct Ecran {
    double x, y, profondeur;
};

inline Ecran ProjeterCamera(const Vue& v, Vecteur q, double zoom) {
    auto tourner = [](double& a, double& b, double degres) {
        const double c = std::cos(degres * std::numbers::pi / 180), s = std::sin(degres * std::numbers::pi / 180);
        const double a2 = c * a - s * b, b2 = s * a + c * b;
        a = a2, b = b2;
    };
    tourner(q.x, q.y, v.zm);  // about z, applied first
    tourner(q.y, q.z, v.ym);  // about x
    tourner(q.z, q.x, v.xm);  // about y
    const double profondeur = 20 - zoom * q.x;
    return {zoom * q.y / profondeur, zoom * q.z / profondeur, profondeur};
}

}  // namespace tarvel::essai
