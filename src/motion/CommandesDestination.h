#pragma once
// The destination panel's buttons, the user-frame boxes (stored when one of
// them loses the focus) and the speed slider.
#include <QObject>

#include "app/Etat.h"
#include "app/Ihm.h"

namespace tarvel {

class PanneauDestination;
class PanneauTransformation;
class PanneauSimulation;

class CommandesDestination : public QObject {
    Q_OBJECT
public:
    CommandesDestination(PanneauDestination& destination, PanneauTransformation& transformation,
                         PanneauSimulation& simulation, Etat& etat, Ihm& ihm);

protected:
    bool eventFilter(QObject* cible, QEvent* evenement) override;

private:
    void Aller();

    PanneauDestination& destination_;
    PanneauTransformation& transformation_;
    Etat& etat_;
    Ihm& ihm_;
};

}  // namespace tarvel
