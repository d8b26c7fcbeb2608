#pragma once
// The workpiece commands of the menus: "&Charger Piece" (file dialog, then
// the workpiece orange at the robot's Position_Piece, free of the gripper),
// "Decharger Piece" and "Couleur Piece" (colour dialog; a cancel keeps the
// colour). Each ends with the workpiece's list compiled again in the main
// view and a redraw.
#include <QMainWindow>
#include <QObject>

#include "session/Etat.h"
#include "session/Ihm.h"

namespace tarvel {

class PanneauPince;
class VueGL;

class CommandesPiece : public QObject {
    Q_OBJECT
public:
    // Connects the menu items mnuCharger, mnuDeCharger and mnuColor.
    CommandesPiece(QMainWindow& fenetre, PanneauPince& pince, VueGL& vue, Etat& etat, Ihm& ihm);

    void Charger();
    void Decharger();
    void Couleur();

private:
    void CompilerListe();

    QMainWindow& fenetre_;
    PanneauPince& pince_;
    VueGL& vue_;
    Etat& etat_;
    Ihm& ihm_;
};

}  // namespace tarvel
