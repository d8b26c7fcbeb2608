#pragma once
// The menu items the program commands answer, made by the main window's menus.
#include <QAction>

namespace tarvel {

struct MenusProgramme {
    QAction* mnuOuvrir = nullptr;   // "&Fichier"
    QAction* mnuSauver = nullptr;   // "&Fichier"
    QAction* mnuNouveau = nullptr;  // "&Fichier"
    QAction* mnuExecute = nullptr;  // "&Simulation"
};

}  // namespace tarvel
