#pragma once
// Moving the camera of the main view with the mouse and the keys, and the
// view commands of the menus "Vue" and "Options". Every function changes the
// view in memory only; the caller redraws.
#include <string>

#include "session/Etat.h"
#include "session/Ihm.h"

namespace tarvel {

// Mouse buttons and modifier keys as bits, as the view receives them.
enum BoutonSouris { BoutonGauche = 1, BoutonDroit = 2 };
enum ToucheModif { ModifMaj = 1, ModifCtrl = 2, ModifAlt = 4 };

// The pointer position at the last move with a button down, in pixels.
struct DernierePosition {
    int x = 0, y = 0;
};

// One mouse move over the view: pan (left), zoom (right), rotations (with
// Shift). Pan and zoom steps are fixed per event; rotation steps grow with the
// pointer's distance from the left or top edge.
void NaviguerSouris(Vue& vue, DernierePosition& derniere, int boutons, int modificateurs, int x, int y);

enum Touche { ToucheEchap = 27, ToucheGauche = 37, ToucheHaut = 38, ToucheDroite = 39, ToucheBas = 40 };
// Arrows pan by 1; Escape raises the stop request.
void NaviguerClavier(Vue& vue, bool& arret, int touche);

enum class VueEnregistree { Base, Auxiliaire };

// The six view keys of the robot file (absent keys read 0).
Vue LireVueFichier(const std::string& fichierRobot, VueEnregistree laquelle);
// "Vue Dessus" (+90) and "Vue Dessous" (-90): rotations, and the zoom of the file.
void VueVerticale(Vue& vue, float xm, const std::string& fichierRobot);

// "Info Vue": the log emptied, then the eight lines of the view.
void InfoVue(const Vue& vue, Ihm& ihm);
// The report, then the six values into the robot file in one replacement. A
// failed write leaves the file whole and says so in red.
void EnregistrerVue(const Vue& vue, VueEnregistree laquelle, const std::string& fichierRobot, Ihm& ihm);

}  // namespace tarvel
