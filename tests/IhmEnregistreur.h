#pragma once
// Records what the core asks of the window, for tests.
#include <functional>
#include <string>
#include <vector>

#include "session/Ihm.h"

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
    void Voyant(int16_t voyant, bool visible) override {
        if (voyant >= 0 && voyant < 3) voyants[voyant] = visible;
    }
    // Each frame takes `dureeImage` of the test's clock; the test's
    // `aChaqueImage` sees it drawn.
    void Redessiner() override {
        ++images;
        if (aChaqueImage) aChaqueImage();
        horloge += dureeImage;
    }
    void AfficherRepereOutil(const RepereOutil& repere) override { repereAffiche = repere; }
    void EcrireAxe(int axe, const std::string& texte) override {
        if (axe >= 1 && axe <= 7) axes[axe] = texte;
    }
    ConfigurationBras Configuration() override { return configuration; }
    void SurbrillanceReprise(bool visible) override { surbrillanceReprise = visible; }
    void PointeurSurReprise() override { ++pointeurs; }
    // What the user does while a PAUSE waits: the test's `evenements`.
    void TraiterEvenements() override {
        ++attentes;
        if (evenements) evenements();
    }
    // What the user does while a move of a run plays: the test's `pendantMouvement`.
    void LaisserPasserEvenements() override {
        ++passages;
        if (pendantMouvement) pendantMouvement();
    }
    void ActiviteChangee(Activite activite) override { activites.push_back(activite); }
    // A clock of the test's own: it moves only by the frames drawn and the waits.
    double Horloge() override { return horloge; }
    void Patienter(double secondes) override {
        ++patiences;
        horloge += secondes;
    }

    std::vector<Ligne> lignes;
    int effacements = 0;
    struct Message {
        std::string titre, texte;
    };
    std::vector<Message> messages;
    bool voyants[3] = {true, false, false};
    int images = 0;
    RepereOutil repereAffiche{};
    std::string axes[8];
    ConfigurationBras configuration;
    bool surbrillanceReprise = false;
    int pointeurs = 0;
    int attentes = 0;
    std::function<void()> evenements;
    int passages = 0;
    std::function<void()> pendantMouvement;
    std::vector<Activite> activites;
    std::function<void()> aChaqueImage;
    double horloge = 0;
    double dureeImage = 0;
    int patiences = 0;
};

}  // namespace tarvel
