#pragma once
// Counts the heap allocations of the whole program (operator new is replaced
// in CompteurAllocations.cpp), so that a benchmark can show a call makes none,
// or what it costs.
#include <cstdint>

namespace tarvel {

std::uint64_t NombreAllocations();
// The bytes those allocations asked for, in all.
std::uint64_t OctetsAlloues();

}  // namespace tarvel
