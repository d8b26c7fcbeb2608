#include "kinematics/PlacementsMonde.h"

#include <cmath>

#include "base/Erreurs.h"
#include "kinematics/PlacementDessin.h"
#include "kinematics/Verin.h"

namespace tarvel {

namespace {

class Parcours {
public:
    Parcours(const Robot& robot, PlacementsRobot& p) : robot_(robot), p_(p) {}

    void Tout() {
        // The tool frame is always computed before a drawing, and it writes the
        // computed axes first: an associated element drawn before its computed
        // axis sees the value of the current pose.
        for (int i = 0; i <= robot_.Element_Principaux && Existe(i); ++i) {
            if (Elt(i).Type_axe == AxeCalcule) Valeur(i) = ValeurCalculee(Elt(i));
        }
        for (int i = 0; i <= robot_.Element_Principaux && Existe(i); ++i) {
            const Element& e = Elt(i);
            if (e.Type_axe == AxeCalcule) Valeur(i) = ValeurCalculee(e);
            Dessiner(i);
            if (e.Element_Associe != 0) Associe(e.Element_Associe);
            if (e.Connexion_Verin != 0) Verin(e.Connexion_Verin);
        }
        p_.fin = m_;
    }

private:
    bool Existe(int i) const { return i >= 0 && i <= robot_.DernierElement(); }
    const Element& Elt(int i) const { return robot_.Elements[static_cast<std::size_t>(i)]; }
    double& Valeur(int i) { return p_.valeurs[static_cast<std::size_t>(i)]; }

    // As ValeurAxeCalcule, over the values of the walk.
    double ValeurCalculee(const Element& e) {
        double v = 0;
        for (std::size_t k = 1; k < e.CalculAxe.size(); ++k) {
            double c = e.CalculAxe[k];
            double n = std::nearbyint(std::fabs(c));
            if (c == 0 || n > robot_.DernierElement()) continue;
            v += (c / std::fabs(c)) * Valeur(static_cast<int>(n));
        }
        return v;
    }

    void Dessiner(int i) {
        const Element& e = Elt(i);
        if (e.maillage.NbVertex <= 0) return;
        PlacementDessin d = PlacerElementDessin(e, Valeur(i));
        p_.maillage[static_cast<std::size_t>(i)] = Composer(m_, d.pendant);
        p_.dessine[static_cast<std::size_t>(i)] = 1;
        m_ = Composer(m_, d.apres);
    }

    void Associe(int a) {
        if (!Existe(a)) return;
        int e = Elt(a).Equivalence_Axe;
        if (e != 0 && Existe(e)) Valeur(a) = Valeur(e);
        Dessiner(a);
    }

    void Verin(int j) {
        if (!Existe(j)) return;
        int e = Elt(j).Equivalence_Axe;
        if (e != 0 && Existe(e) && Existe(j + 1)) {
            try {
                ValeursVerin v = CalculVerin(robot_, j, Valeur(e));
                Valeur(j) = v.verin;
                Valeur(j + 1) = v.tige;
            } catch (const ErreurTarvel&) {
                // A jack that cannot be computed keeps its values.
            }
        }
        Dessiner(j);
    }

    const Robot& robot_;
    PlacementsRobot& p_;
    Repere m_ = RepereIdentite;
};

void Preparer(std::size_t n, PlacementsRobot& p) {
    p.maillage.assign(n, RepereIdentite);
    p.dessine.assign(n, 0);
    p.valeurs.resize(n);
}

}  // namespace

void PlacerElements(const Robot& robot, PlacementsRobot& p) {
    Preparer(robot.Elements.size(), p);
    for (std::size_t i = 0; i < robot.Elements.size(); ++i) p.valeurs[i] = robot.Elements[i].Valeur;
    Parcours(robot, p).Tout();
}

void PlacerElements(const Robot& robot, std::span<const double> valeurs, PlacementsRobot& p) {
    Preparer(robot.Elements.size(), p);
    for (std::size_t i = 0; i < robot.Elements.size(); ++i) p.valeurs[i] = i < valeurs.size() ? valeurs[i] : 0;
    Parcours(robot, p).Tout();
}

std::vector<double> ValeursBase(const Robot& robot) {
    std::vector<double> v;
    v.reserve(robot.Elements.size());
    for (const Element& e : robot.Elements) v.push_back(e.Valeur_Base);
    return v;
}

Repere PlacementPiece(const Element& piece, bool saisie, const Repere& fin) {
    Repere propre = RepereIdentite;
    propre.Pt = piece.Origine;
    propre = Composer(propre, Rotation(piece.vecteur, piece.Valeur));
    return saisie ? Composer(fin, propre) : propre;
}

}  // namespace tarvel
