#pragma once
// Reading a URDF file into urdfdom's model, with the checks of what an
// imported robot cannot hold: anything refused throws RefusImport.
#include <urdf_model/model.h>
#include <urdf_world/types.h>

#include <string>

namespace tarvel {

// The model of the URDF text. Refused: a root element other than <robot>,
// xacro markup (the file must be expanded first), a text urdfdom cannot read
// (with its reason), a planar or floating joint, a mimic other than +-1
// without offset or of a joint that does not exist, a number that is not
// finite or a length beyond 10 km, a moving joint's axis without direction,
// a link reached twice or a joint cut off from the root (a closed loop).
urdf::ModelInterfaceSharedPtr LireModeleUrdf(const std::string& texte);

// The same from a file; refused when the file cannot be read.
urdf::ModelInterfaceSharedPtr LireFichierUrdf(const std::string& chemin);

}  // namespace tarvel
