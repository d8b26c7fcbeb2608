#pragma once
// The time of a program: each move of a run or a check timed by the profile
// of its axes, the program's time at the pose shown, and the moves kept for
// the curves of the axes. Runs and checks start it; moves outside them (a
// jog, a destination, a jog during a PAUSE) are not part of it.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "kinematics/ProfilMouvement.h"
#include "kinematics/ValeursAxes.h"

namespace tarvel {

// One move as it played: its profile from `depart` to `cible`, started at
// program time `debut`, played up to the fraction `fin` of its path (1 unless
// a stop cut it short).
struct MouvementChronometre {
    double debut = 0;
    ProfilMouvement profil;
    ValeursAxes depart{}, cible{};
    double fin = 1;
    int ligne = 0;  // the program line (from 1) whose move it is
    // The steps of a move that is not joint-linear (a straight line), the
    // last one its end; empty for a joint move.
    std::vector<ValeursAxes> poses;

    double Fin() const { return debut + profil.Instant(fin); }
};

struct Chronologie {
    // Past this many moves the curves keep the first ones only; the time
    // still counts every move.
    static constexpr std::size_t kMouvementsMax = 100000;

    double pourcent = 100;  // the speed the program asked (SPEED), percent of every axis's
    double instant = 0;     // the program's time at the pose shown, seconds
    bool enregistrement = false;
    // The moves kept for the curves; without curves (the batch runner) a run
    // of any length keeps to constant memory.
    bool courbes = true;
    std::vector<MouvementChronometre> mouvements;

    // Time 0, speed 100 %, no moves, recording.
    void Commencer();
    // Back to speed 100 %, not recording; the moves stay for the curves.
    void Terminer();
    // No moves and time 0: they were another robot's.
    void Oublier();
    // A move begins now at program time `instant`; nothing outside a run.
    // `poses`: its steps when it is not joint-linear, kept for the curves.
    void NoterDebut(const ProfilMouvement& profil, const ValeursAxes& depart, const ValeursAxes& cible, int ligne,
                    std::span<const ValeursAxes> poses = {});
    // The move begun has reached the fraction `s` of its path.
    void NoterFraction(double s);
    // The move that NoterDebut began, or null outside a run.
    const MouvementChronometre* EnCours() const;

private:
    MouvementChronometre* Courant();

    // Where the move under way is kept: an index, so that a copy of the
    // state (a check runs on one) keeps its own.
    enum class Place { Aucune, Liste, Dernier };
    Place enCours_ = Place::Aucune;
    MouvementChronometre dernier_;  // the move under way when the list is full
};

// The program's time as the window shows it while a program runs: "Temps : 3.25 s".
std::string TexteTemps(double instant);

// What the window logs at the end of a run or a check: "Durée du cycle : 7.84 s",
// the program's time where it ended.
std::string TexteDureeCycle(const Chronologie& chrono);

}  // namespace tarvel
