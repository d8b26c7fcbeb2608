#pragma once
// The menu items the program commands answer, made by the main window's menus.
#include <QAction>

namespace tarvel {

struct MenusProgramme {
    QAction* mnuOuvrir = nullptr;   // "&Fichier"
    QAction* mnuSauver = nullptr;   // "&Fichier"
    QAction* mnuNouveau = nullptr;  // "&Fichier"
    QAction* mnuExecute = nullptr;  // "&Simulation"
    // "&Simulation": teaching the pose, checking, stepping
    QAction* mnuInsererMOVEJ = nullptr;
    QAction* mnuInsererMOVEA = nullptr;
    QAction* mnuVerifier = nullptr;
    QAction* mnuPasAPas = nullptr;
    QAction* mnuExecuterCurseur = nullptr;
    QAction* mnuCourbes = nullptr;  // "&Simulation": the curves of the last run or check
    QAction* mnuLigneDroite = nullptr;  // checkable: MOVESV and MOVESA in a straight line
};

}  // namespace tarvel
