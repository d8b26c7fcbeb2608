#pragma once
// Facets as a plain list of vertices, three a triangle, before they become a
// mesh: what the readers of other formats than STL give.
#include <vector>

#include "geometry/Vecteur.h"
#include "mesh/Maillage.h"

namespace tarvel {

using Triangles = std::vector<Vecteur>;

// The mesh of the triangles, each facet's normal taken from its vertex order
// (counter-clockwise seen from outside); a vertex left over after the last
// whole triangle is dropped.
Maillage MaillageDe(const Triangles& t);

}  // namespace tarvel
