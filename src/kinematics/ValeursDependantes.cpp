#include "kinematics/ValeursDependantes.h"

#include <algorithm>

#include "base/Erreurs.h"
#include "kinematics/Chaine.h"
#include "kinematics/Verin.h"

namespace tarvel {

namespace {

bool EstElement(const Robot& r, int i) {
    return i >= 0 && i <= r.DernierElement();
}

void CalculerAxes(Robot& r, int dernier) {
    for (int i = 0; i <= dernier; ++i) {
        Element& e = r.Elt(i);
        if (e.Type_axe == AxeCalcule) e.Valeur = ValeurAxeCalcule(r, e);
    }
}

void SuivreAssocie(Robot& r, int a) {
    if (!EstElement(r, a)) return;
    const int e = r.Elt(a).Equivalence_Axe;
    if (e != 0 && EstElement(r, e)) r.Elt(a).Valeur = r.Elt(e).Valeur;
}

void SuivreVerin(Robot& r, int j) {
    if (!EstElement(r, j) || !EstElement(r, j + 1)) return;
    const int e = r.Elt(j).Equivalence_Axe;
    if (e == 0 || !EstElement(r, e)) return;
    try {
        const ValeursVerin v = CalculVerin(r, j, r.Elt(e).Valeur);
        r.Elt(j).Valeur = v.verin;
        r.Elt(j + 1).Valeur = v.tige;
    } catch (const ErreurTarvel&) {
        // A jack that cannot be computed keeps its last values.
    }
}

}  // namespace

void ActualiserValeursDependantes(Robot& robot) {
    const int dernier = std::min<int>(robot.Element_Principaux, robot.DernierElement());
    CalculerAxes(robot, dernier);
    for (int i = 0; i <= dernier; ++i) {
        Element& e = robot.Elt(i);
        if (e.Type_axe == AxeCalcule) e.Valeur = ValeurAxeCalcule(robot, e);
        if (e.Element_Associe != 0) SuivreAssocie(robot, e.Element_Associe);
        if (e.Connexion_Verin != 0) SuivreVerin(robot, e.Connexion_Verin);
    }
}

}  // namespace tarvel
