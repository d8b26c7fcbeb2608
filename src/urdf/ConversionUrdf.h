#pragma once
// A URDF model turned into our robot record: the chain from the root to the
// tip as elements expressed at the chain's zero pose in the base frame, each
// element's mesh gathered from its links and moved into that frame.
#include <urdf_model/model.h>

#include <map>
#include <string>
#include <vector>

#include "robot/Robot.h"
#include "urdf/MaillageUrdf.h"

namespace tarvel {

struct OptionsImport {
    std::string pointe;                // the tip link; "" for the single leaf
    std::vector<std::string> paquets;  // folders where package:// names are looked for
    std::string nom;                   // the robot's name; "" for the URDF's
};

struct RobotImporte {
    Robot robot;  // every element with its mesh and its Fichier
    Vue vue;
    Grille grille;
    std::string nomFichiers;                   // letters, digits, _ and -: <nomFichiers>.dat
    std::map<std::string, int> elementDuLien;  // which element carries each link
    std::vector<std::string> notes;            // what the import changed or left out
};

// Refused with RefusImport, the message naming the joint or link at fault:
// no movable joint on the chain, more than 7 axes, a rotary axis not along x,
// y or z of the base at the zero pose, a mimic the elements cannot follow,
// limits that hold no whole degree or millimetre or go past the 32-bit
// integers, a joint off the chain frozen at a limit past 10 km or 10^7
// degrees, a mesh not found or unreadable, a vertex not finite or farther
// than 10 km from its link. Writes nothing. A limit within 0.05 of a whole
// degree or millimetre is taken as that value, any other is rounded inwards.
// A movable joint off the chain that is not a jaw is frozen at zero when its
// limits allow it, else at the nearest limit (a note says where). The meshes are the files that
// their names lead to from the URDF's folder (relative to the current folder).
RobotImporte ConvertirUrdf(const urdf::ModelInterface& modele, const std::string& dossierUrdf,
                           const OptionsImport& options);

// The same with the meshes from `maillages`.
RobotImporte ConvertirUrdf(const urdf::ModelInterface& modele, const SourceMaillages& maillages,
                           const OptionsImport& options);

// The file read (LireFichierUrdf), then converted.
RobotImporte ConvertirFichierUrdf(const std::string& chemin, const OptionsImport& options);

// Letters, digits, "_" and "-" kept, every other character "_"; "robot" for
// an empty name.
std::string NomSur(const std::string& nom);

}  // namespace tarvel
