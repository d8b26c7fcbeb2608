#pragma once
// Orientation signs decided exactly for double coordinates: a fast estimate
// whose rounding is bounded, and, when the estimate is too close to zero to
// trust, the determinant summed without any rounding. So a point on a plane
// is on it, whatever the magnitude of the coordinates.
#include "geometry/Vecteur.h"

namespace tarvel {

// A determinant: its sign, exact, and its value, rounded (for interpolation).
struct Orientation {
    double valeur = 0;
    int signe = 0;  // -1, 0, +1
};

// The sign of det[a - d, b - d, c - d]: positive when d lies below the plane
// of a, b, c seen turning counter-clockwise, zero when the four are coplanar.
Orientation Orient3d(const Vecteur& a, const Vecteur& b, const Vecteur& c, const Vecteur& d);

// A point seen in one of the coordinate planes: the coordinate `sans` (0 x,
// 1 y, 2 z) is dropped.
struct Point2 {
    double u = 0, v = 0;
};
inline Point2 Projeter2(const Vecteur& p, int sans) {
    switch (sans) {
        case 0:
            return {p.y, p.z};
        case 1:
            return {p.z, p.x};
        default:
            return {p.x, p.y};
    }
}

// The sign of det[a - c, b - c] in the plane: positive when a, b, c turn
// counter-clockwise, zero when they are collinear.
int Orient2d(const Point2& a, const Point2& b, const Point2& c);

// Three points on one line (or equal): collinear in every coordinate plane.
bool Alignes(const Vecteur& a, const Vecteur& b, const Vecteur& c);

}  // namespace tarvel
