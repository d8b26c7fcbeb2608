#pragma once
// Robots of kind 4 written here for the general solver: chains that the
// closed forms of kinds 1 to 3 do not describe.
#include <string>

#include "AidesCinematique.h"
#include "kinematics/Orientation.h"

namespace tarvel::essai {

// Six rotary axes whose shoulder and wrist are offset sideways and forward:
// the wrist axes do not meet, so no wrist centre splits the problem. A fixed
// tool after the last axis.
inline Robot BrasDecale() {
    Robot r = RobotEssai(
        4, 6,
        {Elt(AxeFixe, {0, 0, 0}), Elt(AxeRotatif, {0, 0, 300}, {0, 0, 1}, -170, 170),
         Elt(AxeRotatif, {120, -80, 150}, {0, 1, 0}, -90, 135), Elt(AxeRotatif, {0, 30, 500}, {0, 1, 0}, -140, 110),
         Elt(AxeRotatif, {150, 0, 60}, {1, 0, 0}, -180, 180), Elt(AxeRotatif, {350, 40, 0}, {0, 1, 0}, -120, 120),
         Elt(AxeRotatif, {80, 0, -30}, {1, 0, 0}, -360, 360), Elt(AxeFixe, {60, 0, 20})});
    r.Nom = "BrasDecale";
    return r;
}

// Four axes: two arms turning about the vertical, a quill going down, a tool
// turning about it. It reaches a point and a turn about z.
inline Robot ScaraGeneral() {
    Robot r = RobotEssai(
        4, 4,
        {Elt(AxeFixe, {0, 0, 0}), Elt(AxeRotatif, {0, 0, 400}, {0, 0, 1}, -160, 160),
         Elt(AxeRotatif, {350, 0, 0}, {0, 0, 1}, -150, 150), Elt(AxeLineaire, {300, 0, 0}, {0, 0, -1}, 0, 250),
         Elt(AxeRotatif, {0, 0, -50}, {0, 0, 1}, -360, 360), Elt(AxeFixe, {0, 0, -40})});
    r.Nom = "ScaraGeneral";
    return r;
}

// Six rotary axes whose Vecteur are oblique and not of unit length: each
// turns about V / |V| by |V| v.
inline Robot BrasOblique() {
    Robot r = RobotEssai(
        4, 6,
        {Elt(AxeFixe, {0, 0, 0}), Elt(AxeRotatif, {0, 0, 250}, {0, 0, 1}, -170, 170),
         Elt(AxeRotatif, {50, 0, 100}, {0.2, 1, 0}, -90, 120), Elt(AxeRotatif, {0, 0, 450}, {0, 1, 0.3}, -130, 110),
         Elt(AxeRotatif, {120, 0, 40}, {1, 0.4, 0.1}, -170, 170), Elt(AxeRotatif, {300, 0, 0}, {0, 1, 0}, -115, 115),
         Elt(AxeRotatif, {70, 0, 0}, {1, 0, 0.5}, -300, 300), Elt(AxeFixe, {40, 10, 0})});
    r.Nom = "BrasOblique";
    return r;
}

// A linear track, then an arm whose third axis follows the first two
// (Type_axe 5, CalculAxe -2 -3: the last link keeps its attitude), a wrist
// and an oblique tool axis: every kind of element the solver moves or follows.
inline Robot PortiqueCalcule() {
    Element suiveur = Elt(AxeCalcule, {0, 0, 0}, {0, 1, 0}, -360, 360);
    suiveur.CalculAxe = {0, -3, -4};
    Robot r = RobotEssai(
        4, 7,
        {Elt(AxeFixe, {0, 0, 0}), Elt(AxeLineaire, {0, 0, 100}, {1, 0, 0}, -500, 800),
         Elt(AxeRotatif, {0, 0, 200}, {0, 0, 1}, -170, 170), Elt(AxeRotatif, {60, 0, 150}, {0, 1, 0}, -80, 100),
         Elt(AxeRotatif, {0, 0, 400}, {0, 1, 0}, -120, 60), suiveur, Elt(AxeRotatif, {350, 0, 0}, {1, 0, 0}, -170, 170),
         Elt(AxeRotatif, {90, 0, 20}, {0.3, 1, 0}, -110, 110), Elt(AxeFixe, {50, 0, 0})});
    r.Nom = "PortiqueCalcule";
    return r;
}

// Three moving axes and no freedom left once the point is reached: a turn
// about z, a tilt about x, a computed axis undoing the first turn (CalculAxe
// -1) and an oblique slide. The orientation follows from the point.
inline Robot PoignetSuiveur() {
    Element suiveur = Elt(AxeCalcule, {0, 400, 0}, {0, 0, 1}, -360, 360);
    suiveur.CalculAxe = {0, -1};
    Robot r = RobotEssai(4, 4,
                         {Elt(AxeFixe, {0, 0, 0}), Elt(AxeRotatif, {10, 20, 100}, {0, 0, 1}, -143, 143),
                          Elt(AxeRotatif, {0, 50, 400}, {1, 0, 0}, -85, 85), suiveur,
                          Elt(AxeLineaire, {-30, 0, -50}, {0.16, 0.9, 0.4}, -120, 50), Elt(AxeFixe, {-40, -90, -160})});
    r.Nom = "PoignetSuiveur";
    return r;
}

// What a user gives the solver for the tool frame o: the point that the
// six-axis reading of Pt and MatriceRepere turns into o.Pt, and o's angles.
struct Destination {
    Vecteur p;
    OrientationCible orientation;
};

inline Destination DestinationPour(const Robot& r, const Repere& o) {
    const Vecteur O = r.Elt(r.NB_axe).Origine;
    const Vecteur decalage = AjouterMultiple(TransformerPoint(r.MatriceRepere, {}, DifferenceVecteurs(r.Pt, O)), O, 1);
    const AnglesOrientation a = AnglesDuRepere(o);
    return {DifferenceVecteurs(o.Pt, Direction(o, decalage)), {a.A, a.B, a.C, false}};
}

}  // namespace tarvel::essai
