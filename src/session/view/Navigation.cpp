/*
 * Turns mouse moves and key presses into changes of a Vue held in memory, and reads, resets,
 * reports and saves the view values of a robot file. NaviguerSouris picks pan, zoom or rotation
 * from the exact buttons and modifiers. It compares the pointer with DernierePosition, then
 * updates that position. NaviguerClavier pans by unit steps. kCles pairs each saved view with six
 * keys, in the order EnregistrerVue writes its values.
 */
#include "session/view/Navigation.h"

#include <cstdlib>

#include "base/Conventions.h"
#include "base/Ini.h"

namespace tarvel {

namespace {

// The view values are singles: each step is computed in double and stored back.
void Ajouter(float& valeur, double pas) {
    // The sum is taken in double and only then rounded back to float.
    valeur = static_cast<float>(static_cast<double>(valeur) + pas);
}

void Deplacer(Vue& vue, const DernierePosition& d, int x, int y) {
    // The larger of the horizontal and vertical motions decides, and a tie counts as vertical.
    // Moving right adds 20 to PosY; moving down subtracts 20 from PosX.
    if (std::abs(d.x - x) > std::abs(d.y - y))
        Ajouter(vue.PosY, x > d.x ? 20 : -20);
    else
        Ajouter(vue.PosX, y > d.y ? -20 : 20);
}

void Tourner(Vue& vue, const DernierePosition& d, int x, int y) {
    // The step is 0.005 times the pointer's coordinate, not its motion: at x = 200, a move to the
    // right lowers ym by 1.
    if (std::abs(d.x - x) > std::abs(d.y - y))
        Ajouter(vue.ym, (x > d.x ? -0.005 : 0.005) * x);
    else
        Ajouter(vue.xm, (y > d.y ? -0.005 : 0.005) * y);
}

const char* const kCles[2][6] = {
    {"Xm_base", "Ym_base", "Zm_base", "Zoom_base", "PosX_base", "PosY_base"},
    {"Xm_Auxiliaire", "Ym_Auxiliaire", "Zm_Auxiliaire", "Zoom_Auxiliaire", "PosX_Auxiliaire", "PosY_Auxiliaire"}};

const char* const* Cles(VueEnregistree laquelle) {
    return kCles[laquelle == VueEnregistree::Base ? 0 : 1];
}

}  // namespace

void NaviguerSouris(Vue& vue, DernierePosition& derniere, int boutons, int modificateurs, int x, int y) {
    // Buttons and modifiers must match exactly, so both buttons together, or Ctrl or Alt held,
    // change nothing.
    if (boutons == BoutonGauche && modificateurs == 0) {
        Deplacer(vue, derniere, x, y);
    } else if (boutons == BoutonDroit && modificateurs == 0) {
        // Moving up lowers the zoom and moving down raises it, by a fixed 0.0001 per event.
        Ajouter(vue.Zoom, y < derniere.y ? -0.0001 : 0.0001);
        // A zoom driven below 0 is set to 0.0001, so it never stays negative.
        if (vue.Zoom < 0) vue.Zoom = 0.0001f;
    } else if (boutons == BoutonGauche && modificateurs == ModifMaj) {
        Tourner(vue, derniere, x, y);
    } else if (boutons == BoutonDroit && modificateurs == ModifMaj) {
        Ajouter(vue.zm, (x > derniere.x ? -0.005 : 0.005) * x);
    }
    // Updated on any move with a button down, even one that changed nothing, so the next event
    // compares with this position.
    if (boutons > 0) derniere = {x, y};
}

void NaviguerClavier(Vue& vue, bool& arret, int touche) {
    switch (touche) {
        case ToucheEchap:
            arret = true;
            break;
        case ToucheBas:
            // Down raises PosX and Up lowers it; Right and Left change PosY by 1.
            Ajouter(vue.PosX, 1);
            break;
        case ToucheHaut:
            Ajouter(vue.PosX, -1);
            break;
        case ToucheDroite:
            Ajouter(vue.PosY, 1);
            break;
        case ToucheGauche:
            Ajouter(vue.PosY, -1);
            break;
        default:
            break;
    }
}

Vue LireVueFichier(const std::string& fichierRobot, VueEnregistree laquelle) {
    FichierIni ini(fichierRobot);
    const char* const* cles = Cles(laquelle);
    auto lire = [&](int k) { return static_cast<float>(LireNombre(ini.Lire("Robot", cles[k]))); };
    return {lire(0), lire(1), lire(2), lire(3), lire(4), lire(5)};
}

void VueVerticale(Vue& vue, float xm, const std::string& fichierRobot) {
    vue.xm = xm;
    vue.ym = 0;
    vue.zm = 0;
    // The zoom always comes from the Zoom_base key, whichever view was saved.
    vue.Zoom = static_cast<float>(LireNombre(LireProfil("Robot", "Zoom_base", fichierRobot)));
}

void InfoVue(const Vue& vue, Ihm& ihm) {
    ihm.EffacerLog();
    ihm.EcrireLog("INFO VUE", SansVoyant);
    ihm.EcrireLog("========", SansVoyant);
    ihm.EcrireLog("Zoom : " + TexteNombreSimple(vue.Zoom), SansVoyant);
    ihm.EcrireLog("xm : " + TexteNombreSimple(vue.xm), SansVoyant);
    ihm.EcrireLog("ym : " + TexteNombreSimple(vue.ym), SansVoyant);
    ihm.EcrireLog("zm : " + TexteNombreSimple(vue.zm), SansVoyant);
    ihm.EcrireLog("PosX : " + TexteNombreSimple(vue.PosX), SansVoyant);
    ihm.EcrireLog("PosY : " + TexteNombreSimple(vue.PosY), SansVoyant);
}

void EnregistrerVue(const Vue& vue, VueEnregistree laquelle, const std::string& fichierRobot, Ihm& ihm) {
    InfoVue(vue, ihm);
    const char* const* cles = Cles(laquelle);
    const float valeurs[] = {vue.xm, vue.ym, vue.zm, vue.Zoom, vue.PosX, vue.PosY};
    std::vector<std::pair<std::string, std::string>> paires;
    for (int k = 0; k < 6; ++k) paires.emplace_back(cles[k], TexteNombreSimple(valeurs[k]));
    // A return of 0 is taken as a failed write; the report lines written above stay in the log.
    if (EcrireProfil("Robot", paires, fichierRobot) == 0) {
        ihm.EcrireLog("Vue non enregistrée : écriture impossible", VoyantRouge);
    }
}

}  // namespace tarvel
