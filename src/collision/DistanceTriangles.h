#pragma once
// The distance between two triangles and a closest point on each. Triangles
// that touch, as ContactEntreTriangles decides exactly, are at distance 0 and
// only they: rounding never brings apart triangles to 0. A triangle whose
// vertices are collinear is the segment (or the point) they span.
#include <cmath>

#include "geometry/Vecteur.h"
#include "mesh/Boite.h"

namespace tarvel {

struct DistanceTriangles {
    double distance = 0;
    Vecteur ps, pt;  // on s and on t; the point of contact for both when touching
};

// A search that only wants distances below `seuil` can say so: when the
// distance is at least that, the answer may then be any value between the two,
// without points.
DistanceTriangles DistanceEntreTriangles(const Triangle& s, const Triangle& t, double seuil = HUGE_VAL);

}  // namespace tarvel
