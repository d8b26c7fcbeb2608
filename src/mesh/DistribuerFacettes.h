#pragma once
// Copies of a mesh's facets into the boxes they meet, as the 13-axis test
// decides, found in one pass over the facets for up to 64 boxes that share
// their axes. Each box receives its facets in mesh order after those it held.
#include <vector>

#include "mesh/Boite.h"
#include "mesh/Maillage.h"

namespace tarvel {

void DistribuerFacettes(const Maillage& maillage, const std::vector<BoiteFacettes*>& boites);

}  // namespace tarvel
