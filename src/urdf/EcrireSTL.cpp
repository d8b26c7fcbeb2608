/*
 * Builds the bytes of a binary STL: "Tarvel" padded with NULs to 80 bytes, a 32-bit facet count,
 * then per facet the normal and three vertices as floats and two zero bytes.
 */
#include "urdf/EcrireSTL.h"

#include <bit>
#include <cstdint>

namespace tarvel {

namespace {

void Entier32(std::string& s, uint32_t v) {
    // Lowest byte first whatever the host's order: 0x01020304 gives 04 03 02 01.
    for (int k = 0; k < 4; ++k) s += static_cast<char>((v >> (8 * k)) & 0xFF);
}

void Simple(std::string& s, const Vecteur& v) {
    for (double c : {v.x, v.y, v.z}) Entier32(s, std::bit_cast<uint32_t>(static_cast<float>(c)));
}

}  // namespace

std::string TexteSTLBinaire(const Maillage& m) {
    std::string s = "Tarvel";
    s.resize(80, '\0');
    const auto n = static_cast<std::size_t>(m.NbFacettes);
    s.reserve(84 + 50 * n);
    Entier32(s, static_cast<uint32_t>(n));
    for (std::size_t f = 0; f < n; ++f) {
        Simple(s, m.Normales[f]);
        for (std::size_t k = 0; k < 3; ++k) Simple(s, m.Vertex[3 * f + k]);
        s.append(2, '\0');
    }
    return s;
}

}  // namespace tarvel
