#pragma once
// Where the chooser's preview puts its camera so that the whole robot shows:
// the view's turns are kept, and the scale and the point looked at are
// chosen from the robot's main elements at their file's values, as the
// preview draws them. The camera is the standard one: from (20, 0, 0)
// towards the origin, z up, 10 degrees of field in height.
#include <vector>

#include "geometry/Vecteur.h"
#include "robot/Robot.h"

namespace tarvel {

struct CadragePrevisu {
    double zoom = 0;
    Vecteur centre;  // the robot's point shown at the centre of the field
};

// Every vertex of the main elements in the robot's base frame, placed one
// element after the other as the preview draws them (an element without a
// mesh is skipped with its placement).
std::vector<Vecteur> PointsPrevisu(const Robot& robot);

// A point turned by the view's turns, in the order the drawing applies them
// (zm about z first, then ym about x, then xm about y).
Vecteur TournerVue(const Vue& vue, const Vecteur& p);

// The scale and centre that put every point of the robot inside the field of
// a surface `largeurSurHauteur` times as wide as it is high, with a margin.
// A robot without points keeps the view's zoom and the origin.
CadragePrevisu CadrerPrevisu(const Robot& robot, const Vue& vue, double largeurSurHauteur);

}  // namespace tarvel
