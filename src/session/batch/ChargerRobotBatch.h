#pragma once
// The robot of a batch run, set up as the window's start-up does, without
// meshes unless the collision control needs them: nothing is drawn.
#include <string>

#include "session/Etat.h"
#include "session/batch/ExecutionConsole.h"

namespace tarvel {

// Reads `fichierRobot` (a path, or a bare name of a file in the folder's
// Robot_def/), or when it is "" the current robot of the settings file of
// etat.DossierProgramme. False, with `erreur` in plain words, when a
// file is missing or the robot is refused (the console's log says why).
bool ChargerRobotBatch(Etat& etat, const std::string& fichierRobot, ExecutionConsole& console, std::string& erreur);

// The collision control switched on for the run: every element's mesh read
// (a missing file logged, its element then touching nothing), then the
// control built as the window builds it.
void ActiverCollisionsBatch(Etat& etat, ExecutionConsole& console);

}  // namespace tarvel
