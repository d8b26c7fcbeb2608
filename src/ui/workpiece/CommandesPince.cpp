/*
 * Turns the gripper panel's widgets into session actions. Editing Pince opens the jaws, and
 * CommandLock takes or releases the workpiece and relabels itself. An event filter on the slider
 * copies its value into Pince on mouse release, which then reaches Ouvrir through textChanged.
 */
#include "ui/workpiece/CommandesPince.h"

#include <QEvent>

#include "session/workpiece/Pince.h"
#include "ui/workpiece/PanneauPince.h"

namespace tarvel {

CommandesPince::CommandesPince(PanneauPince& panneau, Etat& etat, Ihm& ihm)
    : QObject(&panneau), panneau_(panneau), etat_(etat), ihm_(ihm) {
    connect(panneau_.Pince, &QLineEdit::textChanged, this, &CommandesPince::Ouvrir);
    connect(panneau_.CommandLock, &QPushButton::clicked, this, &CommandesPince::PrendreOuPoser);
    panneau_.SliderPince->installEventFilter(this);
}

void CommandesPince::Ouvrir() {
    // The view is redrawn only when OuvrirPince returns true.
    if (OuvrirPince(etat_, panneau_.Pince->text().toStdString())) ihm_.Redessiner();
}

void CommandesPince::PrendreOuPoser() {
    PrendreOuPoserPiece(etat_);
    panneau_.CommandLock->setText(QString::fromUtf8(LegendeCommandLock(etat_.PieceSaisie)));
    ihm_.Redessiner();
}

bool CommandesPince::eventFilter(QObject* cible, QEvent* evenement) {
    if (cible == panneau_.SliderPince && evenement->type() == QEvent::MouseButtonRelease) {
        panneau_.Pince->setText(QString::number(panneau_.SliderPince->value()));
    }
    // The event is always passed on, so the slider still handles its own release.
    return QObject::eventFilter(cible, evenement);
}

}  // namespace tarvel
