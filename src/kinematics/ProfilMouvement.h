#pragma once
// How long a joint move takes. Every axis follows one normalised profile
// s(t), from 0 to 1, of constant acceleration, constant speed and constant
// deceleration, so that the axes start and stop together; the profile is the
// shortest of that shape that keeps each axis within its speed and its
// acceleration.
#include "kinematics/ValeursAxes.h"
#include "robot/Robot.h"

namespace tarvel {

struct ProfilMouvement {
    double duree = 0;         // T, seconds
    double acceleration = 0;  // t_a, the time spent accelerating (and decelerating)
    // Kept with the profile, since every step of a move asks for its time.
    double croisiere = 0;  // ds/dt between the two ramps
    double rampe = 0;      // the fraction of the path one ramp covers

    // s(t), clamped to [0, 1] outside [0, T].
    double Fraction(double t) const;
    // ds/dt and d²s/dt² at t (0 outside the move).
    double Vitesse(double t) const;
    double Acceleration(double t) const;
    // The time at which the profile reaches the fraction s of the path.
    double Instant(double s) const;
};

// The profile from the two figures of the axes: V, the largest travel over
// speed, and A, the largest travel over acceleration (both 0 for no travel).
ProfilMouvement ProfilTrapeze(double V, double A);

// The profile of the move of axes 1 to NB_axe from `depart` to `cible`, each
// axis at `pourcent` % of its Vitesse_axe and at its Acceleration_axe. A
// computed axis follows the others without a motor of its own: it sets no
// limit.
ProfilMouvement ProfilArticulaire(const Robot& robot, const ValeursAxes& depart, const ValeursAxes& cible,
                                  double pourcent);

}  // namespace tarvel
