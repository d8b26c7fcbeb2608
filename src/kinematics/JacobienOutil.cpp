#include "kinematics/JacobienOutil.h"

#include <algorithm>
#include <cmath>

#include "geometry/Angles.h"
#include "kinematics/Chaine.h"

namespace tarvel {

namespace {

using Gradient = std::array<double, kAxesMax>;

// A computed axis met by the walk: its value and how it follows the free axes.
struct AxeSuivi {
    int element;
    double valeur;
    Gradient gradient;
};

// Computed axes the walk remembers; more than this (no robot has them) take
// their stored Valeur when a later computed axis names them.
constexpr int kAxesSuivisMax = 16;

// What the walk carries from element to element: the computed axes met so
// far, and for each free axis the sums A = sum of g w, B = sum of g (w x c)
// over its turns (w the angular velocity about the pivot c) and D = sum of
// g d over its slides (direction d). The tool point's velocity is then
// A x p - B + D, without keeping one entry per element.
struct Parcours {
    const Robot& robot;
    const AxesLibres& axes;
    const ValeursLibres& q;
    std::array<AxeSuivi, kAxesSuivisMax> suivis;
    int nSuivis = 0;
    std::array<Vecteur, kAxesMax> A{}, B{}, D{};

    Parcours(const Robot& r, const AxesLibres& a, const ValeursLibres& v) : robot(r), axes(a), q(v) {}

    // Element k's value and how it follows the free axes: a computed axis
    // walked before has its new value.
    double Valeur(int k, Gradient& g) const {
        g = {};
        if (k >= 0 && k <= kAxesMax && axes.libre[k] >= 0) {
            g[axes.libre[k]] = 1;
            return q[axes.libre[k]];
        }
        for (int i = nSuivis - 1; i >= 0; --i) {
            if (suivis[i].element != k) continue;
            g = suivis[i].gradient;
            return suivis[i].valeur;
        }
        return robot.Elt(k).Valeur;
    }

    // As ValeurAxeCalcule, with the values of this walk.
    double ValeurCalculee(const Element& e, Gradient& g) const {
        g = {};
        double valeur = 0;
        for (std::size_t i = 1; i < e.CalculAxe.size(); ++i) {
            double c = e.CalculAxe[i];
            double n = std::nearbyint(std::fabs(c));
            if (c == 0 || n > robot.DernierElement()) continue;
            double signe = c / std::fabs(c);
            Gradient gk;
            valeur += signe * Valeur(static_cast<int>(n), gk);
            for (int f = 0; f < axes.n; ++f) g[f] += signe * gk[f];
        }
        if (e.Facteur_calcul != 1) {
            for (int f = 0; f < axes.n; ++f) g[f] *= e.Facteur_calcul;
        }
        return ValeurSuivie(e, valeur);
    }

    // The turn's rate is axe in m's frame: |axe| about its direction.
    void Tourner(Repere& m, const Vecteur& axe, double v, const Gradient& g) {
        Vecteur w;
        if (AxeSimple(axe)) {
            w = Combiner(m.Vx, axe.x, {}, 0);
            if (double a = axe.x * v; a != 0) TournerX(m, a);
            w = AjouterMultiple(w, m.Vy, axe.y);
            if (double a = axe.y * v; a != 0) TournerY(m, a);
            w = AjouterMultiple(w, m.Vz, axe.z);
            if (double a = axe.z * v; a != 0) TournerZ(m, a);
        } else {
            w = Direction(m, axe);
            TournerElement(m, axe, v);
        }
        const Vecteur wc = ProduitVectoriel(w, m.Pt);
        for (int f = 0; f < axes.n; ++f) {
            if (g[f] == 0) continue;
            A[f] = AjouterMultiple(A[f], w, g[f] * DegEnRad);
            B[f] = AjouterMultiple(B[f], wc, g[f] * DegEnRad);
        }
    }

    void Glisser(Repere& m, const Vecteur& axe, double v, const Gradient& g) {
        const Vecteur d = Direction(m, axe);
        Translater(m, {v * axe.x, v * axe.y, v * axe.z});
        for (int f = 0; f < axes.n; ++f) {
            if (g[f] != 0) D[f] = AjouterMultiple(D[f], d, g[f]);
        }
    }

    void Placer(Repere& m, int k) {
        const Element& e = robot.Elt(k);
        Gradient g;
        double v = 0;
        if (e.Type_axe == AxeCalcule) {
            v = ValeurCalculee(e, g);
            if (nSuivis < kAxesSuivisMax) suivis[nSuivis++] = {k, v, g};
        } else {
            v = Valeur(k, g);
        }
        switch (e.Type_axe) {
            case AxeFixe:
                Translater(m, e.Origine);
                break;
            case AxeRotatif:
            case AxeCalcule:
                Translater(m, e.Origine);
                Tourner(m, e.vecteur, v, g);
                break;
            case AxeLineaire:
            case AxeLineaireOutil:
                Translater(m, e.Origine);
                Glisser(m, e.vecteur, v, g);
                break;
            default:
                break;
        }
    }
};

}  // namespace

JacobienOutil CalculerJacobienOutil(const Robot& robot, const AxesLibres& axes, const ValeursLibres& q) {
    JacobienOutil j{RepereIdentite};
    const int dernier = robot.DernierElement();
    if (dernier < 0) return j;
    Parcours parcours{robot, axes, q};
    for (int i = 0; i <= robot.Element_Principaux; ++i) parcours.Placer(j.outil, std::min(i, dernier));
    const Vecteur& p = j.outil.Pt;
    for (int f = 0; f < axes.n; ++f) {
        j.angulaire[f] = parcours.A[f];
        j.lineaire[f] =
            AjouterMultiple(DifferenceVecteurs(ProduitVectoriel(parcours.A[f], p), parcours.B[f]), parcours.D[f], 1);
    }
    return j;
}

}  // namespace tarvel
