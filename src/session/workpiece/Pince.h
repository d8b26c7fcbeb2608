#pragma once
// The gripper: its two jaws (elements 7 and 8, always at the same opening)
// and the taking and releasing of the workpiece. While held, the workpiece's
// Origine is given in the tool frame and the drawing places it at the end of
// the robot's walk, so it follows every move.
#include <string_view>

#include "session/Etat.h"

namespace tarvel {

// Both jaws take the opening written in `texte` (strict conversion), with no
// limit test and without recomputing the tool frame; the values that follow
// them are brought up to date. Nothing changes, and the result is false, when
// no robot is set up, when the robot has no element 8, or when the text is
// not a number (or one beyond the double range).
bool OuvrirPince(Etat& etat, std::string_view texte);

// Takes the workpiece (its origin 50 along the tool's z axis) or releases it
// where the gripper holds it (tool point + 50 Vz, in the world, in the world's
// orientation). Needs neither a robot nor a workpiece.
void PrendreOuPoserPiece(Etat& etat);

// The caption of the take / release button: the next action, UTF-8.
const char* LegendeCommandLock(bool pieceSaisie);

}  // namespace tarvel
