#pragma once
// Counts the heap allocations of the whole program (operator new is replaced
// in CompteurAllocations.cpp), so that a benchmark can show a call makes none.
#include <cstdint>

namespace tarvel {

std::uint64_t NombreAllocations();

}  // namespace tarvel
