#pragma once
// What the robot chooser does with the settings file and the state, without
// its window: the list of robots, the robot clicked, the number kept.
#include <string>
#include <vector>

#include "app/Etat.h"
#include "app/Ihm.h"

namespace tarvel {

// The "Nom" of sections Robot1 to Robot & NB_robot of the settings file, in
// order ("" for a section without a name). No file, no NB_robot or a count
// below 1 give no line; a count beyond the int16 range gives none either and
// is reported in red.
std::vector<std::string> ListeRobots(const std::string& fichierIni, Ihm& ihm);

// The click on line `ligne` (from 0): NumeroRobot and FichierRobot name that
// robot, the current view takes its file's base view, and the file is read
// into `previsu` with the meshes of its main elements (lists i + 1 for
// element i), whose progress goes to the log. Like every robot file read it
// also sets the base view, the grid and the workpiece colour of the state. A
// file that is refused leaves `previsu` as it was.
void ChoisirRobot(Etat& etat, const std::string& fichierIni, int ligne, Robot& previsu, Ihm& ihm);

// "Robot_Act" = NumeroRobot, written only when a robot has been clicked since
// the program started: otherwise the number read at start-up stays. False
// when the write failed; the file is then left whole.
bool EnregistrerRobotActif(const Etat& etat, const std::string& fichierIni);

}  // namespace tarvel
