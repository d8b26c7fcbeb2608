#pragma once
// A straight line of the tool: the point the line names moves along the
// segment from where it stands to the destination, the tool's axes turn by
// the shortest rotation at the same pace, and every step is solved by the
// solver of the robot's kind. The whole line is solved before it plays.
#include <vector>

#include "kinematics/ConfigurationBras.h"
#include "kinematics/InterpolationRepere.h"
#include "kinematics/ReponseModele.h"
#include "kinematics/ValeursAxes.h"
#include "robot/Robot.h"

namespace tarvel {

// An axis jumps when it moves by more than kSautAxe (degrees, or model length
// units for a linear axis) in one step and more than kRapportSaut times as
// far as in the step before and in the step after: a change of configuration
// or a wrist singularity, which no real arm follows at the tool's pace. A
// line's steps are about 2 mm and 2 degrees of the tool, so a smooth line
// keeps every axis far below that bound.
inline constexpr double kSautAxe = 10;
inline constexpr double kRapportSaut = 3;
// A jump of the six-axis arm's first or last wrist axis while its middle
// wrist axis stands within this many degrees of 0 is the wrist singularity.
inline constexpr double kPoignetSingulier = 10;

enum class DefautLigne { Aucun, PointInaccessible, HorsLimites, SingularitePoignet, Saut, TropDePas };

struct RefusLigne {
    DefautLigne defaut = DefautLigne::Aucun;
    int pas = 0;  // the first step that fails, from 1
    int nbPas = 0;
    int axe = 0;          // out of its limits, jumping, or the middle wrist axis at a singularity
    double valeur = 0;    // the middle wrist axis's value nearest 0 around the jump
    double longueur = 0;  // the segment's length
};

// The largest of 4, L / 2 and θ / 2 (L the travel, θ the turn in degrees),
// each rounded to the nearest integer with ties to even; -1 past the 16-bit
// count.
int NombrePasLigne(double longueur, double degres);

class LigneDroite {
public:
    // From the robot's current values to `cible`, the solver's answer for the
    // line's destination. Reads both tool frames: computed axes are written
    // into the robot as CalculRepereOutil writes them, and its values end as
    // they were.
    LigneDroite(Robot& robot, const ValeursAxes& cible);

    int NbPas() const { return nbPas_; }
    double Longueur() const { return chemin_.Longueur(); }

    // Step pas (1 to NbPas - 1) solved in `configuration`, the robot's values
    // first set to `precedent` (the previous step's), from which the solvers
    // start. Allocates nothing.
    ReponseModele ResoudrePas(Robot& robot, int pas, ConfigurationBras configuration, const ValeursAxes& precedent,
                              ValeursAxes& sortie) const;

    // The tool frame asked at step pas: its point is the point the line names,
    // as DestinationDuRepere reads it.
    Repere RepereAuPas(int pas) const;

private:
    InterpolationRepere chemin_;
    int nbPas_ = 0;
};

// Every step of the line from the robot's current values to `cible`: poses
// gets steps 1 to NbPas, the last `cible` itself. Each step's rotary axes are
// taken by whole turns nearest the step before (the same pose, without the
// spin of an angle that crosses +-180 degrees); where that turn lies outside
// an axis's limits, the line passes them. Refused at the first step
// that the solver cannot reach, that leaves an axis's limits or where an axis
// jumps; poses then holds what was solved before it. The robot's values end
// as they were.
RefusLigne PlanifierLigneDroite(Robot& robot, const ValeursAxes& cible, ConfigurationBras configuration,
                                std::vector<ValeursAxes>& poses);

}  // namespace tarvel
