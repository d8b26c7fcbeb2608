#include "ui/motion/CommandesJog.h"

#include <QEvent>

#include "base/Conventions.h"
#include "session/motion/DeplacerAxes.h"
#include "session/motion/TexteAxe.h"
#include "ui/commun/FinSaisie.h"
#include "ui/motion/PanneauJog.h"

namespace tarvel {

CommandesJog::CommandesJog(PanneauJog& panneau, Etat& etat, Ihm& ihm)
    : QObject(&panneau), panneau_(panneau), etat_(etat), ihm_(ihm) {
    for (int i = 1; i <= kAxesMax; ++i) {
        connect(panneau_.AxeRobot[i], &QLineEdit::textChanged, this, [this, i] { Arrondir(i); });
        SurFinSaisie(panneau_.AxeRobot[i], this, [this, i] { ValiderAxe(i); });
        panneau_.SliderAxeRobot[i]->installEventFilter(this);
        panneau_.PictureAxeRobot[i]->installEventFilter(this);
    }
}

double CommandesJog::Nombre(int i) const {
    return LireNombre(panneau_.AxeRobot[i]->text().toStdString());
}

// Only what the system writes, and the user's text once its edit is complete
// (the validation writes it back): a text being typed stays as typed, or
// "12." would become "12" before the "5" arrives.
void CommandesJog::Arrondir(int i) {
    QLineEdit* boite = panneau_.AxeRobot[i];
    if (boite->isModified()) return;
    QString arrondi = QString::fromStdString(TexteArrondiAxe(boite->text().toStdString()));
    // An equal text raises no further change.
    if (arrondi != boite->text()) boite->setText(arrondi);
}

// Rounded here as well: a text equal to the typed one raises no change.
void CommandesJog::Ecrire(int i, const QString& texte) {
    panneau_.AxeRobot[i]->setText(QString::fromStdString(TexteArrondiAxe(texte.toStdString())));
}

void CommandesJog::ValiderAxe(int i) {
    ihm_.EcrireLog("Validate " + std::to_string(i), SansVoyant);
    Ecrire(i, QString::fromStdString(TexteNombre(Nombre(i))));
    if (!etat_.RobotCharge) return;
    for (int k = 1; k <= etat_.robot.NB_axe; ++k) {
        etat_.PositionDepart[k] = etat_.robot.Elt(k).Valeur;
    }
    const QSlider* slider = panneau_.SliderAxeRobot[i];
    if (Nombre(i) < slider->minimum()) {
        Ecrire(i, QString::number(slider->minimum()));
        ihm_.EcrireLog("Axe " + std::to_string(i) + " < limite " + std::to_string(slider->minimum()), SansVoyant);
    }
    if (Nombre(i) > slider->maximum()) {
        Ecrire(i, QString::number(slider->maximum()));
        ihm_.EcrireLog("Axe " + std::to_string(i) + " > limite " + std::to_string(slider->maximum()), SansVoyant);
    }
    for (int k = 1; k <= kAxesMax; ++k) etat_.PositionCible[k] = Nombre(k);
    DeplacerAxes(etat_, ihm_);
}

bool CommandesJog::eventFilter(QObject* cible, QEvent* evenement) {
    for (int i = 1; i <= kAxesMax; ++i) {
        if (cible == panneau_.SliderAxeRobot[i] && evenement->type() == QEvent::MouseButtonRelease) {
            Ecrire(i, QString::number(panneau_.SliderAxeRobot[i]->value()));
            ValiderAxe(i);
        } else if (cible == panneau_.PictureAxeRobot[i] && evenement->type() == QEvent::MouseButtonDblClick) {
            // Without a robot there is no base value to go back to.
            if (etat_.RobotCharge && i <= etat_.robot.DernierElement()) {
                TerminerSaisie(panneau_);
                Ecrire(i, QString::number(etat_.robot.Elt(i).Valeur_Base));
                ValiderAxe(i);
            }
        }
    }
    return QObject::eventFilter(cible, evenement);
}

}  // namespace tarvel
