#pragma once
// The destination panel's commands: go to a Cartesian destination, and the
// one-move-deep undo (redo is the same command).
#include <array>
#include <string>

#include "kinematics/ConfigurationBras.h"
#include "session/Etat.h"
#include "session/Ihm.h"

namespace tarvel {

// The texts of the boxes X, Y, Z, A, B, C (each read leniently) and the two
// configuration check boxes.
struct SaisieDestination {
    std::array<std::string, 6> textes;
    ConfigurationBras configuration;
};

// Solves and logs what the solver's answer calls for (SignalerReponse), moves,
// then logs "Position atteinte :" with the point as the solver left it.
// Without a robot, "Vous devez charger un Robot" in red. Returns true when
// the move was played.
bool AllerDestination(Etat& etat, Ihm& ihm, const SaisieDestination& saisie);

// Back to the start of the last move; pressed again, forth to its target.
bool AnnulerDeplacement(Etat& etat, Ihm& ihm);

// The user frame from the boxes: Mat(3c + r) is M[r][c]; values as typed.
void LireMatrice(Robot& robot, const std::array<std::string, 9>& mat);
void LirePoint(Robot& robot, const std::array<std::string, 3>& pt);

}  // namespace tarvel
