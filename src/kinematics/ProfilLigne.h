#pragma once
// How long a straight line takes: a trapezoid along the segment at the tool's
// speed and acceleration, stretched in time where an axis could not follow.
#include <span>

#include "kinematics/ProfilMouvement.h"
#include "kinematics/ValeursAxes.h"
#include "robot/Robot.h"

namespace tarvel {

struct ProfilLigneDroite {
    ProfilMouvement profil;
    int axeLimitant = 0;  // the axis that stretched it, 0 when none did
};

// The line of `longueur` from `depart` through `poses` (its steps, the last
// its end): the trapezoid of the tool's Vitesse_lineaire at `pourcent` % and
// its Acceleration_lineaire, or with no travel (a pure turn) the joint
// profile from depart to the last step; then every time stretched by the
// smallest factor that keeps each axis, between any two steps, within its
// Vitesse_axe at `pourcent` %. A computed axis sets no limit.
ProfilLigneDroite ProfilLigne(const Robot& robot, const ValeursAxes& depart, std::span<const ValeursAxes> poses,
                              double longueur, double pourcent);

}  // namespace tarvel
