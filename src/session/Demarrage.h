#pragma once
// What the start-up reads from the settings file.
#include <string>

#include "session/Etat.h"
#include "session/Ihm.h"

namespace tarvel {

// Full path of the current robot's definition file: the robot folder and the
// "Fichier" of section "Robot" & Robot_Act. A Robot_Act absent or without a
// number is robot 0, whose section does not exist, so the path is the robot
// folder itself. A Robot_Act beyond the int16 range is reported in the log and
// also read as robot 0.
std::string FichierRobotCourant(const Etat& etat, Ihm& ihm);

// The file the start-up sets up: FichierRobotCourant when that file exists.
// Otherwise "" and, unless the settings name no robot at all (a first start),
// a red line says why: a Robot_Act that names no robot's file, or the file
// that is not there.
std::string FichierRobotDemarrage(const Etat& etat, Ihm& ihm);

}  // namespace tarvel
