#pragma once
// How the drawing places one element, by its Type_axe, in the frame that the
// elements drawn before it left. The view composes these with its matrix.
#include "kinematics/Repere.h"
#include "robot/Robot.h"

namespace tarvel {

struct PlacementDessin {
    Repere pendant;  // where the element's own mesh is drawn
    Repere apres;    // what stays for the elements drawn after it
};

// O = Origine, V = vecteur, v = Valeur (degrees or length units); Rot(v, V)
// turns about V normalised, and about a zero V not at all.
//   0: T(O), stays.          1 and 5: T(O) Rot(v, V), stays.
//   2: T(O) T(v V), stays.   3: T(O) T(v V), only T(O) stays.
//   4: T(O) Rot(v, V), nothing stays.   other types: nothing at all.
// Never fails.
PlacementDessin PlacerElementDessin(const Element& e);

// The same with v in place of the element's Valeur.
PlacementDessin PlacerElementDessin(const Element& e, double valeur);

}  // namespace tarvel
