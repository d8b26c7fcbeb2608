#pragma once
// The cell each robot of the settings file remembers: key Cellule of its
// [RobotN] section in Tarvel.ini, the first section whose Fichier names the
// robot's file. The path is relative to the folder of Tarvel.ini, or absolute.
#include <string>

#include "session/Etat.h"

namespace tarvel {

// The current robot's cell file as a full path; "" when no section names the
// robot or its key is empty or absent.
std::string CelluleRetenue(const Etat& etat);

// Writes etat.FichierCellule ("" for none) as the current robot's cell.
// False when no section names the robot or the file could not be written.
bool RetenirCellule(const Etat& etat);

}  // namespace tarvel
