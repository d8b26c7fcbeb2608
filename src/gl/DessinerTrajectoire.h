#pragma once
// The tool's path of the last run or check in the 3D view: a polyline through
// its steps and a small cross where each line's move ended, in the world
// frame the robot is drawn in.
#include "session/Trajectoire.h"

namespace tarvel {

void DessinerTrajectoire(const Trajectoire& trajectoire);

}  // namespace tarvel
