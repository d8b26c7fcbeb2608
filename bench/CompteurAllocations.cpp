/*
 * Replaces global operator new, which the array form forwards to, so each allocation bumps an
 * atomic count and byte total before calling malloc; every delete form calls free.
 */
#include "CompteurAllocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::uint64_t> allocations{0}, octets{0};

}  // namespace

std::uint64_t tarvel::NombreAllocations() {
    return allocations.load();
}

std::uint64_t tarvel::OctetsAlloues() {
    return octets.load();
}

void* operator new(std::size_t taille) {
    ++allocations;
    octets += taille;
    // A zero-size request is counted with zero bytes but still takes one byte from malloc.
    if (void* p = std::malloc(taille == 0 ? 1 : taille)) return p;
    throw std::bad_alloc();
}

void* operator new[](std::size_t taille) {
    return operator new(taille);
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete[](void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
