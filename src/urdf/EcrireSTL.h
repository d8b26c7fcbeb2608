#pragma once
// A mesh as the bytes of a binary STL file: an 80-byte header holding a NUL,
// the facet count, 50 bytes a facet in single precision, little-endian.
#include <string>

#include "mesh/Maillage.h"

namespace tarvel {

std::string TexteSTLBinaire(const Maillage& maillage);

}  // namespace tarvel
