#pragma once
// One frame of the scene: grid, tool-frame vectors, the cell's objects, the
// robot's elements and the workpiece, loose or held by the gripper. Every
// placement of the robot comes from the walk the collision control places its
// objects with (PlacementsMonde), and each object's from RepereObjet, so what
// is drawn is exactly where it is checked. Plain OpenGL 1.1 + GLU into the
// current context; the caller shows the frame.
#include "kinematics/PlacementsMonde.h"
#include "session/Etat.h"

namespace tarvel {

// The camera presets of the "Vue" frame.
enum class Camera { Standard = 0, Pince = 1, Dessus = 2, Dessous = 3 };

struct OptionsScene {
    Camera camera = Camera::Standard;
    bool grille = true;
    bool vecteurs = false;
    int largeur = 1, hauteur = 1;  // of the surface, in pixels
    bool trajectoire = false;      // the tool's path of the last run or check
};

// The values of computed axes, associated elements and jacks are worked out
// from the axes as the control works them out, on the side: the robot is only
// read. An element index outside the elements is skipped; the frame is always
// finished and the model-view matrix left at the identity. The objects last
// found in contact by the collision control are drawn in red. `placements`
// is the walk's storage, kept by the caller so that a frame allocates nothing
// once it has the robot's size.
void Dessiner_Scene(const Etat& etat, const OptionsScene& options, PlacementsRobot& placements);

// The chooser's preview, which shows the main chain alone: places the element
// by its Type_axe in the current matrix and calls its list; an empty mesh is
// skipped with its placement.
void Dessiner_Element(const Element& element);

}  // namespace tarvel
