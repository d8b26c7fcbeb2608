#pragma once
// The one way the session reaches the window: the log, and what a move or a
// program run needs of the window. The main window implements it; tests
// implement it with a recorder.
#include <chrono>
#include <string>

#include "base/SortieLog.h"
#include "kinematics/ConfigurationBras.h"
#include "kinematics/Repere.h"
#include "session/Activite.h"

namespace tarvel {

// Seconds on the machine's steady clock, for those with no clock of their own.
inline double HorlogeMachine() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

class Ihm : public SortieLog {
public:
    // Draws the view now, before returning.
    virtual void Redessiner() = 0;
    // The tool frame in the absolute position display.
    virtual void AfficherRepereOutil(const RepereOutil& repere) = 0;
    // The text of jog box `axe` (1 to 7).
    virtual void EcrireAxe(int axe, const std::string& texte) = 0;
    // The arm configuration chosen by the destination panel's check boxes.
    virtual ConfigurationBras Configuration() = 0;

    // The wait of a program's PAUSE. The highlighted continue image:
    virtual void SurbrillanceReprise(bool visible) = 0;
    // The mouse pointer put on the continue button.
    virtual void PointeurSurReprise() = 0;
    // Lets the window handle its pending events (keys, clicks, menu
    // commands), waiting for one when none is pending.
    virtual void TraiterEvenements() = 0;
    // Lets the window handle the events already pending, without waiting:
    // a run calls it at every step of its moves, so a stop is seen there.
    virtual void LaisserPasserEvenements() = 0;
    // The runner's activity has changed: the window enables its commands.
    virtual void ActiviteChangee(Activite activite) = 0;

    // A steady clock in seconds, for playing moves in real time.
    virtual double Horloge() = 0;
    // Lets the window's events run for about `secondes` (a real-time move
    // waiting for its next frame).
    virtual void Patienter(double secondes) = 0;
};

}  // namespace tarvel
