#pragma once
// Inverse kinematics of robot kind 3, the arm with a compensated end link:
// with N = NB_axe (6 or 7), element N - 5 turns about z (base), N - 4 and
// N - 3 in the arm's vertical plane (shoulder, elbow), N - 2 always takes
// minus shoulder plus elbow so that the end link keeps its attitude, and N is
// the tool's turn about the vertical. Element 5 is the end link, its Origine
// the reach from the compensated joint to the head; element N's Origine.z the
// head's drop to the tool point. With every axis at 0 the upper arm points up
// and the forearm forward. The formulas hold when the base axis stands on the
// world's z axis (elements 0 to N - 5 without x or y), the end link has no z
// offset and element N's Origine is straight below the head. One
// configuration only: the elbow above the line from the shoulder to the wrist.
#include "geometry/Vecteur.h"
#include "kinematics/ReponseModele.h"
#include "kinematics/ValeursAxes.h"
#include "robot/Robot.h"

namespace tarvel {

// The base, shoulder, elbow and compensation values (entries N - 5 to N - 2
// of R) that bring the head to w (world coordinates, model length units). The
// end link's reach is taken along the arm in its own plane, so a wrist behind
// the base axis is solved there. Element n (always 5) is the end link; the y
// offsets of elements 0 to n are the arm's lateral offset. Other entries are
// left as they are. False when w is out of reach, nearer the base axis than
// the lateral offset, on the base axis with a lateral offset, or the robot
// has no such arm.
bool ResoudreBrasCompense(const Robot& robot, const Vecteur& w, ValeursAxes& R, int n);

// The axis values that bring the tool point to p (world coordinates, model
// length units; Robot.Pt is added, MatriceRepere unused) with the tool turned
// C degrees about the vertical. A synchronised axis shifts p in place.
// Reachable: resultat gets all eight entries (N - 1 and the unused ones 0),
// rotary values brought inside their limits by whole turns where one fits.
// Out of reach, or no such arm: refused with PointInaccessible. A SynchroAxe
// naming no element: refused with SynchroAxeSansElement. On refusal resultat
// is left as it was.
ReponseModele ModeleInverseType3(const Robot& robot, Vecteur& p, double C, ValeursAxes& resultat);

}  // namespace tarvel
