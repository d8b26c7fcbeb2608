#pragma once
// Solid-model formats (STEP, IGES) read through OpenCASCADE and cut into
// triangles.
#include <string>

#include "mesh/Triangles.h"

namespace tarvel {

enum class FormatCao { Step, Iges };

// Every face of the file's shapes, tessellated so that no facet strays from
// its surface by more than `tolerance` (the chord tolerance, mm, > 0), its
// triangles facing out. The reader converts the file's declared length unit
// to millimetres. Throws ErreurFormat when the file cannot be read or
// gives no shape.
Triangles LireTrianglesCao(const std::string& chemin, FormatCao format, double tolerance);

}  // namespace tarvel
