#pragma once
// A jack: element j is its cylinder, element j + 1 its rod, and the element
// named by the cylinder's Equivalence_Axe the axis whose turn drives it.
#include "robot/Robot.h"

namespace tarvel {

struct ValeursVerin {
    double verin = 0;  // degrees for element j
    double tige = 0;   // degrees for element j + 1
};

// The values of the jack j when its driving axis stands at d degrees: the
// cylinder turns so that it keeps pointing at the rod's attachment point, and
// the rod, carried by the link that turned by d, turns by the cylinder's value
// minus d so that it stays in line. Both are 0 at d = 0. Points are taken in
// the common frame of the elements' origins, projected along the axes'
// vecteur. Throws ErreurTarvel (9) when j, j + 1 or the driving axis is not an
// element of the robot; nothing is changed.
ValeursVerin CalculVerin(const Robot& robot, int j, double d);

}  // namespace tarvel
