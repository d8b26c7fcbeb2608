#pragma once
// The distance between two placed meshes, over their hierarchies: the
// smallest distance of any two facets, with a closest point on each. Touching
// meshes (as ContactEntreTriangles decides) are at distance 0. It allocates
// nothing.
#include "collision/Controle.h"

namespace tarvel {

struct PointsProches {
    Vecteur a, b;  // world coordinates, on a's mesh and on b's
};

// When the distance is below `plafond`, returns it (and the points, when
// asked); otherwise returns a value at least `plafond` and at most the
// distance, and leaves the points alone. A lower `plafond` lets far pairs be
// answered from their boxes. An object without facets is infinitely far.
double DistanceObjets(const ObjetCollision& a, const Repere& placementA, const ObjetCollision& b,
                      const Repere& placementB, double plafond, PointsProches* points = nullptr);

// A lower bound of the distance, at least the smaller of the distance and
// `plafond`, divided by `facteur` (at least 1): the same search, which sets a
// pair of boxes aside once it is within that factor of the best found, so it
// reaches far fewer facets when a bound is all the caller needs.
double MinorantDistance(const ObjetCollision& a, const Repere& placementA, const ObjetCollision& b,
                        const Repere& placementB, double plafond, double facteur);

}  // namespace tarvel
