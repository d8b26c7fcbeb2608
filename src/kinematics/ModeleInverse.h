#pragma once
// The inverse kinematics of the robot's kind, for the destination panel and
// the program runner.
#include "kinematics/ConfigurationBras.h"
#include "kinematics/Orientation.h"
#include "kinematics/ReponseModele.h"
#include "kinematics/ValeursAxes.h"
#include "robot/Robot.h"

namespace tarvel {

// Kind 1 takes the point, C and positionGauche, kind 2 the point, the whole
// orientation and both configuration flags, kind 3 the point and C, kind 4
// (any serial chain, solved numerically) the point and the whole orientation.
// A synchronised axis shifts p in place. Reached: resultat holds the axis
// values. Any other kind answers SansModele and changes nothing.
ReponseModele ResoudreDestination(const Robot& robot, Vecteur& p, const OrientationCible& orientation,
                                  ConfigurationBras configuration, ValeursAxes& resultat);

}  // namespace tarvel
