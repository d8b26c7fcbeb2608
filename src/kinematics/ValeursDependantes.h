#pragma once
// The values that follow the axes: a computed axis (Type_axe 5) sums the
// values its CalculAxe names, an associated element takes the value of the
// element its Equivalence_Axe names, and a jack's cylinder and rod turn with
// the axis that drives it. The window brings these up to date before each
// frame it asks for, and set-up and the gripper after they change values; the
// drawing and the collision control work them out on the side, from the axes
// (PlacementsMonde).
#include <algorithm>
#include <cmath>
#include <span>

#include "robot/Robot.h"

namespace tarvel {

// Calls f(signe, n) for each element n that the computed axis e sums, with
// the sign it takes (+1 or -1); an entry 0 or past the last element is skipped.
template <class F>
void PourChaqueSource(const Robot& robot, const Element& e, F f) {
    for (std::size_t k = 1; k < e.CalculAxe.size(); ++k) {
        const double c = e.CalculAxe[k];
        const double n = std::nearbyint(std::fabs(c));
        if (c == 0 || n > robot.DernierElement()) continue;
        f(c / std::fabs(c), static_cast<int>(n));
    }
}

// The order in which the values that follow the axes are worked out, for
// whatever follows them alongside (their values, how fast they can change):
// the computed axes once in chain order, then along the chain each element's
// computed value again, its associated element and its jack.
template <class Visiteur>
void ParcourirDependances(const Robot& robot, Visiteur& visiteur) {
    const int dernier = std::min<int>(robot.Element_Principaux, robot.DernierElement());
    for (int i = 0; i <= dernier; ++i) visiteur.Calculer(i);
    for (int i = 0; i <= dernier; ++i) {
        const Element& e = robot.Elt(i);
        visiteur.Calculer(i);
        if (e.Element_Associe != 0) visiteur.Associe(e.Element_Associe);
        if (e.Connexion_Verin != 0) visiteur.Verin(e.Connexion_Verin);
    }
}

// Walks elements 0 to Element_Principaux as the drawing does: each computed
// axis gets ValeurAxeCalcule, each Element_Associe a with an Equivalence_Axe
// e takes ValeurSuivie(a, Valeur(e)), each Connexion_Verin j with an Equivalence_Axe e takes
// CalculVerin(j, Valeur(e)) into elements j and j + 1. The computed axes are
// first computed once in chain order, so that an element following a computed
// axis placed later in the chain takes its new value. A step naming an index
// outside the elements is skipped; a jack that cannot be computed keeps its
// last values. Never fails.
void ActualiserValeursDependantes(Robot& robot);

// The same over `valeurs` (entry i for element i, at least one per element;
// fewer: nothing done) in place of the elements' Valeur; the robot is only
// read.
void CalculerValeursDependantes(const Robot& robot, std::span<double> valeurs);

}  // namespace tarvel
