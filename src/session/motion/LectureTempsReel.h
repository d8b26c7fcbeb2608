#pragma once
// A run's move played at the robot's own speed: between two steps, frames
// show the pose the profile gives at the time the clock tells, as many as
// the machine can draw; the steps themselves, which the collision control
// checks, are shown as always.
#include <span>

#include "kinematics/ProfilMouvement.h"
#include "session/Etat.h"
#include "session/Ihm.h"

namespace tarvel {

class LectureTempsReel {
public:
    // Plays in real time only while "Temps réel" is on and a run is moving.
    // Between two steps the pose is read off PositionDepart and PositionCible,
    // or off the steps' poses when the move has them (a straight line).
    LectureTempsReel(Etat& etat, Ihm& ihm, const ProfilMouvement& profil, std::span<const ValeursAxes> poses = {});

    // Draws frames until the clock reaches the time of the fraction `s` of
    // the path, or a stop is asked; the robot is left at the pose it was in.
    void JouerJusqua(double s);
    // False when the clock has already passed the time of the fraction `s`
    // of the path: the frame of the step before it would come too late.
    bool ATemps(double s);

private:
    void Image(double ecoule);

    Etat& etat_;
    Ihm& ihm_;
    const ProfilMouvement& profil_;
    std::span<const ValeursAxes> poses_;
    bool actif_ = false;
    double debut_ = 0;           // the clock when the move began
    double prochaineImage_ = 0;  // seconds into the move
    double instantDebut_ = 0;    // the program's time when the move began
};

}  // namespace tarvel
