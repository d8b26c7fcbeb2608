// The curves of the axes against the profile worked out by hand.
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

#include "ExecutionEssai.h"
#include "base/Conventions.h"
#include "session/CourbesAxes.h"

namespace tarvel {
namespace {

using essai::Axes;
using essai::EtatExemple;
using essai::SourceTexte;

struct Axe {
    int16_t type;
    double vitesse, acceleration;
};

// A robot whose axes 1 to n all turn about z (or slide along x) at the base,
// with the tool `portee` along x from them.
Robot RobotEssai(const std::vector<Axe>& axes, double portee = 0) {
    Robot r;
    r.NB_axe = static_cast<int16_t>(axes.size());
    r.Elements.resize(axes.size() + 2);
    for (int k = 1; k <= r.NB_axe; ++k) {
        const Axe& a = axes[static_cast<std::size_t>(k - 1)];
        Element& e = r.Elt(k);
        e.Type_axe = a.type;
        e.vecteur = a.type == AxeLineaire ? Vecteur{1, 0, 0} : Vecteur{0, 0, 1};
        e.Vitesse_axe = a.vitesse;
        e.Acceleration_axe = a.acceleration;
    }
    r.Elements.back().Origine = {portee, 0, 0};
    r.Element_Principaux = static_cast<int16_t>(r.DernierElement());
    return r;
}

struct Deplacement {
    std::vector<double> depart, cible;
    double fin = 1;
};

// The moves one after the other from time 0, as a run times them.
Chronologie Chrono(const Robot& robot, const std::vector<Deplacement>& deplacements) {
    Chronologie c;
    c.Commencer();
    for (const Deplacement& d : deplacements) {
        ValeursAxes depart{}, cible{};
        for (std::size_t k = 0; k < d.depart.size(); ++k) {
            depart[static_cast<int>(k) + 1] = d.depart[k];
            cible[static_cast<int>(k) + 1] = d.cible[k];
        }
        c.NoterDebut(ProfilArticulaire(robot, depart, cible, 100), depart, cible, 1);
        c.NoterFraction(d.fin);
    }
    c.Terminer();
    return c;
}

// The points at time t, in order: two or more where the acceleration jumps.
std::vector<PointCourbes> A(const CourbesAxes& courbes, double t) {
    std::vector<PointCourbes> points;
    for (const PointCourbes& p : courbes.points) {
        if (std::fabs(p.temps - t) < 1e-12) points.push_back(p);
    }
    return points;
}

struct Attendu {
    double t;
    int rang;  // among the points at t
    int axe;
    double position, vitesse, acceleration;
};

struct Cas {
    const char* nom;
    std::vector<Axe> axes;
    std::vector<Deplacement> deplacements;
    std::size_t echantillons;  // chosen so that the times below fall on the even spread
    double duree;
    std::vector<Attendu> attendus;
};

// Trapezoid: 90° at 180°/s and 720°/s², T = 0.75 s, t_a = 0.25 s, s'' = 8/s².
// Triangle: 20°, T = 1/3 s, top speed 720 / 6 = 120°/s at 1/6 s.
// Two axes: axis 2 sets V = 1 s and axis 1 sets A = 0.125 s², so s' = 1/s
// at cruise and s'' = 8/s²; axis 2 travels backwards.
// Stopped: the trapezoid cut halfway, at 0.375 s, then 90° back.
const Cas kCas[] = {
    {"trapeze",
     {{AxeRotatif, 180, 720}},
     {{{0}, {90}}},
     16,
     0.75,
     {{0, 0, 1, 0, 0, 0},
      {0, 1, 1, 0, 0, 720},
      {0.1, 0, 1, 3.6, 72, 720},
      {0.25, 0, 1, 22.5, 180, 720},
      {0.25, 1, 1, 22.5, 180, 0},
      {0.5, 0, 1, 67.5, 180, 0},
      {0.5, 1, 1, 67.5, 180, -720},
      {0.7, 0, 1, 89.1, 36, -720},
      {0.75, 0, 1, 90, 0, -720},
      {0.75, 1, 1, 90, 0, 0}}},
    {"triangle",
     {{AxeRotatif, 180, 720}},
     {{{5}, {25}}},
     5,
     1.0 / 3,
     {{1.0 / 12, 0, 1, 7.5, 60, 720},
      {1.0 / 6, 0, 1, 15, 120, 720},
      {1.0 / 6, 1, 1, 15, 120, -720},
      {1.0 / 4, 0, 1, 22.5, 60, -720},
      {1.0 / 3, 1, 1, 25, 0, 0}}},
    {"deux axes",
     {{AxeRotatif, 200, 800}, {AxeRotatif, 60, 600}},
     {{{0, 10}, {100, -50}}},
     3,
     1.125,
     {{0.125, 0, 1, 6.25, 100, 800},
      {0.125, 0, 2, 6.25, -60, -480},
      {0.125, 1, 2, 6.25, -60, 0},
      {0.5625, 0, 1, 50, 100, 0},
      {0.5625, 0, 2, -20, -60, 0},
      {1.125, 0, 2, -50, 0, 480}}},
    {"arrete",
     {{AxeRotatif, 180, 720}},
     {{{0}, {90}, 0.5}, {{45}, {-45}}},
     4,
     1.125,
     {{0.375, 0, 1, 45, 180, 0},
      {0.375, 1, 1, 45, 0, 0},
      {0.375, 2, 1, 45, 0, 0},
      {0.375, 3, 1, 45, 0, -720},
      {0.75, 0, 1, 0, -180, 0},
      {1.125, 0, 1, -45, 0, 720},
      {1.125, 1, 1, -45, 0, 0}}},
};

TEST(CourbesAxes, FollowTheProfileWorkedOutByHand) {
    for (const Cas& c : kCas) {
        const Robot robot = RobotEssai(c.axes);
        const CourbesAxes courbes = CalculerCourbes(Chrono(robot, c.deplacements), robot, c.echantillons);
        EXPECT_EQ(courbes.axes, static_cast<int>(c.axes.size())) << c.nom;
        ASSERT_FALSE(courbes.points.empty()) << c.nom;
        EXPECT_EQ(courbes.points.front().temps, 0) << c.nom;
        EXPECT_NEAR(courbes.points.back().temps, c.duree, 1e-12) << c.nom;
        for (std::size_t i = 1; i < courbes.points.size(); ++i) {
            EXPECT_LE(courbes.points[i - 1].temps, courbes.points[i].temps) << c.nom << " " << i;
        }
        for (const Attendu& a : c.attendus) {
            const std::vector<PointCourbes> points = A(courbes, a.t);
            ASSERT_LT(a.rang, static_cast<int>(points.size())) << c.nom << " t = " << a.t;
            const PointCourbes& p = points[static_cast<std::size_t>(a.rang)];
            EXPECT_NEAR(p.position[a.axe], a.position, 1e-9) << c.nom << " t = " << a.t << " rang " << a.rang;
            EXPECT_NEAR(p.vitesse[a.axe], a.vitesse, 1e-9) << c.nom << " t = " << a.t << " rang " << a.rang;
            EXPECT_NEAR(p.acceleration[a.axe], a.acceleration, 1e-9) << c.nom << " t = " << a.t << " rang " << a.rang;
        }
    }
}

// A move ends exactly on its target, or at its fraction when cut short.
TEST(CourbesAxes, MovesEndOnTheirTargetOrWhereTheyStopped) {
    const Robot robot = RobotEssai({{AxeRotatif, 180, 720}, {AxeLineaire, 1000, 4000}});
    const CourbesAxes entier = CalculerCourbes(Chrono(robot, {{{0.1, 0.7}, {0.3, -123.4}}}), robot);
    EXPECT_EQ(entier.points.back().position[1], 0.3);
    EXPECT_EQ(entier.points.back().position[2], -123.4);
    const CourbesAxes coupe = CalculerCourbes(Chrono(robot, {{{0, 0}, {80, 400}, 0.25}}), robot);
    EXPECT_EQ(coupe.points.back().position[1], 20);
    EXPECT_EQ(coupe.points.back().position[2], 100);
    EXPECT_TRUE(CalculerCourbes(Chronologie{}, robot).points.empty());
}

// The tool point turning at `portee` about z moves at portee times the angular
// speed in radians; on a slide it moves at the slide's speed.
TEST(CourbesAxes, ToolSpeedFromTheAxesSpeeds) {
    struct CasOutil {
        Axe axe;
        double portee;
        double depart, cible;  // long enough to reach the axis's speed
        double facteur;        // tool speed over axis speed
    };
    const CasOutil cas[] = {{{AxeRotatif, 180, 720}, 500, 30, -60, 500 * std::numbers::pi / 180},
                            {{AxeLineaire, 1000, 4000}, 300, 0, 600, 1}};
    for (const CasOutil& c : cas) {
        const Robot robot = RobotEssai({c.axe}, c.portee);
        const CourbesAxes courbes = CalculerCourbes(Chrono(robot, {{{c.depart}, {c.cible}}}), robot);
        double pointe = 0;
        for (const PointCourbes& p : courbes.points) {
            EXPECT_NEAR(p.vitesseOutil, c.facteur * std::fabs(p.vitesse[1]), 1e-6 * (1 + p.vitesseOutil)) << p.temps;
            pointe = std::max(pointe, p.vitesseOutil);
        }
        EXPECT_NEAR(pointe, c.facteur * c.axe.vitesse, 1e-6 * pointe);
    }
}

// A run of the six-axis arm: the curves span the program's time and end on
// the pose the run left.
TEST(CourbesAxes, RunOfTheSampleArm) {
    Etat etat = EtatExemple("Bras6.dat");
    IhmEnregistreur ihm;
    SourceTexte source("MOVEJ(10,20,-15,0,30,0)\r\nMOVEJ(-40,0,10,20)\r\nMOVEJ(0)");
    ASSERT_EQ(ExecuterProgramme(etat, ihm, source), FinExecution::FinDuTexte);
    const CourbesAxes courbes = CalculerCourbes(etat.chrono, etat.robot);
    EXPECT_EQ(courbes.axes, 6);
    ASSERT_FALSE(courbes.points.empty());
    EXPECT_NEAR(courbes.points.back().temps, etat.chrono.instant, 1e-12);
    const std::vector<double> fin = Axes(etat);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(courbes.points.back().position[k], fin[static_cast<std::size_t>(k - 1)]);
    double pointe = 0;
    for (const PointCourbes& p : courbes.points) pointe = std::max(pointe, p.vitesseOutil);
    EXPECT_GT(pointe, 0);
}

TEST(CourbesAxes, CsvKeepsEveryDigit) {
    CourbesAxes courbes;
    courbes.axes = 2;
    PointCourbes p;
    p.temps = 0.1 + 0.2;
    p.position[1] = 1.0 / 3;
    p.vitesse[1] = -2;
    p.acceleration[1] = 1e-20;
    p.position[2] = 45;
    p.vitesse[2] = 0;
    p.acceleration[2] = -720;
    p.vitesseOutil = std::numbers::pi * 500;
    courbes.points = {p};
    const std::string csv = TexteCsvCourbes(courbes);
    const std::string entete =
        "temps,axe1_position,axe1_vitesse,axe1_acceleration,axe2_position,axe2_vitesse,axe2_acceleration,"
        "outil_vitesse\n";
    ASSERT_EQ(csv.substr(0, entete.size()), entete);
    std::vector<double> valeurs;
    std::string ligne = csv.substr(entete.size());
    ASSERT_EQ(ligne.back(), '\n');
    ligne.pop_back();
    for (std::size_t debut = 0;;) {
        const std::size_t virgule = ligne.find(',', debut);
        valeurs.push_back(ConvertirStrict(ligne.substr(debut, virgule - debut)));
        if (virgule == std::string::npos) break;
        debut = virgule + 1;
    }
    const std::vector<double> attendues = {p.temps,       p.position[1], p.vitesse[1],      p.acceleration[1],
                                           p.position[2], p.vitesse[2],  p.acceleration[2], p.vitesseOutil};
    EXPECT_EQ(valeurs, attendues);
}

}  // namespace
}  // namespace tarvel
