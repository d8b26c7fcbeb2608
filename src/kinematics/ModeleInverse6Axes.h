#pragma once
// Inverse kinematics of the six-axis articulated arm (Robot.Type 2), closed
// form: the first three axes from the wrist centre by the law of cosines, the
// last three from the wrist frame. With N = NB_axe (6 or 7) the arm is
// elements N - 5 (base, about z), N - 4 (shoulder, about y), N - 3 (elbow,
// about y), N - 2 (first wrist axis, about x), N - 1 (second wrist axis, about
// y) and N (tool roll, about x, its Origine the offset from the wrist centre to
// the tool point). The formulas hold for arms that, with every axis at 0, have
// the upper arm up along +z and the forearm forward along +x, whose base axis
// stands on the world's z axis (elements before N - 5 and element N - 5's
// Origine without x or y), whose lateral offsets lie in the y of elements
// N - 4 to N - 2 only, and whose tool offset O(N) lies along x.
#include "geometry/Vecteur.h"
#include "kinematics/ConfigurationBras.h"
#include "kinematics/Orientation.h"
#include "kinematics/ReponseModele.h"
#include "kinematics/ValeursAxes.h"
#include "robot/Robot.h"

namespace tarvel {

// The base, shoulder and elbow values that bring the wrist centre to W (world
// coordinates, less what the synchronised axis carries, model length units).
// S1 gets the configuration with the elbow below the line from the shoulder to
// the wrist centre, S2 the one above; entry 1 first takes the current value of
// axis 1 (kept when the base is element 2); the other entries are left as
// they are. With a lateral offset (y components of the arm's origins) W is
// moved into the arm's plane. With derriere the arm reaches W behind its base
// axis: the base half a turn round from W's direction (the lateral offset's
// angle taken the other way) and the arm leaning back; S1 and S2 keep the
// same elbow bends. False when W is out of reach, nearer the base axis than
// the lateral offset, on the base axis with a lateral offset, or the robot
// has no such arm; S1 and S2 then hold what was computed so far.
bool ResoudreBras(const Robot& robot, Vecteur& W, ValeursAxes& S2, ValeursAxes& S1, bool derriere = false);

// The axis values that bring the tool point to p (world coordinates, model
// length units) with the orientation asked (degrees, Orientation.h; with
// `direction`, the components of the approach direction wanted). Robot.Pt and
// MatriceRepere act in the tool's own frame: the wrist centre is
// p + R MatriceRepere (Pt - O(N)). positionHaute chooses the elbow below the
// shoulder-wrist line, positionGauche the wrist turned by a half turn. A
// synchronised axis shifts p in place (DecalerSynchroAxe); one naming no
// element is ignored.
// The arm reaches forward from its base axis; when that answer is out of reach
// or leaves an axis outside its limits, the answer with the arm reaching back
// (ResoudreBras with derriere) is taken instead if it keeps every axis of the
// arm within its limits, and the answer says so (`arriere`).
// With the second wrist axis (N - 1) within 1e-9 degree of 0, the first
// wrist axis (N - 2) keeps its current value and the tool roll (N) takes the
// rest of their sum, by the whole turn nearest its current value, when that
// fits its limits.
// Reachable: resultat gets entries N - 5 to N, entry 1 the current value of
// axis 1, 0 elsewhere, rotary values brought inside their limits by whole
// turns where one fits. Out of reach, or no such arm: refused with
// PointInaccessible, resultat left as it was.
ReponseModele ModeleInverse6Axes(const Robot& robot, Vecteur& p, const OrientationCible& orientation,
                                 ConfigurationBras configuration, ValeursAxes& resultat);

}  // namespace tarvel
