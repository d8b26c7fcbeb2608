#include "kinematics/ValeursDependantes.h"

#include <algorithm>
#include <cmath>

#include "base/Erreurs.h"
#include "kinematics/Verin.h"

namespace tarvel {

namespace {

// The walk over values that live either in the robot or beside it: `valeur(i)`
// gives element i's value to read and write.
template <class Valeur>
class Suivi {
public:
    Suivi(const Robot& robot, Valeur valeur) : robot_(robot), valeur_(valeur) {}

    void Tout() { ParcourirDependances(robot_, *this); }

    // As ValeurAxeCalcule, over these values.
    void Calculer(int i) {
        const Element& e = robot_.Elt(i);
        if (e.Type_axe != AxeCalcule) return;
        double v = 0;
        PourChaqueSource(robot_, e, [&](double signe, int n) { v += signe * valeur_(n); });
        valeur_(i) = ValeurSuivie(e, v);
    }

    void Associe(int a) {
        if (!Existe(a)) return;
        const int e = robot_.Elt(a).Equivalence_Axe;
        if (e != 0 && Existe(e)) valeur_(a) = ValeurSuivie(robot_.Elt(a), valeur_(e));
    }

    void Verin(int j) {
        if (!Existe(j) || !Existe(j + 1)) return;
        const int e = robot_.Elt(j).Equivalence_Axe;
        if (e == 0 || !Existe(e)) return;
        try {
            const ValeursVerin v = CalculVerin(robot_, j, valeur_(e));
            valeur_(j) = v.verin;
            valeur_(j + 1) = v.tige;
        } catch (const ErreurTarvel&) {
            // A jack that cannot be computed keeps its last values.
        }
    }

private:
    bool Existe(int i) const { return i >= 0 && i <= robot_.DernierElement(); }

    const Robot& robot_;
    Valeur valeur_;
};

template <class Valeur>
void Suivre(const Robot& robot, Valeur valeur) {
    Suivi<Valeur>(robot, valeur).Tout();
}

}  // namespace

void ActualiserValeursDependantes(Robot& robot) {
    Suivre(robot, [&robot](int i) -> double& { return robot.Elt(i).Valeur; });
}

void CalculerValeursDependantes(const Robot& robot, std::span<double> valeurs) {
    if (valeurs.size() < robot.Elements.size()) return;
    Suivre(robot, [valeurs](int i) -> double& { return valeurs[static_cast<std::size_t>(i)]; });
}

}  // namespace tarvel
