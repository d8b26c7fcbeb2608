#pragma once
// The element chain: element 0 is placed in the world frame, element i in the
// frame that elements 0 to i - 1 built. Lengths are in the unit of the robot
// definition file, rotary values in degrees. These walks compute in double
// precision and never fail.
#include <algorithm>

#include "kinematics/Repere.h"
#include "kinematics/ValeursAxes.h"
#include "robot/Robot.h"

namespace tarvel {

// The value of a computed axis (Type_axe 5) from the current values: the sum
// over its CalculAxe entries c of sign(c) times the Valeur of element |c|
// (rounded, ties to even), through ValeurSuivie. An entry 0 or one naming no
// element adds nothing.
double ValeurAxeCalcule(const Robot& robot, const Element& element);

// The tool frame for the current values: the frame of element
// Element_Principaux in world coordinates. A rotary element (Type_axe 1 or 5)
// contributes T(O) then its turn by v about V (TournerElement), a linear one (2 or 6)
// T(O) T(v V), a fixed one T(O); types 3 and 4 contribute nothing. Each
// computed axis among the walked elements first gets its Valeur from
// CalculAxe, written into robot as ActualiserValeursDependantes writes it, so
// the frame always matches the robot drawn. An index past the last element
// repeats the last element's placement; with no elements the result is the
// world frame.
RepereOutil CalculRepereOutil(Robot& robot);

// The frame of element n, in world coordinates, for the joint values
// `valeurs` (entry i for element i) instead of the current ones. Only types 0,
// 1 and 2 contribute (1 as in CalculRepereOutil); computed axes and the other
// types contribute nothing. An index past the last element or past entry 7
// repeats the previous placement. The robot is not changed.
Repere CalculRepereElement(const Robot& robot, const ValeursAxes& valeurs, int n);

// The same walk from an already built frame: m composed with elements debut
// to fin. CalculRepereElement(r, v, n) equals
// ProlongerRepereElement(RepereIdentite, r, v, 0, n), operation for operation.
Repere ProlongerRepereElement(Repere m, const Robot& robot, const ValeursAxes& valeurs, int debut, int fin);

// m turned by Rx(axe.x v), Ry(axe.y v), Rz(axe.z v); a zero angle is skipped,
// its turn is the identity. An element's turn only while axe is simple.
inline void TournerComposantes(Repere& m, const Vecteur& axe, double v) {
    if (double a = axe.x * v; a != 0) TournerX(m, a);
    if (double a = axe.y * v; a != 0) TournerY(m, a);
    if (double a = axe.z * v; a != 0) TournerZ(m, a);
}

// m turned as an element whose Vecteur is axe turns by the value v: about
// axe / |axe| by |axe| v. Along one of m's axes that is TournerX, TournerY or
// TournerZ by the component times v, bit for bit, which the closed-form
// solvers rely on; any other axe turns about its unit direction (Rodrigues).
// The drawing, the collision control, the tool frame and the solvers all turn
// elements through it, so the robot drawn is the robot solved.
inline void TournerElement(Repere& m, const Vecteur& axe, double v) {
    if (AxeSimple(axe)) return TournerComposantes(m, axe, v);
    m = Composer(m, Rotation(axe, Norme(axe) * v));
}

// TournerElement by an angle whose cosine and sine are known: about one of
// m's axes, +-1 along it, the turn needs no trig.
inline void TournerElement(Repere& m, const Vecteur& axe, const AngleConnu& a) {
    if (axe.y == 0 && axe.z == 0 && std::fabs(axe.x) == 1) return TournerX(m, a.cos, axe.x * a.sin);
    if (axe.x == 0 && axe.z == 0 && std::fabs(axe.y) == 1) return TournerY(m, a.cos, axe.y * a.sin);
    if (axe.x == 0 && axe.y == 0 && std::fabs(axe.z) == 1) return TournerZ(m, a.cos, axe.z * a.sin);
    TournerElement(m, axe, a.degres);
}

// The axes of ProlongerRepereElement(m, robot, valeurs, debut, fin), the same
// turns in the same order, without the translations: m.Pt is left as it is.
// For the solvers, which read only directions off the wrist frames.
inline void ProlongerAxesElement(Repere& m, const Robot& robot, const ValeursAxes& valeurs, int debut, int fin) {
    int borne = std::min(robot.DernierElement(), static_cast<int>(valeurs.size()) - 1);
    if (borne < 0) return;
    for (int i = std::max(debut, 0); i <= fin; ++i) {
        int k = std::min(i, borne);
        const Element& e = robot.Elt(k);
        if (e.Type_axe == AxeRotatif && valeurs[k] != 0) TournerElement(m, e.vecteur, valeurs[k]);
    }
}

}  // namespace tarvel
