#pragma once
// Checking a program without moving: the runner goes through it on a copy
// of the state, with nothing drawn and no wait at a PAUSE, and tells which
// line would fail and why.
#include <functional>
#include <string>

#include "kinematics/ConfigurationBras.h"
#include "session/Etat.h"
#include "session/program/Execution.h"

namespace tarvel {

struct BilanVerification {
    FinExecution fin = FinExecution::FinDuTexte;
    // The line (from 0) that would end the run on a failure, -1 otherwise.
    int ligneEnEchec = -1;
    // What the run would log for that line, its red lines first.
    std::string raison;
    // The tool's path the run would follow, up to where it would stop.
    Trajectoire trajectoire;
    // The time of each move the run would play, and of the whole program.
    Chronologie chrono;
    // The closest approach the collision control met, when it is on.
    ApprocheMinimale approche;
};

// Runs `programme` from the current pose of a copy of `etat`, with the check
// boxes `configuration`: lines are painted through `programme` as a run
// paints them, every PAUSE passes at once. A move refused by the joint move
// (outside the limits, or anything else the move itself refuses) and a point
// out of reach are failures; END and the end of the text are not. `etat` is
// left as it was and no file is written. `arretDemande`, when given, runs at
// every step of the check's moves: it lets the window's events through and
// tells whether the user asked to stop; the check then ends with
// FinExecution::Arret and no line in failure.
BilanVerification VerifierProgramme(const Etat& etat, ConfigurationBras configuration, SourceProgramme& programme,
                                    const std::function<bool()>& arretDemande = {});

}  // namespace tarvel
