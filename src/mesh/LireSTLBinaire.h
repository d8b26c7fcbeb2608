#pragma once
// The binary STL reader: an 80-byte header, the facet count as a 32-bit
// little-endian integer, then 50 bytes a facet (normal and three vertices as
// single-precision floats, two attribute bytes).
#include <cstdint>
#include <string_view>

#include "mesh/Maillage.h"
#include "mesh/SourceOctets.h"

namespace tarvel {

constexpr std::size_t TailleEnteteSTLBinaire = 84;

// Recognised by its structure, not by the word "solid" that many binary headers
// begin with: the size is 84 + 50 x count; or the size is wrong but the header
// holds a NUL byte, which no text file does (a binary file cut off or padded).
// debut holds the first bytes of the file (up to 84).
bool EstSTLBinaire(uint64_t tailleFichier, std::string_view debut);

// Appends the file's complete facets to the mesh. Throws ErreurFormatSTL when
// the size does not match the count, after storing the complete facets present.
void LireSTLBinaire(SourceOctets& source, Maillage& maillage);

}  // namespace tarvel
