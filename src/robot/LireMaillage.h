#pragma once
// An element's mesh read from its STL file and from then on shared, unchanged.
#include <cstdint>
#include <string>

#include "base/SortieLog.h"
#include "robot/Robot.h"

namespace tarvel {

// Replaces the element's mesh with the facets of the file at chemin, read as
// LireSTL reads them (its log, its refusals: a missing file gives a mesh
// without facets), and returns the solid's name.
std::string LireMaillage(Element& element, const std::string& chemin, int16_t verbeux, SortieLog& ihm);

}  // namespace tarvel
