#pragma once
// The one way the core reaches the window. The main window implements it;
// tests implement it with a recorder.
#include <cstdint>
#include <string>

#include "kinematics/Repere.h"

namespace tarvel {

// Indicator lights of the log: 0 none, 1 green, 2 red.
enum Voyant : int16_t { SansVoyant = 0, VoyantVert = 1, VoyantRouge = 2 };

// The arm configuration chosen by the destination panel's check boxes.
struct ConfigurationBras {
    bool positionHaute = false;
    bool positionGauche = false;
};

class Ihm {
public:
    virtual ~Ihm() = default;
    virtual void EcrireLog(const std::string& texte, int16_t voyant) = 0;
    virtual void EffacerLog() = 0;
    // A message box with the critical-error icon ("Error #" and a number as title).
    virtual void MessageErreur(const std::string& titre, const std::string& texte) = 0;
    // Shows or hides light 1 or 2 at once.
    virtual void Voyant(int16_t voyant, bool visible) = 0;
    // Draws the view now, before returning.
    virtual void Redessiner() = 0;
    // The tool frame in the absolute position display.
    virtual void AfficherRepereOutil(const RepereOutil& repere) = 0;
    // The text of jog box `axe` (1 to 7).
    virtual void EcrireAxe(int axe, const std::string& texte) = 0;
    virtual ConfigurationBras Configuration() = 0;

    // The wait of a program's PAUSE. The highlighted continue image:
    virtual void SurbrillanceReprise(bool visible) = 0;
    // The mouse pointer put on the continue button.
    virtual void PointeurSurReprise() = 0;
    // Lets the window handle its pending events (keys, clicks, menu
    // commands), waiting for one when none is pending.
    virtual void TraiterEvenements() = 0;
};

}  // namespace tarvel
