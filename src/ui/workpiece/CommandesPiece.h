#pragma once
// The workpiece commands of the menus: "&Charger Piece" (file dialog, then
// the workpiece orange at the robot's Position_Piece, free of the gripper),
// "Decharger Piece" and "Couleur Piece" (colour dialog; a cancel keeps the
// colour). Each ends with the workpiece's list compiled again in the main
// view and a redraw.
#include <QObject>
#include <QWidget>

#include "session/Etat.h"
#include "session/Ihm.h"
#include "ui/workpiece/MenusPiece.h"

namespace tarvel {

class PanneauPince;
class VueGL;

class CommandesPiece : public QObject {
    Q_OBJECT
public:
    // Connects the menu items mnuCharger, mnuDeCharger and mnuColor; the
    // dialogs open over `fenetre`.
    CommandesPiece(QWidget& fenetre, const MenusPiece& menus, PanneauPince& pince, VueGL& vue, Etat& etat, Ihm& ihm);

    void Charger();
    void Decharger();
    void Couleur();

private:
    void CompilerListe();

    QWidget& fenetre_;
    PanneauPince& pince_;
    VueGL& vue_;
    Etat& etat_;
    Ihm& ihm_;
};

}  // namespace tarvel
