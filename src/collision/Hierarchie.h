#pragma once
// A bounding-volume hierarchy over a mesh's facets, built once in the mesh's
// own coordinates: a balanced binary tree of boxes parallel to the mesh's
// axes, one facet a leaf (a box test costs less than a facet test), each box
// the hull of what lies under it. Its depth follows the facet count. A new
// pose changes only the transforms the query is given.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry/Vecteur.h"
#include "mesh/Maillage.h"

namespace tarvel {

// Single precision keeps a node in 32 bytes; the half-lengths are rounded
// up, so a box still holds its facets.
struct Vecteur3f {
    float x = 0, y = 0, z = 0;
};

struct NoeudHierarchie {
    Vecteur3f centre;  // mesh coordinates
    Vecteur3f demi;    // half-lengths along the mesh's axes
    int32_t premier = 0;  // a leaf: its first entry of Hierarchie::facettes; a node: its first child (the other next)
    int32_t nombre = 0;   // a leaf: its facet count (at least 1); a node: 0
};

struct Hierarchie {
    std::vector<NoeudHierarchie> noeuds;  // node 0 the root; none for a mesh without facets
    std::vector<int32_t> facettes;        // facet numbers (vertex triple j is facet j), leaf after leaf
    int profondeur = 0;                   // levels below the root
    double grandeur = 0;                  // the largest coordinate magnitude of the facets held
    int32_t nonFinies = 0;                // facets left out: a coordinate is infinite or NaN
};

// A leaf holds at most this many facets.
inline constexpr int kFacettesParFeuille = 1;
// Each level halves the facets: 2^31 facets stay far below it.
inline constexpr int kProfondeurMax = 40;

// A facet with a coordinate that is not finite touches nothing: it is left
// out, and counted.
Hierarchie ConstruireHierarchie(const Maillage& maillage);

// The bytes the hierarchy holds.
std::size_t MemoireHierarchie(const Hierarchie& h);

}  // namespace tarvel
