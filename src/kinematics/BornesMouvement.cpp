#include "kinematics/BornesMouvement.h"

#include <algorithm>
#include <cmath>

#include "geometry/Angles.h"
#include "kinematics/ValeursDependantes.h"

namespace tarvel {

namespace {

bool Existe(const Robot& robot, int i) {
    return i >= 0 && i <= robot.DernierElement();
}

bool Unitaire(const Vecteur& v) {
    return std::fabs(Norme(v) - 1) <= 1e-9;
}

// The speeds of the values that follow the axes, in the order and over the
// steps of CalculerValeursDependantes, so that each speed bounds the value
// that the walk will read.
class Vitesses {
public:
    Vitesses(const Robot& robot, std::vector<double>& s) : robot_(robot), s_(s) {}

    void Tout() { ParcourirDependances(robot_, *this); }

    void Calculer(int i) {
        const Element& e = robot_.Elt(i);
        if (e.Type_axe != AxeCalcule) return;
        double v = 0;
        PourChaqueSource(robot_, e, [&](double, int n) { v += S(n); });
        S(i) = v;
    }

    void Associe(int a) {
        if (!Existe(robot_, a)) return;
        const int e = robot_.Elt(a).Equivalence_Axe;
        if (e != 0 && Existe(robot_, e)) S(a) = S(e);
    }

    void Verin(int j) {
        if (!Existe(robot_, j) || !Existe(robot_, j + 1)) return;
        const int e = robot_.Elt(j).Equivalence_Axe;
        if (e == 0 || !Existe(robot_, e)) return;
        const TauxVerin taux = TauxMaxVerin(robot_, j);
        // A still axis moves nothing, however steep the jack.
        S(j) = S(e) == 0 ? 0 : taux.verin * S(e);
        S(j + 1) = S(e) == 0 ? 0 : taux.tige * S(e);
    }

private:
    double& S(int i) { return s_[static_cast<std::size_t>(i)]; }

    const Robot& robot_;
    std::vector<double>& s_;
};

// The walk of PlacementsMonde over the bounds: `tours` holds what moves the
// frame the walk stands in.
class Parcours {
public:
    Parcours(const Robot& robot, BornesMouvement& b) : robot_(robot), b_(b) {}

    void Tout() {
        b_.tours.clear();
        std::fill(b_.parElement.begin(), b_.parElement.end(), 0.0);
        std::fill(b_.prefixe.begin(), b_.prefixe.end(), 0);
        std::fill(b_.propre.begin(), b_.propre.end(), 0.0);
        for (int i = 0; i <= robot_.Element_Principaux && Existe(robot_, i); ++i) {
            const Element& e = robot_.Elt(i);
            Element_(i);
            if (e.Element_Associe != 0 && Existe(robot_, e.Element_Associe)) Element_(e.Element_Associe);
            if (e.Connexion_Verin != 0 && Existe(robot_, e.Connexion_Verin)) Element_(e.Connexion_Verin);
        }
        Noter(b_.vitesses.size(), b_.rayonFin, 0);
    }

private:
    // Largest |v| over the way for a value whose speed is at most s: it is
    // within s t of its start and s (1 - t) of its end.
    double Amplitude(std::size_t k) const {
        return (std::fabs(b_.depart[k]) + std::fabs(b_.arrivee[k]) + b_.vitesses[k]) / 2;
    }

    // Row k: the moves so far, for points within `portee` of the frame the
    // walk stands in, and the object's own share.
    void Noter(std::size_t k, double portee, double propre) {
        const std::size_t n = b_.tours.size();
        double* rang = &b_.parts[k * b_.largeur];
        rang[n] = 0;
        for (std::size_t c = n; c-- > 0;) {
            const BornesMouvement::Tour& t = b_.tours[c];
            rang[c] = rang[c + 1] + (t.rotation ? t.vitesse * (t.bras + portee) : t.vitesse);
        }
        b_.prefixe[k] = static_cast<int>(n);
        b_.propre[k] = propre;
        if (k < b_.parElement.size()) b_.parElement[k] = rang[0] + propre;
    }

    void Allonger(double longueur) {
        for (BornesMouvement::Tour& t : b_.tours) t.bras += longueur;
    }

