#pragma once

namespace tarvel {

// The GL surfaces of the program: OpenGL 2.1 compatibility profile (display
// lists), double-buffered RGBA, 24-bit depth. Set before the application is
// built, so every GL widget gets it.
void DefinirFormatSurface();

}  // namespace tarvel
