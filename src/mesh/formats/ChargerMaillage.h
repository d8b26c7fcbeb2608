#pragma once
// A mesh from any file a user's CAD gives, chosen by the file's extension:
// STL (ASCII or binary) through our own reader; OBJ, PLY, COLLADA and glTF
// through Assimp; STEP and IGES through OpenCASCADE, tessellated.
#include <string>
#include <vector>

#include "mesh/Maillage.h"

namespace tarvel {

// The chord tolerance of a tessellation when nothing else is asked, in mm.
inline constexpr double kToleranceCordeDefaut = 0.1;

struct OptionsMaillage {
    double tolerance = kToleranceCordeDefaut;  // STEP and IGES only; > 0
    // The file's coordinates are metres: multiplied by 1000. STEP and IGES
    // state their unit and always come in millimetres: this is ignored.
    bool metres = false;
};

// The mesh read, or (maillage null) the reason it was not, in French, naming
// the file.
struct MaillageCharge {
    MaillagePartage maillage;
    std::string erreur;
};

// Never throws. Refused: a missing file, an extension not in
// ExtensionsMaillage, a file its reader cannot read, a mesh without facets,
// a vertex that is not finite (after the change of unit).
MaillageCharge ChargerMaillage(const std::string& chemin, const OptionsMaillage& options);

// The extensions read, lower case, with their dot (".stl", ".step", ...).
const std::vector<std::string>& ExtensionsMaillage();

}  // namespace tarvel
