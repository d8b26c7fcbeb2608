#pragma once
// The other way round from the solvers: the destination (point and angles)
// that a solver of the robot's kind reads for a given tool frame.
#include "geometry/Vecteur.h"
#include "kinematics/Repere.h"
#include "robot/Robot.h"

namespace tarvel {

struct DestinationOutil {
    Vecteur p;
    double A = 0, B = 0, C = 0;
};

// What each solver takes for the tool frame o: kind 1 solves
// MatriceRepere (p + Pt), kinds 2 and 4 take the tool offset MatriceRepere
// (Pt - O(N)) in the tool's frame, kind 3 solves p + Pt. Kinds 1 and 3 read
// C alone: A and B are 0.
DestinationOutil DestinationDuRepere(const Robot& r, const Repere& o);

}  // namespace tarvel
