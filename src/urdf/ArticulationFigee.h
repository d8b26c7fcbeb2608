#pragma once
// Where a movable joint that no element moves is left, and the frame its
// child link then stands in.
#include <urdf_model/model.h>

#include <set>
#include <string>

#include "kinematics/Repere.h"

namespace tarvel {

// Its value in radians or metres: zero when its limits allow it, else the
// nearest limit. A joint that imitates another follows it: the imitated joint
// at its own such value when it is in `figees`, at zero otherwise (an axis or
// a jaw, whose elements are expressed at zero).
double ValeurFigee(const urdf::ModelInterface& modele, const urdf::Joint& j, const std::set<std::string>& figees);

// The joint's own motion at that value, in millimetres: a turn about its axis
// or a slide along it, in the frame of its origin.
Repere MouvementArticulation(const urdf::Joint& j, double valeur);

}  // namespace tarvel
