#include "mesh/GrandesPages.h"

#include <sys/mman.h>

#include <cstdint>

namespace tarvel {

void ConseillerGrandesPages(const void* debut, std::size_t octets) {
    constexpr uintptr_t grande = uintptr_t{1} << 21;
    uintptr_t a = (reinterpret_cast<uintptr_t>(debut) + grande - 1) & ~(grande - 1);
    uintptr_t b = (reinterpret_cast<uintptr_t>(debut) + octets) & ~(grande - 1);
    // Only advice: where it is refused, ordinary pages serve.
    if (b > a) ::madvise(reinterpret_cast<void*>(a), b - a, MADV_HUGEPAGE);
}

void PreparerPages(const void* debut, std::size_t octets) {
    constexpr uintptr_t page = 4096;
    uintptr_t a = (reinterpret_cast<uintptr_t>(debut) + page - 1) & ~(page - 1);
    uintptr_t b = (reinterpret_cast<uintptr_t>(debut) + octets) & ~(page - 1);
    // Only a speed-up: where the system refuses, the pages come at first touch.
    if (b > a) ::madvise(reinterpret_cast<void*>(a), b - a, MADV_POPULATE_WRITE);
}

}  // namespace tarvel
