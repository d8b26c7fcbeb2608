#pragma once
// Reading a robot file that is to be set up or previewed: unlike the plain
// reader, which takes an absent file for a file without keys, a file that is
// not there is refused like a definition that breaks a rule.
#include <string>

#include "app/Etat.h"
#include "app/Ihm.h"
#include "robot/Robot.h"

namespace tarvel {

// "Robot refusé (<file name>) : fichier introuvable".
std::string RefusFichierIntrouvable(const std::string& fichier);

// LireFichierRobot when `fichier` exists. Otherwise RefusFichierIntrouvable
// in red, nothing changes, false.
bool LireRobotExistant(const std::string& fichier, Robot& robot, Etat& etat, Ihm& ihm);

}  // namespace tarvel
