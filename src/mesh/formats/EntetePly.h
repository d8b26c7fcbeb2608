#pragma once
// The header of a PLY file checked before Assimp reads it: with an element
// count that is not a number, or no end of header, its PLY reader loops for
// ever, and the program would freeze on a user's broken file.
#include <string>

namespace tarvel {

// Throws ErreurFormat with the reason when the header is not whole and sound:
// "ply", a format line, element lines with a whole count, "end_header".
void VerifierEntetePly(const std::string& chemin);

}  // namespace tarvel
