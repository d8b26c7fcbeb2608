#pragma once
// What the robot chooser does with the settings file and the state, without
// its window: the list of robots, the robot clicked, the number kept.
#include <cstdint>
#include <string>
#include <vector>

#include "session/Etat.h"
#include "session/Ihm.h"

namespace tarvel {

// The "Nom" of sections Robot1 to Robot & NB_robot of the settings file, in
// order ("" for a section without a name). No file, no NB_robot or a count
// below 1 give no line; a count beyond the int16 range gives none either and
// is reported in red.
std::vector<std::string> ListeRobots(const std::string& fichierIni, Ihm& ihm);

// The robot of a line of the list: its number (from 1) and its file's full path.
struct RobotChoisi {
    int16_t numero = 0;
    std::string fichier;
};

// The click on line `ligne` (from 0): the robot of that line, whose file is
// read into `previsu` with the meshes of its main elements (lists i + 1 for
// element i), their progress going to the log; the current view, which the
// preview shares, takes the file's base view. Nothing else of the state
// changes: the current robot, its file, saved views, grid and workpiece
// colour stay until the chooser sets the new robot up. A missing or refused
// file leaves `previsu` and the view as they were and says why in the log.
RobotChoisi ChoisirRobot(Etat& etat, const std::string& fichierIni, int ligne, Robot& previsu, Ihm& ihm);

// "Robot_Act" = NumeroRobot, written only when a robot chosen in the list
// has been set up since the program started: otherwise the number read at
// start-up stays. False
// when the write failed; the file is then left whole.
bool EnregistrerRobotActif(const Etat& etat, const std::string& fichierIni);

}  // namespace tarvel
