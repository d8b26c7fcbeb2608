#pragma once
// Reading a robot file that is to be set up or previewed: unlike the plain
// reader, which takes an absent file for a file without keys, a file that is
// not there is refused like a definition that breaks a rule.
#include <optional>
#include <string>

#include "base/SortieLog.h"
#include "robot/LireFichierRobot.h"

namespace tarvel {

// "Robot refusé (<file name>) : fichier introuvable".
std::string RefusFichierIntrouvable(const std::string& fichier);

// LireDefinitionAcceptee when `fichier` exists. Otherwise RefusFichierIntrouvable
// in red; nothing.
std::optional<DefinitionRobot> LireDefinitionExistante(const std::string& fichier, const Robot& precedent,
                                                       SortieLog& ihm);

}  // namespace tarvel
