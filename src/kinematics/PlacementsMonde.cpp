/*
 * Fills a PlacementsRobot without changing the robot: Preparer sizes its vectors, the values come
 * from the elements or the caller, and Parcours composes each drawn element's PlacementDessin into
 * the running frame m_. Each main element is followed by its associated element and its jack in
 * that same running frame, so they inherit whatever the main element left. PlacementPiece then
 * places a workpiece in the world or in the frame p.fin.
 */
#include "kinematics/PlacementsMonde.h"

#include "kinematics/PlacementDessin.h"
#include "kinematics/ValeursDependantes.h"

namespace tarvel {

namespace {

// The drawing's walk over values already brought up to date.
class Parcours {
public:
    Parcours(const Robot& robot, PlacementsRobot& p) : robot_(robot), p_(p) {}

    void Tout() {
        CalculerValeursDependantes(robot_, p_.valeurs);
        // The walk stops at the first index past the robot's elements, even when
        // Element_Principaux is larger.
        for (int i = 0; i <= robot_.Element_Principaux && Existe(i); ++i) {
            const Element& e = robot_.Elt(i);
            Dessiner(i);
            if (e.Element_Associe != 0 && Existe(e.Element_Associe)) Dessiner(e.Element_Associe);
            if (e.Connexion_Verin != 0 && Existe(e.Connexion_Verin)) Dessiner(e.Connexion_Verin);
        }
        p_.fin = m_;
    }

private:
    bool Existe(int i) const { return i >= 0 && i <= robot_.DernierElement(); }

    void Dessiner(int i) {
        const Element& e = robot_.Elt(i);
        // Tested first: a meshless element is not marked, keeps the identity that Preparer set and
        // leaves m_ unchanged.
        if (e.maillage->NbVertex <= 0) return;
        const auto k = static_cast<std::size_t>(i);
        PlacementDessin d = PlacerElementDessin(e, p_.valeurs[k]);
        p_.maillage[k] = Composer(m_, d.pendant);
        p_.dessine[k] = 1;
        m_ = Composer(m_, d.apres);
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
    // Elements beyond the span's end take 0.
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
