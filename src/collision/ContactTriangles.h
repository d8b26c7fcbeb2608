#pragma once
// Whether two triangles touch, decided exactly on their double coordinates:
// a shared vertex, a vertex on a face, an edge on an edge or a face, coplanar
// triangles that overlap or only touch all count as contact. A triangle whose
// vertices are collinear is the segment (or the point) they span, tested as
// such.
#include "geometry/Vecteur.h"
#include "mesh/Boite.h"

namespace tarvel {

struct ContactTriangles {
    bool contact = false;
    Vecteur point;  // a point of both triangles (up to rounding) when in contact
};

ContactTriangles ContactEntreTriangles(const Triangle& s, const Triangle& t);

}  // namespace tarvel
