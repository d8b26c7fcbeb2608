#pragma once
// The joint move every movement goes through: all axes from PositionDepart to
// PositionCible in equal steps, the tool frame recomputed and the view redrawn
// at each step, the exact targets set at the end.
#include <span>

#include "kinematics/ProfilMouvement.h"
#include "kinematics/ValeursAxes.h"
#include "session/Etat.h"
#include "session/Ihm.h"

namespace tarvel {

// The minimum number of steps: VitesseSimulation for DeplacerAxes, 4 for the
// short variant of MOVESV and MOVESA.
enum class Allure { Normale, Courte };

// Refuses the whole move, with one red log line naming the first axis whose
// target is outside its limits (inclusive; a NaN is outside) or a travel too
// long to count, and changes nothing; returns false. Otherwise plays it:
// NbPas + 1 frames, the tool frame and the jog boxes shown, the green light
// on; returns true. With the collision control on, a step that brings a pair
// into contact ends the move there: logged in red, drawn, shown in the boxes,
// no green light; returns false. During a run's move the window's pending
// events run after each step, and a stop request (Arret) raised there ends
// the move at that step, shown in the boxes, without a log line; returns false.
bool DeplacerAxes(Etat& etat, Ihm& ihm, Allure allure = Allure::Normale);

// A move through poses already solved and checked (a straight line's steps),
// from the current values, PositionDepart, to the last pose, PositionCible,
// timed by `profil`: played step by step as DeplacerAxes plays its own, the
// collision control, the trajectory, the drawing and a stop request alike.
bool DeplacerPoses(Etat& etat, Ihm& ihm, std::span<const ValeursAxes> poses, const ProfilMouvement& profil);

// The number of steps of the move from PositionDepart to PositionCible: one
// per 2 units of the largest travel of the three main axes (ties to even),
// never fewer than the minimum; -1 when it passes the 16-bit count.
int NombrePas(const Etat& etat, Allure allure);

}  // namespace tarvel
