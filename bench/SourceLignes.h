#pragma once
// A program held as lines in memory, for the benchmarks that run one.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "session/program/Execution.h"

namespace tarvel {

class SourceLignes : public SourceProgramme {
public:
    explicit SourceLignes(std::vector<std::string> lignes) : lignes_(std::move(lignes)) {}
    std::optional<std::string> Ligne(int numero) override {
        if (static_cast<std::size_t>(numero) >= lignes_.size()) return std::nullopt;
        return lignes_[static_cast<std::size_t>(numero)];
    }
    void Peindre(int, int32_t) override {}

private:
    std::vector<std::string> lignes_;
};

}  // namespace tarvel
