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
    void MessageErreur(const std::string& titre, const std::string& texte) override {
        messages.push_back({titre, texte});
    }

    std::vector<Ligne> lignes;
    int effacements = 0;
    struct Message {
        std::string titre, texte;
    };
    std::vector<Message> messages;
};

}  // namespace tarvel
