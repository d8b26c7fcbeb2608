#pragma once
// The command line of tarvel-urdf.
#include <optional>
#include <string>

#include "urdf/ConversionUrdf.h"

namespace tarvel {

struct OptionsUrdf {
    std::string urdf;      // the URDF file
    OptionsImport import;
    std::string dossier;   // holds Tarvel.ini and Robot_def/; "" for the executable's folder
    bool remplacer = false;
    bool aide = false;
};

// Options as "--nom valeur" or "--nom=valeur", one URDF file. Nothing, with
// `erreur` saying why, on a usage error.
std::optional<OptionsUrdf> LireOptionsUrdf(int argc, char** argv, std::string& erreur);

extern const char* const kAideUrdf;

}  // namespace tarvel
