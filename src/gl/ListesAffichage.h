#pragma once
// One display list per element mesh, in a display mode of the "Affichage"
// frame: 1 filled facets with a black edge each, 2 wire outline, 3 (and the
// preview's 0) filled facets. Compiled into the current GL context.
#include <cstdint>

#include "cell/Cellule.h"
#include "robot/Robot.h"
#include "session/Etat.h"

namespace tarvel {

// The cell's object k (from 0) has list kListeCellule + k, above the
// robot's elements, the workpiece's and the grid's.
inline constexpr unsigned kListeCellule = 100;

// Compiles list element.NumeroListe; an empty mesh leaves the lists alone.
void Creer_Liste_Element(const Element& element, int16_t mode);

// The element's facets drawn now as its list draws them, in `couleur`.
void Tracer_Facettes(const Element& element, int16_t mode, const CouleurRGB& couleur);
// The same for any mesh.
void Tracer_Maillage(const Maillage& maillage, int16_t mode, const CouleurRGB& couleur);

// The lists of the cell's objects, each in its CouleurObjet, in its own frame.
void Creer_Listes_Cellule(const Cellule& cellule, int16_t mode);

// Every element of the robot, the workpiece, then the cell's objects, in the
// state's display mode.
void Creer_Listes(const Etat& etat);

}  // namespace tarvel
