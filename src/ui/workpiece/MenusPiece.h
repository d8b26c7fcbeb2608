#pragma once
// The menu items the workpiece commands answer, made by the main window's menus.
#include <QAction>

namespace tarvel {

struct MenusPiece {
    QAction* mnuCharger = nullptr;    // "&Fichier"
    QAction* mnuDeCharger = nullptr;  // "&Fichier"
    QAction* mnuColor = nullptr;      // "O&ptions"
};

}  // namespace tarvel
