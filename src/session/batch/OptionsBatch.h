#pragma once
// The command line of tarvel-batch.
#include <optional>
#include <string>

#include "kinematics/ConfigurationBras.h"

namespace tarvel {

struct OptionsBatch {
    std::string programme;  // the program file to run
    std::string dossier;    // holds Tarvel.ini and Robot_def/; "" for the executable's folder
    std::string robot;      // a robot definition file; "" for the current robot of Tarvel.ini
    std::string csv;        // where to write the trajectory; "" for none
    std::string piece;      // a workpiece put at its place before the run; "" for none
    std::string cellule;    // a cell set up around the robot; "" for none
    int vitesse = 50;       // the minimum number of steps of a move, 1 to 100
    ConfigurationBras configuration;
    bool collisions = false;   // every step checked for contact
    double marge = 0;          // mm: closer than this counts as contact
    bool temps = false;        // each move's time and the cycle time written
    bool ligneDroite = false;  // MOVESV and MOVESA keep the tool on a straight line
    bool aide = false;
};

// Options as "--nom valeur" or "--nom=valeur", one program file. Nothing,
// with `erreur` saying why, on a usage error.
std::optional<OptionsBatch> LireOptions(int argc, char** argv, std::string& erreur);

extern const char* const kAideBatch;

}  // namespace tarvel
