#pragma once
// The chooser's preview of a robot: its main elements placed one after the
// other at the values read from its file, over a fixed floor grid, seen from
// the standard camera with the rotations of the view, scaled and centred so
// that the whole robot shows (CadragePrevisu).
// Computed axes, associated elements and jacks are left out. Plain OpenGL 1.1
// + GLU into the current context, which holds the elements' lists.
#include "robot/Robot.h"

namespace tarvel {

// Compiles the lists of elements 0 to Element_Principaux in filled facets.
void CompilerListesPrevisu(const Robot& robot);

// One frame on a surface of this size in pixels; leaves the model-view
// matrix at the identity.
void PrevisuRobot(const Robot& robot, const Vue& vue, int largeur, int hauteur);

}  // namespace tarvel
