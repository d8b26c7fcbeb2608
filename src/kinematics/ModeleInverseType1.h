#pragma once
// Inverse kinematics of robot kind 1: a planar two-link arm turning about
// vertical axes, one vertical linear axis placed first or third in the chain
// (Robot.PositionLineaire = 1 or 3), and a last rotary axis about the vertical
// for the tool.
//   PositionLineaire 3: base point O(1), links O(2) and O(3), rotary entries
//   1 and 2, linear entry 3. PositionLineaire 1: base point O(1) + O(2), links
//   O(3) and O(4), linear entry 1, rotary entries 2 and 3. Tool entry 4.
// Link lengths and the base point are taken in the x-y plane.
#include "geometry/Vecteur.h"
#include "kinematics/ConfigurationBras.h"
#include "kinematics/ReponseModele.h"
#include "kinematics/ValeursAxes.h"
#include "robot/Robot.h"

namespace tarvel {

// The two rotary values, in entries 1 and 2 of Sa and Sb, that bring the
// planar arm over w (robot coordinates, model length units; z ignored). Sa
// turns the second link counter-clockwise seen from above (its value is the
// bend acos D, 0 to 180), Sb clockwise (minus that). Other entries are left
// as they are. False, Sa and Sb unchanged, when w is out of reach, a link has
// zero length, PositionLineaire is neither 1 nor 3 or elements 1 to 4 are
// missing.
bool ResoudrePlan(const Robot& robot, const Vecteur& w, ValeursAxes& Sa, ValeursAxes& Sb);

// The axis values that bring the tool point to p (in the robot's frame
// MatriceRepere, Pt: the arm solves MatriceRepere (p + Pt); model length
// units) with the tool turned C degrees about the vertical. positionGauche
// chooses the clockwise bend; positionHaute does not apply. A synchronised
// axis shifts p in place.
// Reachable: entries 1 to 4 of resultat are written (the linear entry is p.z
// less the heights of elements 1 to 4), rotary values brought inside their
// limits by whole turns where one fits. Out of reach, or PositionLineaire
// neither 1 nor 3: refused with PointInaccessible. A robot the formulas cannot
// use: refused with SynchroAxeSansElement (a SynchroAxe naming no element),
// ElementsManquants (elements 1 to 4 missing) or BrasDeLongueurNulle (a zero
// link). On refusal resultat is left as it was.
ReponseModele ModeleInverseType1(const Robot& robot, Vecteur& p, double C, ConfigurationBras configuration,
                                 ValeursAxes& resultat);

}  // namespace tarvel
