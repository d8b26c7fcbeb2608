#pragma once
// What entries 4 to 6 of a run's arguments mean to the six-axis arm: a MOVEV
// or MOVESV line gives the tool's approach direction there, a MOVEA or MOVESA
// line its angles A, B, C. A line that gives none of them keeps the
// orientation the line before reached, whichever way that line gave it; one
// that gives some of them takes the others from that orientation, written
// its own way (a direction's angles, or the approach axis of angles).
#include "kinematics/Orientation.h"
#include "session/program/LigneProgramme.h"

namespace tarvel {

class SuiviOrientation {
public:
    // A six-axis Cartesian line, a direction line when `direction`, whose list
    // gave `nbArguments` values, already decoded into `arguments`. Entries 4
    // to 6 it did not give are filled from the kept orientation when that was
    // given the other way. The answer is the orientation to solve the line with.
    OrientationCible Cartesienne(bool direction, int nbArguments, ArgumentsLigne& arguments);
    // Any other line whose list gave `nbArguments` values: one that wrote
    // entries 4 to 6 (a joint line's axis values) leaves no orientation, and
    // the next line reads them its own way.
    void AutreLigne(int nbArguments);

private:
    enum class Forme { Aucune, Direction, Angles };
    Forme forme_ = Forme::Aucune;
    double tenue_[3] = {0, 0, 0};  // entries 4 to 6 as the last line that gave them left them
};

}  // namespace tarvel
