#pragma once
// The cell around the robot: the objects (tables, fences, conveyors,
// fixtures) that stand in the robot's base frame, each with its mesh.
#include <cstdint>
#include <string>
#include <vector>

#include "kinematics/Repere.h"
#include "mesh/Maillage.h"
#include "mesh/formats/ChargerMaillage.h"
#include "robot/Robot.h"

namespace tarvel {

// One object, as its [ObjetK] section gives it.
struct ObjetCellule {
    std::string Nom;
    std::string Fichier;  // as written: relative to the cell file's folder, or absolute
    double X = 0, Y = 0, Z = 0;  // mm, the object's own frame in the robot's base frame
    double A = 0, B = 0, C = 0;  // degrees, read as the destination panel reads them
    int32_t Couleur = 0;         // as in robot files (CouleurFichier)
    bool Metres = false;         // Unite=m: the file's coordinates are metres
    bool Support = false;        // the workpiece may be put down on it
    double Tolerance = kToleranceCordeDefaut;  // chord tolerance of STEP and IGES, mm
    MaillagePartage maillage = MaillageVide();  // in the object's own frame, mm
};

struct Cellule {
    std::vector<ObjetCellule> objets;
};

// Where the object's frame stands in the robot's base frame: its vertices
// are placed there by Point(RepereObjet(o), v).
Repere RepereObjet(const ObjetCellule& objet);

// The object's colour as a robot element's.
CouleurRGB CouleurObjet(const ObjetCellule& objet);

// The object's mesh file, Fichier taken against the cell file's folder
// unless it is absolute ("\" stands for "/").
std::string CheminMaillage(const std::string& fichierCellule, const ObjetCellule& objet);

// How the object's file is read.
OptionsMaillage OptionsObjet(const ObjetCellule& objet);

}  // namespace tarvel
