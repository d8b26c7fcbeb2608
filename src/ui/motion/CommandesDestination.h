#pragma once
// The destination panel's buttons (each completes the edit in progress first),
// Enter in a destination box, the user-frame boxes (stored when the edit of
// one of them is complete), the speed slider and the real-time box
// (remembered in Tarvel.ini).
#include <QObject>

#include "session/Etat.h"
#include "session/Ihm.h"

namespace tarvel {

class PanneauDestination;
class PanneauTransformation;
class PanneauSimulation;

class CommandesDestination : public QObject {
    Q_OBJECT
public:
    CommandesDestination(PanneauDestination& destination, PanneauTransformation& transformation,
                         PanneauSimulation& simulation, Etat& etat, Ihm& ihm);

private:
    void Aller();

    PanneauDestination& destination_;
    PanneauTransformation& transformation_;
    Etat& etat_;
    Ihm& ihm_;
};

}  // namespace tarvel
