#pragma once
// A bounding-volume hierarchy over a mesh's facets, built once in the mesh's
// own coordinates: a binary tree of boxes parallel to the mesh's axes, each
// the exact hull of its facets, split at the median facet along the longest
// side until a box holds a few facets. Its depth follows the facet count. A
// new pose changes only the transforms the query is given.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry/Vecteur.h"
#include "mesh/Maillage.h"

namespace tarvel {

struct NoeudHierarchie {
    Vecteur centre;  // mesh coordinates
    Vecteur demi;    // half-lengths along the mesh's axes
    int32_t premier = 0;  // a leaf: its first entry of Hierarchie::facettes; a node: its first child (the other next)
    int32_t nombre = 0;   // a leaf: its facet count (at least 1); a node: 0
};

struct Hierarchie {
    std::vector<NoeudHierarchie> noeuds;  // node 0 the root; none for a mesh without facets
    std::vector<int32_t> facettes;        // facet numbers (vertex triple j is facet j), leaf after leaf
    int profondeur = 0;                   // levels below the root
    double grandeur = 0;                  // the largest coordinate magnitude of the mesh
};

// A leaf holds at most this many facets.
inline constexpr int kFacettesParFeuille = 4;
// Median splits halve the facets at each level: 2^31 facets stay far above it.
inline constexpr int kProfondeurMax = 40;

Hierarchie ConstruireHierarchie(const Maillage& maillage);

// The bytes the hierarchy holds.
std::size_t MemoireHierarchie(const Hierarchie& h);

}  // namespace tarvel
