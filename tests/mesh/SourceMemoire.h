#pragma once
// Bytes held in memory as an STL source, for tests and the fuzz target.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "mesh/SourceOctets.h"

namespace tarvel {

class SourceMemoire : public SourceOctets {
public:
    explicit SourceMemoire(std::string_view octets) : octets_(octets) {}
    uint64_t Taille() const override { return octets_.size(); }
    std::size_t Lire(uint64_t position, char* dest, std::size_t n) override {
        if (position >= octets_.size()) return 0;
        std::size_t k = std::min<std::size_t>(n, octets_.size() - position);
        std::memcpy(dest, octets_.data() + position, k);
        return k;
    }

private:
    std::string_view octets_;
};

}  // namespace tarvel
