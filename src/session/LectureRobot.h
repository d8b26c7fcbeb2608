#pragma once
// A robot file read into the state: the robot record, and the base and current
// view, grid and workpiece colour the file gives.
#include <string>

#include "base/SortieLog.h"
#include "robot/Robot.h"
#include "session/Etat.h"

namespace tarvel {

// Reads, then checks. Accepted: `robot` is replaced and the state's base and
// current view, grid and workpiece colour are set; true. Refused: one red log
// line names the file and the rule broken, nothing changes, false.
bool LireFichierRobot(const std::string& fichier, Robot& robot, Etat& etat, SortieLog& ihm);

// LireFichierRobot when `fichier` exists. Otherwise "Robot refusé (<file
// name>) : fichier introuvable" in red, nothing changes, false.
bool LireRobotExistant(const std::string& fichier, Robot& robot, Etat& etat, SortieLog& ihm);

}  // namespace tarvel