    void Element_(int i) {
        const Element& e = robot_.Elt(i);
        if (e.maillage->NbVertex <= 0) return;
        const auto k = static_cast<std::size_t>(i);
        const double origine = Norme(e.Origine), rayon = b_.rayons[k];
        const double vitesse = b_.vitesses[k], norme = Norme(e.vecteur);
        switch (e.Type_axe) {
            case AxeFixe:
                Noter(k, origine + rayon, 0);
                Allonger(origine);
                return;
            case AxeRotatif:
            case AxeCalcule:
            case AxeRotatifSeul: {
                // An element turns by |V| times its value.
                const double w = vitesse * DegEnRad * norme;
                Noter(k, origine + rayon, w * rayon);
                if (e.Type_axe == AxeRotatifSeul) return;
                Allonger(origine);
                if (w > 0) b_.tours.push_back({w, 0, true});
                return;
            }
            case AxeLineaire:
            case AxeLineaireSeul: {
                const double course = Amplitude(k) * norme, v = vitesse * norme;
                Noter(k, origine + course + rayon, v);
                if (e.Type_axe == AxeLineaireSeul) {
                    Allonger(origine);
                    return;
                }
                Allonger(origine + course);
                if (v > 0) b_.tours.push_back({v, 0, false});
                return;
            }
            default:
                Noter(k, rayon, 0);
                return;
        }
    }

    const Robot& robot_;
    BornesMouvement& b_;
};

}  // namespace

double RayonMaillage(const Maillage& m) {
    double r = 0;
    for (int32_t i = 0; i < m.NbVertex; ++i) r = std::max(r, Norme(m.Vertex[static_cast<std::size_t>(i)]));
    return r;
}

void PreparerBornes(const Robot& robot, BornesMouvement& b) {
    const std::size_t n = robot.Elements.size();
    b.rayons.resize(n);
    for (std::size_t i = 0; i < n; ++i) b.rayons[i] = RayonMaillage(*robot.Elements[i].maillage);
    b.vitesses.assign(n, 0);
    b.parElement.assign(n, 0);
    b.depart.assign(n, 0);
    b.arrivee.assign(n, 0);
    b.tours.clear();
    // At most one move per drawing of an element, and each element is drawn
    // at most three times (main chain, associated, jack).
    b.largeur = 3 * n + 4;
    b.tours.reserve(b.largeur);
    b.prefixe.assign(n + 1, 0);
    b.propre.assign(n + 1, 0);
    b.parts.assign((n + 1) * b.largeur, 0);
}

void BornerMouvement(const Robot& robot, std::span<const double> depart, std::span<const double> arrivee,
                     BornesMouvement& b) {
    const std::size_t n = b.vitesses.size();
    for (std::size_t i = 0; i < n; ++i) {
        b.depart[i] = i < depart.size() ? depart[i] : 0;
        b.arrivee[i] = i < arrivee.size() ? arrivee[i] : 0;
        b.vitesses[i] = std::fabs(b.arrivee[i] - b.depart[i]);
    }
    CalculerValeursDependantes(robot, b.depart);
    CalculerValeursDependantes(robot, b.arrivee);
    Vitesses(robot, b.vitesses).Tout();
    Parcours(robot, b).Tout();
}

double VitessePaire(const BornesMouvement& b, int i, int j) {
    auto partage = [&](int k) { return k < 0 ? 0 : b.prefixe[static_cast<std::size_t>(k)]; };
    const int commun = std::min(partage(i), partage(j));
    auto reste = [&](int k) {
        if (k < 0) return 0.0;
        const auto r = static_cast<std::size_t>(k);
        return b.parts[r * b.largeur + static_cast<std::size_t>(commun)] + b.propre[r];
    };
    return reste(i) + reste(j);
}

// CalculVerin measures the angle at A between A and B' - A, where B' is B
// turned about the driving axis Ve through the foot. With both projections
// along Ve (unit) the three points stay in one plane, B' runs on a circle of
// radius |B| at |B| per radian and stays at least ||A| - |B|| from A: the
// direction of B' - A, hence the cylinder, turns at most |B| / ||A| - |B||
// times as fast as the axis, and the rod, which turns by that minus the axis,
// one more.
TauxVerin TauxMaxVerin(const Robot& robot, int j) {
    const Element& verin = robot.Elt(j);
    const Element& tige = robot.Elt(j + 1);
    const Element& moteur = robot.Elt(verin.Equivalence_Axe);
    const Vecteur& Ve = moteur.vecteur;
    const Vecteur& Vv = verin.vecteur;
    constexpr double infini = HUGE_VAL;
    if (!Unitaire(Ve) || !Unitaire(Vv) || Norme(ProduitVectoriel(Ve, Vv)) > 1e-12) return {infini, infini};
    auto projeter = [](const Vecteur& X, const Vecteur& V) { return SoustraireMultiple(X, V, ProduitScalaire(V, X)); };
    const Vecteur pied = projeter(moteur.Origine, Ve);
    const double a = Norme(DifferenceVecteurs(projeter(verin.Origine, Vv), pied));
    const double b = Norme(DifferenceVecteurs(projeter(AjouterMultiple(moteur.Origine, tige.Origine, 1), Vv), pied));
    if (b == 0) return {0, 1};
    const double ecart = std::fabs(a - b);
    // Rounding of the measured angle stays far below this relative room.
    const double taux = ecart > 1e-9 * b ? (b / ecart) * (1 + 1e-9) : infini;
    return {taux, taux + 1};
}

}  // namespace tarvel
