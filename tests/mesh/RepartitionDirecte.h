#pragma once
// The facets that meet a box, found as described: every facet of the mesh
// through the full 13-axis test. The reference for the partition's result
// and the baseline of its benchmark.
#include <vector>

#include "mesh/Intersection.h"
#include "mesh/Maillage.h"

namespace tarvel {

inline std::vector<Triangle> FacettesDansBoite(const Maillage& m, const Boite& b) {
    std::vector<Triangle> facettes;
    for (std::size_t i = 0; i + 3 <= static_cast<std::size_t>(m.NbVertex); i += 3) {
        Triangle t = {m.Vertex[i], m.Vertex[i + 1], m.Vertex[i + 2]};
        if (IntersectionTriangleBoite(t, b)) facettes.push_back(t);
    }
    return facettes;
}

}  // namespace tarvel
