#pragma once
// Records what the core asks of the window, for tests.
#include <string>
#include <vector>

#include "app/Ihm.h"

namespace tarvel {

class IhmEnregistreur : public Ihm {
public:
    struct Ligne {
        std::string texte;
        int16_t voyant;
    };
    void EcrireLog(const std::string& texte, int16_t voyant) override { lignes.push_back({texte, voyant}); }
    void EffacerLog() override {
        lignes.clear();
        ++effacements;
    }

    std::vector<Ligne> lignes;
    int effacements = 0;
};

}  // namespace tarvel
