/*
 * Composes each element's placement onto a running frame, starting from the world frame and going
 * outward along the chain. PlacerPourOutil places an element at its stored Valeur and handles
 * fixed, rotary, computed and both linear types. PlacerElement places an element at a supplied
 * value and handles only fixed, rotary and linear types. CalculRepereOutil writes computed values
 * into the robot as it walks, so it needs a mutable robot. The ValeursAxes walks only read. Every
 * walk clamps its index, so an index past the end repeats the last placement.
 */
#include "kinematics/Chaine.h"

#include <algorithm>
#include <cmath>

namespace tarvel {

namespace {

void PlacerPourOutil(Repere& m, const Element& e) {
    switch (e.Type_axe) {
        case AxeFixe:
            Translater(m, e.Origine);
            break;
        case AxeRotatif:
        case AxeCalcule:
            Translater(m, e.Origine);
            TournerElement(m, e.vecteur, e.Valeur);
            break;
        case AxeLineaire:
        case AxeLineaireOutil:
            Translater(m, e.Origine);
            // The travel is the value times vecteur: Valeur 10 with vecteur (0, 0, 1) moves 10
            // along the frame's z after the origin.
            Translater(m, {e.Valeur * e.vecteur.x, e.Valeur * e.vecteur.y, e.Valeur * e.vecteur.z});
            break;
        default:
            break;
    }
}

void PlacerElement(Repere& m, const Element& e, double v) {
    switch (e.Type_axe) {
        case AxeFixe:
            Translater(m, e.Origine);
            break;
        case AxeRotatif:
            Translater(m, e.Origine);
            TournerElement(m, e.vecteur, v);
            break;
        case AxeLineaire:
            Translater(m, e.Origine);
            Translater(m, {v * e.vecteur.x, v * e.vecteur.y, v * e.vecteur.z});
            break;
        default:
            break;
    }
}

}  // namespace

double ValeurAxeCalcule(const Robot& robot, const Element& element) {
    double valeur = 0;
    for (std::size_t k = 1; k < element.CalculAxe.size(); ++k) {
        double c = element.CalculAxe[k];
        // Entries from index 1 on; the rounded |c| names the element and c's sign gives the sign,
        // so -2.0 subtracts element 2's Valeur and 3.4 adds element 3's.
        double n = std::nearbyint(std::fabs(c));
        if (c == 0 || n > robot.DernierElement()) continue;
        valeur += (c / std::fabs(c)) * robot.Elt(static_cast<int>(n)).Valeur;
    }
    return valeur;
}

RepereOutil CalculRepereOutil(Robot& robot) {
    Repere m = RepereIdentite;
    int dernier = robot.DernierElement();
    if (dernier < 0) return m;
    for (int i = 0; i <= robot.Element_Principaux; ++i) {
        // With dernier 5 and Element_Principaux 7, elements 6 and 7 both place element 5 again. A
        // computed value is stored before placing, so a later computed axis naming this one reads
        // it.
        Element& e = robot.Elt(std::min(i, dernier));
        if (e.Type_axe == AxeCalcule) e.Valeur = ValeurAxeCalcule(robot, e);
        PlacerPourOutil(m, e);
    }
    return m;
}

Repere ProlongerRepereElement(Repere m, const Robot& robot, const ValeursAxes& valeurs, int debut, int fin) {
    // Indices are bounded by both the robot and valeurs; with no element or empty valeurs, m comes
    // back unchanged.
    int borne = std::min(robot.DernierElement(), static_cast<int>(valeurs.size()) - 1);
    if (borne < 0) return m;
    for (int i = std::max(debut, 0); i <= fin; ++i) {
        int k = std::min(i, borne);
        PlacerElement(m, robot.Elt(k), valeurs[k]);
    }
    return m;
}

Repere CalculRepereElement(const Robot& robot, const ValeursAxes& valeurs, int n) {
    return ProlongerRepereElement(RepereIdentite, robot, valeurs, 0, n);
}

}  // namespace tarvel
