#pragma once
// Which pairs the control looks at, and how it names an element. Object
// numbers are element indices, the workpiece comes after the last element,
// and the objects that stand still around the robot after it.
#include <span>
#include <string>
#include <vector>

#include "collision/Controle.h"
#include "collision/Hierarchie.h"
#include "kinematics/PlacementsMonde.h"
#include "robot/Robot.h"

namespace tarvel {

inline int IndicePiece(const Robot& robot) {
    return robot.DernierElement() + 1;
}

// An element's "Nom", or "Élément <i> (<mesh file>)" without one; the
// workpiece "Pièce".
std::string NomObjet(const Robot& robot, int i);

// Every pair of elements that the drawing draws with a mesh, except an
// element and the one it is placed after (the previous one of the main chain,
// or the element whose associated element or jack it is), the two parts of a
// jack, and the pairs of [Collision] Ignorer. Smaller number first.
std::vector<PaireObjets> PairesElements(const Robot& robot);

// Each drawn element with a mesh against the workpiece.
std::vector<PaireObjets> PairesPiece(const Robot& robot);

// Each drawn element with a mesh against each object that stands still
// around the robot (numbered from IndicePiece + 1, one per entry of
// `supports`), and the workpiece against those that do not bear it
// (supports[k] == 0).
std::vector<PaireObjets> PairesFixes(const Robot& robot, std::span<const uint8_t> supports);

struct ChoixPaires {
    std::vector<PaireObjets> controlees;
    std::vector<PaireObjets> enContactALaBase;  // already touching at the base pose: left alone
};

// PairesElements, without the pairs in contact (EnContact, with `marge`) when
// every element stands at its Valeur_Base. hierarchies[i] is element i's.
ChoixPaires ChoisirPaires(const Robot& robot, std::span<const Hierarchie> hierarchies, double marge = 0);

// Every element's hierarchy, in element order.
std::vector<Hierarchie> ConstruireHierarchies(const Robot& robot);

// The objects of a query: the elements, then the workpiece.
std::vector<ObjetCollision> ObjetsCollision(const Robot& robot, std::span<const Hierarchie> hierarchies,
                                            const Element& piece, const Hierarchie& hierarchiePiece);

// The placements of those objects for the robot's current values and the
// workpiece, held or not; entries after the workpiece's (objects that stand
// still) are left as they are. Reuses the storage of `travail` and `sortie`.
void PlacerObjets(const Robot& robot, const Element& piece, bool pieceSaisie, PlacementsRobot& travail,
                  std::vector<Repere>& sortie);

// The same from `valeurs` (entry i for element i) in place of the elements' Valeur.
void PlacerObjets(const Robot& robot, std::span<const double> valeurs, const Element& piece, bool pieceSaisie,
                  PlacementsRobot& travail, std::vector<Repere>& sortie);

}  // namespace tarvel
