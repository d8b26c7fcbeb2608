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

// The session's loader (ChargerRobot) reads the robot with every mesh and
// the cell Tarvel.ini remembers for it, and builds the collision control,
// `etape` running after each mesh; refused, it leaves the previous robot set
// up and the result is false. Then the floor grid and workpiece lists take
// the file's values, the cell's lists are compiled, each element's list is
// compiled, `etape` running after each (the splash's progress), the controls
// are set and each jog box shows its axis value.
bool Init_robot(const std::string& fichier, Etat& etat, Ihm& ihm, CommandesRobot& c,
                const std::function<void()>& etape);

}  // namespace tarvel
