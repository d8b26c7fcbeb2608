/*
 * Connects the destination, transformation and simulation panels to the session. Goto reads the
 * six destination boxes and the configuration into a SaisieDestination for AllerDestination. Undo
 * and Redo both call AnnulerDeplacement. The speed slider and the real-time box write into Etat.
 * The frame's matrix and point boxes are read back into the robot when an edit completes. The
 * object is a child of the destination panel, so its connections end with that panel.
 */
#include "ui/motion/CommandesDestination.h"

#include "session/ReglageTempsReel.h"
#include "session/motion/Destination.h"
#include "ui/commun/FinSaisie.h"
#include "ui/motion/PanneauDestination.h"
#include "ui/motion/PanneauJog.h"
#include "ui/motion/PanneauPosition.h"

namespace tarvel {

namespace {

template <std::size_t N>
std::array<std::string, N> Textes(const std::array<QLineEdit*, N>& boites) {
    std::array<std::string, N> textes;
    for (std::size_t i = 0; i < N; ++i) textes[i] = boites[i]->text().toStdString();
    return textes;
}

}  // namespace

CommandesDestination::CommandesDestination(PanneauDestination& destination, PanneauTransformation& transformation,
                                           PanneauSimulation& simulation, Etat& etat, Ihm& ihm)
    : QObject(&destination), destination_(destination), transformation_(transformation), etat_(etat), ihm_(ihm) {
    connect(destination_.CommandGoto, &QToolButton::clicked, this, [this] {
        // Pending box edits are completed first, so the move sees them.
        TerminerSaisie(destination_);
        Aller();
    });
    for (QToolButton* bouton : {destination_.CommandUndo, destination_.CommandRedo}) {
        connect(bouton, &QToolButton::clicked, this, [this] {
            TerminerSaisie(destination_);
            AnnulerDeplacement(etat_, ihm_);
        });
    }
    // Enter in a destination box completes the destination: the robot goes there.
    for (QLineEdit* boite : destination_.AxeDestination)
        connect(boite, &QLineEdit::returnPressed, this, [this] { Aller(); });
    connect(simulation.SliderIncrement, &QSlider::valueChanged, this,
            [this](int valeur) { etat_.VitesseSimulation = static_cast<int16_t>(valeur); });
    // Read by each move as it begins: ticked during a run, it plays the next move in real time.
    connect(simulation.ChkTempsReel, &QCheckBox::clicked, this, [this](bool coche) {
        etat_.TempsReel = coche;
        // The setting stays in the session even when it cannot be written; only the log says so.
        if (!EnregistrerTempsReel(etat_)) {
            ihm_.EcrireLog("Temps réel non enregistré : écriture impossible de " + etat_.FichierSettings(),
                           VoyantRouge);
        }
    });
    for (QLineEdit* boite : transformation_.Mat)
        SurFinSaisie(boite, this, [this] { LireMatrice(etat_.robot, Textes(transformation_.Mat)); });
    for (QLineEdit* boite : transformation_.Pt)
        SurFinSaisie(boite, this, [this] { LirePoint(etat_.robot, Textes(transformation_.Pt)); });
}

void CommandesDestination::Aller() {
    SaisieDestination saisie;
    // Reads exactly the first six boxes, one per axis.
    for (std::size_t i = 0; i < 6; ++i) saisie.textes[i] = destination_.AxeDestination[i]->text().toStdString();
    saisie.configuration = {destination_.PositionHaute->isChecked(), destination_.PositionGauche->isChecked()};
    AllerDestination(etat_, ihm_, saisie);
}

}  // namespace tarvel
