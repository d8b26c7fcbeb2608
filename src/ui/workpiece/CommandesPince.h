#pragma once
// The "Control Pince" frame's behaviour: the slider, once released, writes
// its position into the box "Pince"; every change of the box opens both jaws;
// "CommandLock" takes or releases the workpiece and names the next action.
#include <QObject>

#include "session/Etat.h"
#include "session/Ihm.h"

namespace tarvel {

class PanneauPince;

class CommandesPince : public QObject {
    Q_OBJECT
public:
    CommandesPince(PanneauPince& panneau, Etat& etat, Ihm& ihm);

protected:
    bool eventFilter(QObject* cible, QEvent* evenement) override;

private:
    void Ouvrir();
    void PrendreOuPoser();

    PanneauPince& panneau_;
    Etat& etat_;
    Ihm& ihm_;
};

}  // namespace tarvel
