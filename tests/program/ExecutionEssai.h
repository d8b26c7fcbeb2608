/*
 * Builds a sample Etat from a robot file in the data folder, with the robot loaded and its tool
 * frame computed, and runs program texts on it through ExecuterProgramme, with an IhmEnregistreur
 * standing in for the window. SourceTexte serves the text's lines by number and records the colour
 * each line is painted in. Passe keeps the state, the recorder and the current source together, so
 * a test can run several texts in a row on the same robot and then read the log lines. Egal and
 * Axes compare the results.
 */
#pragma once
// What the runner tests share: a sample robot set up as the window does
// (without meshes), and a program text that records the colours painted.
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "IhmEnregistreur.h"
#include "kinematics/Chaine.h"
#include "session/LectureRobot.h"
#include "session/program/Execution.h"
#include "session/program/FichierProgramme.h"

namespace tarvel::essai {

inline Etat EtatExemple(const std::string& fichier) {
    Etat etat;
    etat.DossierProgramme = TARVEL_DONNEES;
    etat.FichierRobot = etat.DossierRobots() + fichier;
    IhmEnregistreur ihm;
    // ADD_FAILURE marks the test failed but lets it go on, so the state is still returned and
    // flagged as loaded.
    if (!LireFichierRobot(etat.FichierRobot, etat.robot, etat, ihm)) ADD_FAILURE() << fichier << " refused";
    etat.RobotCharge = true;
    // The tool frame is computed from the robot just read, so this must come after the read.
    etat.repereOutil = CalculRepereOutil(etat.robot);
    return etat;
}

class SourceTexte : public SourceProgramme {
public:
    // Lines are split first, so couleurs can take their count: one -1 for each line.
    explicit SourceTexte(const std::string& texte) : lignes(DecouperLignes(texte)), couleurs(lignes.size(), -1) {}

    std::optional<std::string> Ligne(int numero) override {
        // Any number past the last line gives nullopt; a negative number becomes a huge size_t and
        // gives nullopt too.
        if (static_cast<std::size_t>(numero) >= lignes.size()) return std::nullopt;
        return lignes[static_cast<std::size_t>(numero)];
    }
    // Indexes without a check, so numero must be the number of a line that Ligne served.
    void Peindre(int numero, int32_t couleur) override { couleurs[static_cast<std::size_t>(numero)] = couleur; }

    std::vector<std::string> lignes;
    std::vector<int32_t> couleurs;  // -1: not painted
};

// A run of a program text on a sample robot, the recorder as its window.
struct Passe {
    explicit Passe(const std::string& robot) : etat(EtatExemple(robot)) {}
    FinExecution Executer(const std::string& texte) {
        // Each run replaces the source, so the colours of an earlier run are dropped, while etat
        // and the log carry over.
        source = std::make_unique<SourceTexte>(texte);
        return ExecuterProgramme(etat, ihm, *source);
    }
    std::vector<std::string> Journal() const {
        std::vector<std::string> lignes;
        // Only each recorded line's text is kept.
        for (const auto& l : ihm.lignes) lignes.push_back(l.texte);
        return lignes;
    }
    Etat etat;
    IhmEnregistreur ihm;
    std::unique_ptr<SourceTexte> source;
};

inline bool Egal(double a, double b, double eps = 1e-9) {
    // The tolerance is absolute, 1e-9 by default, whatever the size of the values.
    return std::fabs(a - b) <= eps;
}

inline bool Egal(const Vecteur& a, const Vecteur& b, double eps = 1e-9) {
    return Egal(a.x, b.x, eps) && Egal(a.y, b.y, eps) && Egal(a.z, b.z, eps);
}

inline std::vector<double> Axes(const Etat& etat) {
    std::vector<double> v;
    // Axes are numbered from 1 to NB_axe, so v[0] holds axis 1.
    for (int k = 1; k <= etat.robot.NB_axe; ++k) v.push_back(etat.robot.Elt(k).Valeur);
    return v;
}

}  // namespace tarvel::essai
