#pragma once
// Where every element's mesh stands in the world, chained exactly as the
// drawing chains them: the main chain, each element's associated element and
// jack after it, an element without mesh drawn nowhere and leaving the frame
// as it was. The values the drawing writes as it goes (a computed axis, an
// associated element's copy, a jack's two parts) are worked out on the side:
// the robot is never changed. The computed axes are worked out first, as the
// tool frame computed before every drawing writes them.
#include <cstdint>
#include <span>
#include <vector>

#include "kinematics/Repere.h"
#include "robot/Robot.h"

namespace tarvel {

struct PlacementsRobot {
    std::vector<Repere> maillage;   // entry i: element i's mesh coordinates in the world
    std::vector<uint8_t> dessine;   // entry i: 1 when the walk draws element i
    std::vector<double> valeurs;    // entry i: element i's value as drawn
    Repere fin = RepereIdentite;    // the frame the walk ends in, which carries a held workpiece
};

// From the elements' current Valeur. Reuses the storage of `p`: once it has
// the robot's size, no allocation.
void PlacerElements(const Robot& robot, PlacementsRobot& p);

// From `valeurs` (entry i for element i, one per element) in place of the
// elements' Valeur.
void PlacerElements(const Robot& robot, std::span<const double> valeurs, PlacementsRobot& p);

// The values of the robot's base pose: every element at its Valeur_Base.
std::vector<double> ValeursBase(const Robot& robot);

// The workpiece in the world: moved by its Origine and turned by its Valeur
// about its vecteur, in the world, or, held, in the frame the walk ends in.
Repere PlacementPiece(const Element& piece, bool saisie, const Repere& fin);

}  // namespace tarvel
