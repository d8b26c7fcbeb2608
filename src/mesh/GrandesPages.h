#pragma once
// Fresh memory costs one page fault per 4 KiB page, and faults are dear on
// virtual machines: the arrays of a large mesh ask the system for 2 MiB pages,
// and arrays about to be filled have their pages prepared in one call.
#include <vector>

namespace tarvel {

void ConseillerGrandesPages(const void* debut, std::size_t octets);

// The whole reserved capacity of the array.
template <typename T>
void ConseillerGrandesPages(const std::vector<T>& tableau) {
    ConseillerGrandesPages(tableau.data(), tableau.capacity() * sizeof(T));
}

void PreparerPages(const void* debut, std::size_t octets);

template <typename T>
void PreparerPages(const std::vector<T>& tableau) {
    PreparerPages(tableau.data(), tableau.capacity() * sizeof(T));
}

}  // namespace tarvel
