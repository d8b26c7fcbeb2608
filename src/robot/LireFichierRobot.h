#pragma once
// Reading a robot definition file (INI-style, Windows-1252): the robot
// record and the view, grid and workpiece colour it gives.
#include <optional>
#include <string>

#include "base/SortieLog.h"
#include "robot/Robot.h"

namespace tarvel {

// Everything one robot file gives.
struct DefinitionRobot {
    Robot robot;
    Vue vueBase;
    Grille grille;
    CouleurRGB couleurPiece;
};

// Reads every key with its default. An absent file reads as a file without
// keys. Throws ErreurTarvel, naming the section and key, when a conversion
// fails (a value beyond its integer width, a negative "Couleur", a "CalculAxe"
// item that is not a number, an "Element" negative or above kDernierElementMax).
// The frame entries that a short [Matrice] section leaves unread keep the
// values of `precedent`.
DefinitionRobot LireDefinitionRobot(const std::string& fichier, const Robot& precedent);

// "" when the robot can be set up and run, otherwise the rule it breaks, in
// French.
std::string VerifierRobot(const Robot& robot);

// Reads, then checks. Accepted: the definition. Refused: one red log line
// names the file and the rule broken; nothing.
std::optional<DefinitionRobot> LireDefinitionAcceptee(const std::string& fichier, const Robot& precedent,
                                                      SortieLog& ihm);

}  // namespace tarvel
