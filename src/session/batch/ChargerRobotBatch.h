#pragma once
// The robot of a batch run, set up by the session's loader as the window sets
// it up, without meshes unless the collision control needs them: nothing is
// drawn, with the cell the run names, if any. Then the workpiece it names.
#include <string>

#include "session/Etat.h"
#include "session/batch/ExecutionConsole.h"

namespace tarvel {

// Reads `fichierRobot` (a path, or a bare name of a file in the folder's
// Robot_def/), or when it is "" the current robot of the settings file of
// etat.DossierProgramme. With etat.collisions.actif set, every element's mesh
// is read (a missing file logged, its element then touching nothing) and the
// control is built as the window builds it. The cell of `fichierCellule` (a
// path, or a bare name of a file in the folder's Cellules/), when not "", is
// set up around the robot; the settings file's cell is never read. False,
// with `erreur` in plain words, when a file is missing or the robot or the
// cell is refused (the console's log says why): a run would not check what it
// was asked to.
bool ChargerRobotBatch(Etat& etat, const std::string& fichierRobot, const std::string& fichierCellule,
                       ExecutionConsole& console, std::string& erreur);

// The workpiece of `fichier` (a path, or a bare name of a file in the folder's
// Pieces/) at the robot's Position_Piece, free of the gripper, as the window's
// "&Charger Piece" puts it, its lines added to the log. False, with `erreur`
// in plain words, when the file is missing, does not read whole or holds no
// facet: a run would not check what it was asked to.
bool ChargerPieceBatch(Etat& etat, const std::string& fichier, SortieLog& log, std::string& erreur);

}  // namespace tarvel
