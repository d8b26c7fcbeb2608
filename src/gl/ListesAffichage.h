#pragma once
// One display list per element mesh, in a display mode of the "Affichage"
// frame: 1 filled facets with a black edge each, 2 wire outline, 3 (and the
// preview's 0) filled facets. Compiled into the current GL context.
#include <cstdint>

#include "robot/Robot.h"

namespace tarvel {

// Compiles list element.NumeroListe; an empty mesh leaves the lists alone.
void Creer_Liste_Element(const Element& element, int16_t mode);

// The element's facets drawn now as its list draws them, in `couleur`.
void Tracer_Facettes(const Element& element, int16_t mode, const CouleurRGB& couleur);

// Every element of the robot, then the workpiece.
void Creer_Listes(const Robot& robot, const Element& piece, int16_t mode);

}  // namespace tarvel
