#pragma once
// Mesh formats read through Assimp: OBJ, PLY, COLLADA, glTF.
#include <string>

#include "mesh/Triangles.h"

namespace tarvel {

// Every triangle of the file, its meshes' placements applied, in the units
// the file declares (a COLLADA <unit> is applied; its up axis is not, so the
// vertices stay in the file's own frame). Faces of fewer than three vertices
// (lines, points) are left out. Throws ErreurFormat with the reader's reason
// when the file cannot be read.
Triangles LireTrianglesAssimp(const std::string& chemin);

}  // namespace tarvel
