#pragma once
// Sets a freshly created GL context up: fixed state, light 0, projection and
// the display lists (floor grid and tripod, every element, the workpiece,
// the cell's objects).
// Display lists belong to the context that compiled them, so this runs for
// every new context. Plain OpenGL 1.1 + GLU; the caller makes the context
// current.
#include "session/Etat.h"

namespace tarvel {

inline constexpr unsigned kListeGrille = 99;
inline constexpr unsigned kListePiece = 98;

void Init_OpenGL(int largeur, int hauteur, const Etat& etat);
// The perspective of the view for a surface of this size in pixels.
void Init_Projection(int largeur, int hauteur);
void Init_Lumiere();
// List 99 with the grid parameters as they are now.
void Init_Grille(const Grille& grille);

}  // namespace tarvel
