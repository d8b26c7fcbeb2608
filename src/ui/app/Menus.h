#pragma once
// The main window's menus. Each item is a member named as its object, handed
// to the commands that answer it: the program's and the workpiece's items in
// the structs of their own folders, the rest for the main window.
#include <QAction>
#include <QMenuBar>

#include "ui/program/MenusProgramme.h"
#include "ui/workpiece/MenusPiece.h"

namespace tarvel {

struct ActionsMenus {
    // "&Fichier"
    QAction* mnuOuvrirProjet = nullptr;  // disabled, no command
    QAction* mnuSauverProjet = nullptr;  // disabled, no command
    QAction* mnuChargerRobot = nullptr;
    QAction* mnuImporterUrdf = nullptr;
    QAction* mnuQuiter = nullptr;
    // "&Accessoire"
    QAction* mnuCollisions = nullptr;  // checkable, off by default
    QAction* mnuMarge = nullptr;       // the safety margin, asked in a dialog
    QAction* mnuCellule = nullptr;     // the cell around the robot, in its dialog
    // "Vue"
    QAction* mnuVueDessous = nullptr;
    QAction* mnuVueDessus = nullptr;
    QAction* mnuVueAuxilliaire = nullptr;
    QAction* mnuVueBase = nullptr;
    // "O&ptions"
    QAction* mnuInfoVue = nullptr;
    QAction* mnuUpdateInfoVue = nullptr;
    QAction* mnuUpdateInfoVueAuxiliaire = nullptr;
    QAction* mnuRazLog = nullptr;
    // "A propos"
    QAction* mnuVersion = nullptr;

    MenusProgramme programme;
    MenusPiece piece;
};

// Fills the bar with its six menus and returns every item.
ActionsMenus CreerMenus(QMenuBar* barre);

}  // namespace tarvel
