#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "AidesCinematique.h"
#include "base/SortieLog.h"
#include "kinematics/BornesMouvement.h"
#include "kinematics/PlacementsMonde.h"
#include "kinematics/Verin.h"
#include "robot/LireMaillage.h"

namespace tarvel {
namespace {

class Muet : public SortieLog {
public:
    void EcrireLog(const std::string&, int16_t) override {}
    void EffacerLog() override {}
    void MessageErreur(const std::string&, const std::string&) override {}
    void Voyant(int16_t, bool) override {}
};

Robot AvecSesMaillages(const std::string& fichier) {
    Robot r = essai::RobotExemple(fichier);
    Muet muet;
    for (Element& e : r.Elements) {
        if (!e.Fichier.empty()) LireMaillage(e, std::string(TARVEL_DONNEES) + "/Robot_def/" + e.Fichier, 0, muet);
    }
    return r;
}

std::vector<double> Valeurs(const Robot& r) {
    std::vector<double> v;
    for (const Element& e : r.Elements) v.push_back(e.Valeur);
    return v;
}

std::vector<double> Entre(const std::vector<double>& a, const std::vector<double>& b, double t) {
    std::vector<double> v(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) v[i] = a[i] + t * (b[i] - a[i]);
    return v;
}

// How a step's ends are drawn: anywhere within the limits, a wrist-sized
// step, a single axis turned far, a linear axis alone.
constexpr int kEssais = 60;

enum class Tirage { Loin, Court, UnAxe };

std::vector<double> Arrivee(const Robot& r, const std::vector<double>& depart, Tirage tirage, std::mt19937& gen) {
    std::vector<double> v = depart;
    const int seul = std::uniform_int_distribution<int>(1, r.NB_axe)(gen);
    for (int k = 1; k <= r.NB_axe; ++k) {
        const Element& e = r.Elt(k);
        const auto i = static_cast<std::size_t>(k);
        if (tirage == Tirage::UnAxe && k != seul) continue;
        const double cible = std::uniform_real_distribution<double>(e.Mini_axe, e.Maxi_axe)(gen);
        v[i] = tirage == Tirage::Court ? depart[i] + (cible - depart[i]) * 0.02 : cible;
    }
    return v;
}

// The bound is never below what the vertices of a placed mesh travel between
// two fractions of a random step, on every sample robot (a jack on Bras6 and
// the Palettiseur's rods, a rail on BrasRail7, a computed axis), for steps far
// and short and for one axis alone; and, over a short step, it stays within
// a few times the largest travel of a vertex, so that it is usable.
TEST(BornesMouvement, NeverBelowTheTravelOfAnyVertex) {
    for (const char* fichier : {"Bras6.dat", "BrasRail7.dat", "Palettiseur.dat", "Scara4.dat"}) {
        SCOPED_TRACE(fichier);
        const Robot r = AvecSesMaillages(fichier);
        BornesMouvement b;
        PreparerBornes(r, b);
        std::mt19937 gen(2024);
        PlacementsRobot p1, p2, p0, pf;
        double pire = 0;  // largest bound over largest travel
        for (int essai = 0; essai < kEssais; ++essai) {
            const Tirage tirage = static_cast<Tirage>(essai % 3);
            std::vector<double> depart = Valeurs(r);
            for (int k = 1; k <= r.NB_axe; ++k) {
                const Element& e = r.Elt(k);
                depart[std::size_t(k)] = std::uniform_real_distribution<double>(e.Mini_axe, e.Maxi_axe)(gen);
            }
            const std::vector<double> arrivee = Arrivee(r, depart, tirage, gen);
            BornerMouvement(r, depart, arrivee, b);
            double t1 = std::uniform_real_distribution<double>(0, 1)(gen);
            double t2 = std::uniform_real_distribution<double>(0, 1)(gen);
            if (t1 > t2) std::swap(t1, t2);
            PlacerElements(r, Entre(depart, arrivee, t1), p1);
            PlacerElements(r, Entre(depart, arrivee, t2), p2);
            PlacerElements(r, depart, p0);
            PlacerElements(r, arrivee, pf);
            for (std::size_t i = 0; i < r.Elements.size(); ++i) {
                if (p1.dessine[i] == 0) continue;
                ASSERT_TRUE(std::isfinite(b.parElement[i])) << i;
                const Maillage& m = *r.Elements[i].maillage;
                double course = 0, totale = 0;
                for (int32_t v = 0; v < m.NbVertex; ++v) {
                    const Vecteur& x = m.Vertex[std::size_t(v)];
                    course = std::max(course, Distance(Point(p1.maillage[i], x), Point(p2.maillage[i], x)));
                    totale = std::max(totale, Distance(Point(p0.maillage[i], x), Point(pf.maillage[i], x)));
                }
                EXPECT_LE(course, (t2 - t1) * b.parElement[i] * (1 + 1e-9) + 1e-9)
                    << "element " << i << " essai " << essai;
                if (tirage == Tirage::Court && totale > 1) pire = std::max(pire, b.parElement[i] / totale);
            }
        }
        EXPECT_LT(pire, 40) << "bound far above the real travel";
    }
}

// The smallest distance between vertices of two elements, a few of each.
double DistanceSommets(const Robot& r, const PlacementsRobot& p, std::size_t i, std::size_t j) {
    const Maillage& a = *r.Elements[i].maillage;
    const Maillage& b = *r.Elements[j].maillage;
    const int32_t pasA = std::max(1, a.NbVertex / 40), pasB = std::max(1, b.NbVertex / 40);
    double d = HUGE_VAL;
    for (int32_t u = 0; u < a.NbVertex; u += pasA) {
        const Vecteur x = Point(p.maillage[i], a.Vertex[std::size_t(u)]);
        for (int32_t v = 0; v < b.NbVertex; v += pasB) d = std::min(d, Distance(x, Point(p.maillage[j], b.Vertex[std::size_t(v)])));
    }
    return d;
}

// The distance of two elements changes no faster than the bound of the pair,
// which leaves out the moves that carry both; against an object that does not
// move, it is the element's whole bound.
TEST(BornesMouvement, PairBoundHoldsTheChangeOfDistance) {
    for (const char* fichier : {"Bras6.dat", "BrasRail7.dat", "Palettiseur.dat", "Scara4.dat"}) {
        SCOPED_TRACE(fichier);
        const Robot r = AvecSesMaillages(fichier);
        BornesMouvement b;
        PreparerBornes(r, b);
        std::mt19937 gen(99);
        PlacementsRobot p1, p2;
        const int n = static_cast<int>(r.Elements.size());
        for (int essai = 0; essai < 20; ++essai) {
            std::vector<double> depart = Valeurs(r);
            for (int k = 1; k <= r.NB_axe; ++k) {
                const Element& e = r.Elt(k);
                depart[std::size_t(k)] = std::uniform_real_distribution<double>(e.Mini_axe, e.Maxi_axe)(gen);
            }
            const std::vector<double> arrivee = Arrivee(r, depart, static_cast<Tirage>(essai % 3), gen);
            BornerMouvement(r, depart, arrivee, b);
            const double t1 = std::uniform_real_distribution<double>(0, 0.5)(gen), t2 = t1 + 0.5;
            PlacerElements(r, Entre(depart, arrivee, t1), p1);
            PlacerElements(r, Entre(depart, arrivee, t2), p2);
            for (int i = 0; i < n; ++i) {
                if (p1.dessine[std::size_t(i)] == 0) continue;
                EXPECT_EQ(VitessePaire(b, i, -1), b.parElement[std::size_t(i)]);
                for (int j = i + 1; j < n; ++j) {
                    if (p1.dessine[std::size_t(j)] == 0) continue;
                    const double avant = DistanceSommets(r, p1, std::size_t(i), std::size_t(j));
                    const double apres = DistanceSommets(r, p2, std::size_t(i), std::size_t(j));
                    EXPECT_LE(std::fabs(apres - avant), 0.5 * VitessePaire(b, i, j) * (1 + 1e-9) + 1e-9)
                        << i << " / " << j << " essai " << essai;
                }
            }
        }
    }
}

// A jack's parts turn at most the bounded rate times their driving axis,
// checked by finite differences over the drive's whole range.
TEST(BornesMouvement, JackRateBoundsCalculVerin) {
    const Robot r = essai::RobotExemple("Bras6.dat");
    const TauxVerin taux = TauxMaxVerin(r, 7);
    ASSERT_TRUE(std::isfinite(taux.verin));
    double plusRaide = 0;
    const double h = 1e-3;
    for (double d = -90; d + h <= 135; d += 0.25) {
        const ValeursVerin a = CalculVerin(r, 7, d), b = CalculVerin(r, 7, d + h);
        const double dv = std::remainder(b.verin - a.verin, 360.0), dt = std::remainder(b.tige - a.tige, 360.0);
        EXPECT_LE(std::fabs(dv), taux.verin * h * (1 + 1e-6)) << d;
        EXPECT_LE(std::fabs(dt), taux.tige * h * (1 + 1e-6)) << d;
        plusRaide = std::max(plusRaide, std::fabs(dv) / h);
    }
    EXPECT_GT(plusRaide, 0.2 * taux.verin) << "the bound should not be loose by more than 5 times here";
}

}  // namespace
}  // namespace tarvel
