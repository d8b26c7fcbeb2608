/*
 * Connects the destination panel's go, undo and redo buttons and the simulation speed slider to
 * the motion core, and filters the user-frame boxes. Go gathers the six axis texts and the two
 * posture boxes into one input. The frame boxes are read again in full whenever one of them loses
 * the focus. All changes go to the shared Etat and Ihm held by reference.
 */
#include "motion/CommandesDestination.h"

#include <QFocusEvent>

#include "motion/Destination.h"
#include "motion/PanneauDestination.h"
#include "motion/PanneauJog.h"
#include "motion/PanneauPosition.h"

namespace tarvel {

CommandesDestination::CommandesDestination(PanneauDestination& destination, PanneauTransformation& transformation,
                                           PanneauSimulation& simulation, Etat& etat, Ihm& ihm)
    : QObject(&destination), destination_(destination), transformation_(transformation), etat_(etat), ihm_(ihm) {
    connect(destination_.CommandGoto, &QToolButton::clicked, this, [this] { Aller(); });
    connect(destination_.CommandUndo, &QToolButton::clicked, this, [this] { AnnulerDeplacement(etat_, ihm_); });
    connect(destination_.CommandRedo, &QToolButton::clicked, this, [this] { AnnulerDeplacement(etat_, ihm_); });
    connect(simulation.SliderIncrement, &QSlider::valueChanged, this,
            [this](int valeur) { etat_.VitesseSimulation = static_cast<int16_t>(valeur); });
    // This object filters all twelve boxes, so eventFilter sees each of their focus changes.
    for (QLineEdit* boite : transformation_.Mat) boite->installEventFilter(this);
    for (QLineEdit* boite : transformation_.Pt) boite->installEventFilter(this);
}

void CommandesDestination::Aller() {
    SaisieDestination saisie;
    for (std::size_t i = 0; i < 6; ++i) saisie.textes[i] = destination_.AxeDestination[i]->text().toStdString();
    saisie.positionHaute = destination_.PositionHaute->isChecked();
    saisie.positionGauche = destination_.PositionGauche->isChecked();
    AllerDestination(etat_, ihm_, saisie);
}

bool CommandesDestination::eventFilter(QObject* cible, QEvent* evenement) {
    if (evenement->type() == QEvent::FocusOut) {
        auto raison = static_cast<QFocusEvent*>(evenement)->reason();
        // Focus lost because the window was deactivated or a popup opened stores nothing, so
        // switching windows in the middle of an edit leaves the text unread.
        if (raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason) {
            std::array<std::string, 9> mat;
            for (std::size_t i = 0; i < 9; ++i) mat[i] = transformation_.Mat[i]->text().toStdString();
            std::array<std::string, 3> pt;
            for (std::size_t i = 0; i < 3; ++i) pt[i] = transformation_.Pt[i]->text().toStdString();
            auto dans = [cible](const auto& boites) {
                return std::find(boites.begin(), boites.end(), cible) != boites.end();
            };
            if (dans(transformation_.Mat)) LireMatrice(etat_.robot, mat);
            if (dans(transformation_.Pt)) LirePoint(etat_.robot, pt);
        }
    }
    // Returning the base result lets the box still handle its own focus event.
    return QObject::eventFilter(cible, evenement);
}

}  // namespace tarvel
