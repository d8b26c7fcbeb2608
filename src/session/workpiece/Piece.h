#pragma once
// The workpiece: one part read from an STL file, placed where the robot file
// says, drawn in its own colour with display list 98. These functions change
// the state only; the caller compiles the list and redraws.
#include <string>

#include "base/SortieLog.h"
#include "geometry/Vecteur.h"
#include "session/Etat.h"
#include "session/Ihm.h"

namespace tarvel {

// Clears the log and reads the file into etat.Piece (LireSTL's lines go to
// the log), placed by `position` (world coordinates) and turned `angle`
// degrees about the base element's Vecteur, or about z when that vector is
// zero or the robot has no element; then builds its facet boxes. A missing
// file leaves an empty mesh, which is not drawn, and boxes of zero size at
// the origin. The collision control, when on, takes the new mesh.
void ChargerPiece(Etat& etat, const std::string& chemin, double angle, const Vecteur& position, Ihm& ihm);

// "&Charger Piece" once a file is chosen: the workpiece is orange again, at
// the robot's Position_Piece, free of the gripper.
void NouvellePiece(Etat& etat, const std::string& chemin, Ihm& ihm);

// NouvellePiece without clearing the log first, for a run without a window
// whose log tells the robot's set-up too.
void PoserNouvellePiece(Etat& etat, const std::string& chemin, SortieLog& log);

// "Decharger Piece": clears the log, empties the mesh and the boxes; the
// gripper state, the colour and the rotation axis stay for the next load.
void DechargerPiece(Etat& etat, Ihm& ihm);

// The workpiece colour packed as R + 256 G + 65536 B. Kept until the next load.
void ColorerPiece(Etat& etat, int32_t couleur);

// The colour given to every workpiece when it is loaded.
inline constexpr int32_t kCouleurPieceChargee = 33023;  // orange: R 255, G 128, B 0

}  // namespace tarvel
