#pragma once
// Init_robot: makes a definition file the current robot and sets the main
// window's controls up for it.
#include <functional>
#include <string>

#include "session/Etat.h"
#include "session/Ihm.h"

namespace tarvel {

class PanneauJog;
class PanneauDestination;
class PanneauPince;
class PanneauTransformation;
class VueGL;

struct CommandesRobot {
    PanneauJog& jog;
    PanneauDestination& destination;
    PanneauPince& pince;
    PanneauTransformation& transformation;
    VueGL& vue;
};

// A missing file or a definition that breaks a rule is refused with its log
// line before anything changes: the previous robot stays set up, FichierRobot
// with it, and the result is false. Otherwise FichierRobot names `fichier`,
// the previous robot's tool path is cleared, the floor grid and workpiece
// lists take the file's values, the meshes are read and compiled element by
// element, `etape` running after each mesh and after each list (the
// splash's progress), the controls are set, each jog box
// shows its axis value, the undo pair holds the pose, the values that follow
// the axes are brought up to date, RobotCharge is raised, and the collision
// control, when on, is built for the robot (PreparerCollisions).
bool Init_robot(const std::string& fichier, Etat& etat, Ihm& ihm, CommandesRobot& c,
                const std::function<void()>& etape);

}  // namespace tarvel
