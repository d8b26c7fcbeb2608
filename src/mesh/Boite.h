#pragma once
// Oriented boxes and the two-level partition of a mesh's facets into them.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/Vecteur.h"

namespace tarvel {

struct Boite {
    Vecteur Centre;
    std::array<Vecteur, 3> Axe{};  // unit axes
    std::array<double, 3> DemiLongueur{};
    bool operator==(const Boite&) const = default;
};

// A facet's three vertices in mesh order.
using Triangle = std::array<Vecteur, 3>;

// One node of the partition. Default-constructed it is the empty node that an
// element without partition holds. Indices are node indices in Element::Boites.
struct BoiteFacettes {
    int32_t Parent = -1;
    int16_t NbFilles = 0;
    std::vector<int32_t> Filles{0};
    Boite boite;
    int32_t NbTriangles = 0;                      // 32-bit: one box of a large mesh holds more than 32,767
    std::vector<Triangle> Triangles{Triangle{}};  // indices 0..NbTriangles, the last one spare
    bool operator==(const BoiteFacettes&) const = default;
};

// The nodes of a partition, built once per mesh and shared as the mesh is.
using PartitionPartagee = std::shared_ptr<const std::vector<BoiteFacettes>>;

// The single empty node of an element without partition.
const PartitionPartagee& PartitionVide();

}  // namespace tarvel
