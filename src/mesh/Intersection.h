#pragma once
// Overlap of a triangle and an oriented box by the separating-axis test.
#include <cstdint>

#include "geometry/Vecteur.h"
#include "mesh/Boite.h"

namespace tarvel {

struct Intervalle {
    double min = 0, max = 0;
};

// Intervals that only touch are not separated; there is no tolerance.
inline bool Separes(const Intervalle& a, const Intervalle& b) {
    return a.max < b.min || b.max < a.min;
}

Intervalle ProjeterTriangle(const Vecteur& axe, const Triangle& t);
Intervalle ProjeterBoite(const Vecteur& axe, const Boite& b);
// The box's interval along its own axe k: its centre's projection +- the half-length.
Intervalle ProjeterBoiteSurSonAxe(const Boite& b, int k);

// True only where IntersectionTriangleBoite gives -1, found without its 13
// axes: the box has the world axes and the triangle lies inside it by a margin
// of 1e-12 of the magnitudes involved, which the rounding of the full test
// (a few units of 1e-16 of the same magnitudes) cannot cross. Coordinates and
// half-lengths must be 0 or between 1e-50 and 1e50 in magnitude, so that no
// product of the full test leaves the normal range of doubles.
bool DansLaBoite(const Triangle& t, const Boite& b);

// -1 when they overlap (touching included), 0 when one of the 13 axes (the
// triangle's normal, the box's axes, the edge-by-axis products) separates them.
int16_t IntersectionTriangleBoite(const Triangle& t, const Boite& b);

}  // namespace tarvel
