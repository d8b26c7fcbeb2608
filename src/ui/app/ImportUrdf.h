#pragma once
// The menu item "Importer un robot URDF…": a URDF file chosen with the
// package folders and the robot's name, its tip chosen among the possible
// ones, the robot written into Robot_def/ and Tarvel.ini's list (asking
// before replacing a robot file).
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "base/SortieLog.h"
#include "session/Etat.h"
#include "session/chooser/ChoixRobot.h"

namespace tarvel {

struct ImportReussi {
    RobotChoisi robot;                 // to be set up as if chosen in the chooser
    std::vector<std::string> rapport;  // what was written and what the import changed
};

// Nothing when cancelled, or refused: the reason then goes to the log in red.
std::optional<ImportReussi> ImporterRobotUrdf(QWidget* parent, Etat& etat, SortieLog& log);

}  // namespace tarvel
