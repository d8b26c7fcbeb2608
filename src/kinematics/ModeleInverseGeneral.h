#pragma once
// Inverse kinematics of a robot of no known kind (Robot.Type 4, the kind of
// an imported robot): a numerical solver over the chain as CalculRepereOutil
// walks it, for any serial chain of rotary (degrees) and linear (model length
// units) axes, oblique Vecteur included.
#include "geometry/Vecteur.h"
#include "kinematics/Orientation.h"
#include "kinematics/ReponseModele.h"
#include "kinematics/ValeursAxes.h"
#include "robot/Robot.h"

namespace tarvel {

// Tolerances of a reached destination: far below what the position display
// and the program files write (about 1e-4), so a move ends where it was asked;
// Newton's steps converge quadratically near the answer, so they cost one or
// two steps more than looser ones.
inline constexpr double kTolerancePositionGenerale = 1e-6;     // model length units
inline constexpr double kToleranceOrientationGenerale = 1e-9;  // radians

// The axis values that bring the tool frame (the frame of element
// Element_Principaux, as CalculRepereOutil computes it) to the destination p
// (world coordinates, model length units) with the orientation
// R = Rz(C) Ry(B) Rx(A) (Orientation.h; with `direction`, A, B, C are the
// approach direction's components). The destination is read as the six-axis
// solver reads it: with N = NB_axe, the tool frame's axes are R's columns and
// its point is p + R (MatriceRepere (Pt - O(N)) + O(N)), which is p itself
// for a robot without a Matrice.
// The axes 1 to NB_axe of Type_axe 1 or 2 move, within Mini_axe..Maxi_axe;
// a computed axis (Type_axe 5) follows the axes its CalculAxe names; a
// synchronised axis keeps its value (p is shifted in place by what it
// carries, as every solver does, and the destination stays where it was
// asked). Damped least squares from the current values, then from a few
// fixed starts (Valeur_Base, the middle of the limits, spread values) before
// giving up. With fewer than six moving axes, or axes that cannot turn the
// tool every way, the point comes first and the orientation is brought as
// near as the remaining freedom allows.
// Reached: resultat holds entries 1 to NB_axe (the held axes at their
// current value), 0 elsewhere, each within Mini_axe..Maxi_axe as the joint
// move requires; an answer whose computed axis leaves its limits is passed
// over for the next start. Otherwise refused with PointInaccessible and
// resultat left as it was. Allocates nothing.
// With seven moving axes and a full orientation, the many answers of a pose
// form curves (the arm's self-motion); the answer reached slides along its
// curve to the nearest point to the current values, each axis counted by its
// share of its range, unless that crowds a limit: within a tenth of its range
// of a limit an axis adds a cost rising to that of a whole range's move.
ReponseModele ModeleInverseGeneral(const Robot& robot, Vecteur& p, const OrientationCible& orientation,
                                   ValeursAxes& resultat);

}  // namespace tarvel
