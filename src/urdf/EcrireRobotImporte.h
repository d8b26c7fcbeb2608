#pragma once
// An imported robot written beside the program: its meshes as binary STL and
// its definition file in Robot_def/, then its line in Tarvel.ini's list, each
// through the safe write, in that order. On any failure every file of the
// import is put back as it was: nothing of a refused import is left.
#include <string>
#include <vector>

namespace tarvel {

struct RobotImporte;

struct BilanEcriture {
    std::vector<std::string> ecrits;  // the files written, full paths
    int numero = 0;                   // the robot's number in Tarvel.ini's list
    bool ajoute = false;              // false: the list already named the robot's file
};

// `dossier` holds Tarvel.ini and Robot_def/. Refused (RefusImport): either is
// missing, a file of the import exists and `remplacer` is not set, Tarvel.ini
// lists another file under the same name, a write fails.
BilanEcriture EcrireRobotImporte(const RobotImporte& importe, const std::string& dossier, bool remplacer);

}  // namespace tarvel
