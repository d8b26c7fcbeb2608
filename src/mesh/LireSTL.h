#pragma once
// Reading an element's mesh from an STL file, ASCII or binary.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/SortieLog.h"
#include "mesh/Maillage.h"
#include "mesh/SourceOctets.h"

namespace tarvel {

// Appends the facets of the file at chemin to the mesh and returns the solid's
// name ("" if none was read; always "" for a binary file). With verbeux set it
// logs "CHARGEMENT DE " and the file name, then "Maillage de " and the count.
// A missing file logs two lines and leaves the mesh alone. A read that fails
// part-way shows the "Error #" box, keeps what was stored before, logs no count
// and returns the name read so far.
std::string LireSTL(const std::string& chemin, Maillage& maillage, int16_t verbeux, SortieLog& ihm);

// The reading itself, from any source. Throws the ErreurTarvel that LireSTL
// shows; maillage and nom keep what was read before.
void AnalyserSTL(SourceOctets& source, Maillage& maillage, std::string& nom, std::size_t tailleTampon = 1 << 20);

}  // namespace tarvel
