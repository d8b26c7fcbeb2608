#pragma once
// Teaching: the program line that brings the robot back to where it stands,
// as a joint move or as a Cartesian move the solver of its kind answers.
#include <optional>
#include <string>

#include "kinematics/ConfigurationBras.h"
#include "robot/Robot.h"

namespace tarvel {

// MOVEJ( the current values of axes 1 to NB_axe ), numbers as the interface
// writes them.
std::string LigneMOVEJ(const Robot& robot);

struct LigneMOVEA {
    std::string ligne;  // MOVEA(X,Y,Z,A,B,C)
    // "" when the line brings the robot back with the check boxes as they
    // are; otherwise a comment line that says what it takes.
    std::string commentaire;
    // The check boxes with which the line gives back the current values
    // (within 1e-9); none when no choice does, the point then reached with
    // other values (the arm leaning the other way, a head turned back to 0).
    std::optional<ConfigurationBras> configuration;
};

// The current tool point and the angles that bring the solver of the
// robot's kind back to it: kinds 1 and 3 write A and B as 0. No line for a
// kind without a solver. The robot stands where it is taught: a
// synchronised axis stays where it is when the line runs.
std::optional<LigneMOVEA> ApprendreMOVEA(const Robot& robot, ConfigurationBras courante);

}  // namespace tarvel
