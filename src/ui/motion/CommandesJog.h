#pragma once
// The jog panel's behaviour: each box rounds what the system writes into it,
// and what the user types once the edit is complete, when it is validated
// (limits, then a joint move to the values of all seven boxes); the slider
// release and the double click on the axis picture write their value into
// the box and validate it.
#include <QObject>

#include "session/Etat.h"
#include "session/Ihm.h"

namespace tarvel {

class PanneauJog;

class CommandesJog : public QObject {
    Q_OBJECT
public:
    CommandesJog(PanneauJog& panneau, Etat& etat, Ihm& ihm);

    // Validation of axis i (1..7): log, normalise the text, clamp to the
    // slider's range, move.
    void ValiderAxe(int i);

protected:
    bool eventFilter(QObject* cible, QEvent* evenement) override;

private:
    void Arrondir(int i);
    void Ecrire(int i, const QString& texte);
    double Nombre(int i) const;

    PanneauJog& panneau_;
    Etat& etat_;
    Ihm& ihm_;
};

}  // namespace tarvel
