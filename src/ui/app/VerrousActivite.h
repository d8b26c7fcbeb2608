#pragma once
// The commands a program run leaves to the user, enabled from the runner's
// one activity: nothing that changes what the run works on (robot, program,
// workpiece, check, teaching) while a run or a check is under way, and no jog
// while a move plays or between two steps; at a PAUSE jogs and destinations
// stay allowed.
#include <QAction>
#include <QWidget>
#include <vector>

#include "session/Activite.h"
#include "ui/app/Menus.h"

namespace tarvel {

class PanneauJog;
class PanneauDestination;
class PanneauTransformation;
class PanneauPince;

struct CommandesManuelles {
    PanneauJog& jog;
    PanneauDestination& destination;
    PanneauTransformation& transformation;
    PanneauPince& pince;
};

class VerrousActivite {
public:
    // `choix`: the robot chooser's window.
    VerrousActivite(const ActionsMenus& menus, const CommandesManuelles& manuelles, QWidget& choix);

    void Appliquer(Activite activite);

private:
    std::vector<QAction*> horsExecution_;  // only when no run nor check is under way
    QAction* pasAPas_;
    std::vector<QAction*> collisions_;  // the control's items
    std::vector<QWidget*> manuelles_;  // the jog, destination, user-frame and gripper controls
    QWidget& choix_;
};

}  // namespace tarvel
