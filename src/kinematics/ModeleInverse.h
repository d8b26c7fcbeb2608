#pragma once
// The inverse kinematics of the robot's kind, for the destination panel and
// the program runner.
#include "base/SortieLog.h"
#include "kinematics/ValeursAxes.h"
#include "robot/Robot.h"

namespace tarvel {

enum class Resolution {
    Atteinte,    // resultat holds the axis values
    Refusee,     // out of reach or impossible; the solver has logged why
    SansModele,  // a kind other than 1, 2 or 3: nothing done, nothing logged
};

// Kind 1 takes the point and C, kind 2 the point and A, B, C (a direction
// vector when `direction` is set) with both configuration flags, kind 3 the
// point and C. A synchronised axis shifts p in place.
Resolution ResoudreDestination(const Robot& robot, Vecteur& p, double A, double B, double C, bool direction,
                               bool positionHaute, bool positionGauche, ValeursAxes& resultat, SortieLog& ihm);

}  // namespace tarvel
