#pragma once
// An element's triangle mesh as read from its STL file. Each array has one
// spare last slot holding the zero vector; vertex triple j (vertices 3j..3j+2)
// goes with normal j. Counts are 32-bit: real meshes often exceed 10,922 facets.
#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/Vecteur.h"

namespace tarvel {

struct Maillage {
    int32_t NbVertex = 0;
    int32_t NbFacettes = 0;
    std::vector<Vecteur> Normales{Vecteur{}};  // indices 0..NbFacettes
    std::vector<Vecteur> Vertex{Vecteur{}};    // indices 0..NbVertex
};

// A mesh is read once and never changed after: the elements that hold it and
// every copy of the state share it.
using MaillagePartage = std::shared_ptr<const Maillage>;

MaillagePartage Partager(Maillage maillage);

// The mesh without facets, shared by every element that has none.
const MaillagePartage& MaillageVide();

}  // namespace tarvel
