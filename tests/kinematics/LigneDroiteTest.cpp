// Straight lines solved step by step on the sample robots and on robots of
// kind 4: where each step puts the tool, and where a line is refused.
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "AidesCinematique.h"
#include "RobotsGeneraux.h"
#include "kinematics/DestinationOutil.h"
#include "kinematics/LigneDroite.h"
#include "kinematics/ModeleInverse.h"

namespace tarvel {
namespace {

using essai::Placer;
using essai::RobotExemple;

ValeursAxes Valeurs(const Robot& r) {
    ValeursAxes v{};
    for (int k = 1; k <= r.NB_axe; ++k) v[k] = r.Elt(k).Valeur;
    return v;
}

// The tool frame with its point read as the line names it.
Repere RepereLigne(Robot r, const ValeursAxes& v) {
    Placer(r, v);
    Repere o = CalculRepereOutil(r);
    o.Pt = DestinationDuRepere(r, o).p;
    return o;
}

// The solver's answer, in `configuration`, for the tool frame the robot has
// at `valeurs`, solved from the robot's current values; the robot is left there.
ValeursAxes Resoudre(Robot& r, const ValeursAxes& valeurs, ConfigurationBras configuration) {
    Robot copie = r;
    Placer(copie, valeurs);
    const DestinationOutil d = DestinationDuRepere(copie, CalculRepereOutil(copie));
    Vecteur p = d.p;
    ValeursAxes v{};
    const ReponseModele reponse = ResoudreDestination(r, p, {d.A, d.B, d.C, false}, configuration, v);
    EXPECT_EQ(reponse.resolution, Resolution::Atteinte);
    return v;
}

double Composante(const Vecteur& v, int i) {
    return i == 0 ? v.x : i == 1 ? v.y : v.z;
}

// The frame b a^T as rows, the axes' rotation from a to b.
std::array<std::array<double, 3>, 3> Relative(const Repere& a, const Repere& b) {
    const Vecteur ca[3] = {a.Vx, a.Vy, a.Vz}, cb[3] = {b.Vx, b.Vy, b.Vz};
    std::array<std::array<double, 3>, 3> q{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            for (int c = 0; c < 3; ++c) q[i][j] += Composante(cb[c], i) * Composante(ca[c], j);
        }
    }
    return q;
}

// The axes at the fraction s of the turn from a to b, read here from the
// rotation's trace and skew part (Rodrigues), not as the line computes them.
Repere AxesInterpoles(const Repere& a, const Repere& b, double s) {
    const auto q = Relative(a, b);
    const Vecteur w{q[2][1] - q[1][2], q[0][2] - q[2][0], q[1][0] - q[0][1]};
    const double angle = std::atan2(Norme(w) / 2, (q[0][0] + q[1][1] + q[2][2] - 1) / 2);
    if (Norme(w) == 0) return a;
    const Vecteur u{w.x / Norme(w), w.y / Norme(w), w.z / Norme(w)};
    const double t = s * angle, c = std::cos(t), sn = std::sin(t);
    auto tourner = [&](const Vecteur& v) {
        const Vecteur uv = ProduitVectoriel(u, v);
        const double k = ProduitScalaire(u, v) * (1 - c);
        return Vecteur{v.x * c + uv.x * sn + u.x * k, v.y * c + uv.y * sn + u.y * k, v.z * c + uv.z * sn + u.z * k};
    };
    return {{}, tourner(a.Vx), tourner(a.Vy), tourner(a.Vz)};
}

struct CasLigne {
    const char* nom;
    std::function<Robot()> robot;
    ValeursAxes depart, arrivee;  // joint values whose tool frames the line joins
    ConfigurationBras configuration;
};

void PrintTo(const CasLigne& c, std::ostream* os) {
    *os << c.nom;
}

class LigneDroiteExemples : public ::testing::TestWithParam<CasLigne> {};

TEST_P(LigneDroiteExemples, EveryStepOnTheSegmentAndTheTurnTheLastOnTheDestination) {
    const CasLigne& c = GetParam();
    Robot r = c.robot();
    Placer(r, c.depart);
    Placer(r, Resoudre(r, c.depart, c.configuration));
    const ValeursAxes depart = Valeurs(r);
    const ValeursAxes cible = Resoudre(r, c.arrivee, c.configuration);
    const Repere a = RepereLigne(r, depart), b = RepereLigne(r, cible);
    std::vector<ValeursAxes> poses;
    const RefusLigne refus = PlanifierLigneDroite(r, cible, c.configuration, poses);
    ASSERT_EQ(refus.defaut, DefautLigne::Aucun) << "pas " << refus.pas << " axe " << refus.axe;
    const int n = refus.nbPas;
    ASSERT_EQ(static_cast<int>(poses.size()), n);
    EXPECT_GE(n, 4);
    for (int pas = 1; pas <= n; ++pas) {
        const double s = static_cast<double>(pas) / n;
        const Repere o = RepereLigne(r, poses[static_cast<std::size_t>(pas - 1)]);
        const Vecteur attendu = AjouterMultiple(a.Pt, DifferenceVecteurs(b.Pt, a.Pt), s);
        EXPECT_TRUE(essai::Egal(o.Pt, attendu, 1e-6)) << "pas " << pas;
        const Repere axes = AxesInterpoles(a, b, s);
        EXPECT_TRUE(essai::Egal(o.Vx, axes.Vx, 1e-9) && essai::Egal(o.Vy, axes.Vy, 1e-9) &&
                    essai::Egal(o.Vz, axes.Vz, 1e-9))
            << "pas " << pas;
    }
    for (int k = 1; k <= r.NB_axe; ++k) {
        // The same pose: a rotary axis may end a whole turn from the solver's answer.
        const double tours = r.Elt(k).Type_axe == AxeRotatif ? std::nearbyint((poses.back()[k] - cible[k]) / 360) : 0;
        EXPECT_EQ(poses.back()[k], cible[k] + 360 * tours) << "axe " << k;
        EXPECT_EQ(r.Elt(k).Valeur, depart[k]) << "axe " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Robots, LigneDroiteExemples,
    ::testing::Values(
        CasLigne{"Bras6",
                 [] { return RobotExemple("Bras6.dat"); },
                 {0, 10, 20, 10, 20, -40, 10},
                 {0, -15, 35, 5, -10, -55, 40},
                 {}},
        CasLigne{"Bras6_haute_gauche",
                 [] { return RobotExemple("Bras6.dat"); },
                 {0, 30, 40, -60, 80, -40, 10},
                 {0, 20, 55, -70, 100, -55, 40},
                 {true, true}},
        CasLigne{"BrasRail7",
                 [] { return RobotExemple("BrasRail7.dat"); },
                 {0, 600, 10, 20, 10, 20, -40, 10},
                 {0, 600, -20, 30, 0, -10, -50, 60},
                 {}},
        CasLigne{"Palettiseur",
                 [] { return RobotExemple("Palettiseur.dat"); },
                 {0, 10, 20, -10, 0, 0, 30},
                 {0, -30, 40, 10, 0, 0, -20},
                 {}},
        CasLigne{
            "Scara4", [] { return RobotExemple("Scara4.dat"); }, {0, 30, 60, -50, 20}, {0, -40, 90, -120, -60}, {}},
        CasLigne{"Scara4_gauche",
                 [] { return RobotExemple("Scara4.dat"); },
                 {0, 30, -60, -50, 20},
                 {0, -40, -90, -120, -60},
                 {false, true}},
        CasLigne{"BrasDecale", essai::BrasDecale, {0, 10, 20, 10, 20, -40, 10}, {0, -15, 35, 5, -10, -55, 40}, {}},
        CasLigne{"BrasOblique", essai::BrasOblique, {0, 10, 20, 10, 20, -40, 10}, {0, -15, 35, 5, -10, -55, 40}, {}}),
    [](const ::testing::TestParamInfo<CasLigne>& i) { return std::string(i.param.nom); });

// The six-axis arm's tool turned by 20 degrees about the second wrist axis,
// from +10 to -10 degrees with the arm still: halfway the tool axis lies
// along the forearm, where the wrist can turn either way.
TEST(LigneDroite, ThroughTheWristSingularityRefusedHalfwayNothingMoved) {
    Robot r = RobotExemple("Bras6.dat");
    const ConfigurationBras configuration{};
    Placer(r, Resoudre(r, {0, 0, 30, 20, 0, 10, 0}, configuration));
    const ValeursAxes depart = Valeurs(r);
    const ValeursAxes cible = Resoudre(r, {0, 0, 30, 20, 0, -10, 0}, configuration);
    std::vector<ValeursAxes> poses;
    const RefusLigne refus = PlanifierLigneDroite(r, cible, configuration, poses);
    EXPECT_EQ(refus.defaut, DefautLigne::SingularitePoignet);
    ASSERT_EQ(refus.nbPas % 2, 1) << "an odd count puts no step on the singularity itself";
    EXPECT_EQ(refus.pas, (refus.nbPas + 1) / 2);
    EXPECT_EQ(refus.axe, 5);
    EXPECT_LT(std::fabs(refus.valeur), 1.0);
    for (int k = 1; k <= r.NB_axe; ++k) EXPECT_EQ(r.Elt(k).Valeur, depart[k]);
}

// The planar arm (300 and 250 long) along the line x = x0, y from -300 to
// 300: it cannot bend past its elbow's limit, nor reach nearer its base axis
// than 50. The first step nearer than the bound is refused.
struct CasRefus {
    const char* nom;
    double x0;
    double elbowMax;  // degrees
    DefautLigne defaut;
    int axe;
    double rayon;  // the distance to the base axis below which a step fails
};

class LigneDroiteRefusee : public ::testing::TestWithParam<CasRefus> {};

TEST_P(LigneDroiteRefusee, AtTheFirstStepPastTheBoundNothingMoved) {
    const CasRefus& c = GetParam();
    Robot r = RobotExemple("Scara4.dat");
    r.Elt(1).Mini_axe = -180;
    r.Elt(1).Maxi_axe = 180;
    r.Elt(2).Mini_axe = -c.elbowMax;
    r.Elt(2).Maxi_axe = c.elbowMax;
    const ConfigurationBras configuration{};
    ValeursAxes depart{}, cible{};
    Vecteur p{c.x0, -300, 100};
    ASSERT_EQ(ResoudreDestination(r, p, {0, 0, 0, false}, configuration, depart).resolution, Resolution::Atteinte);
    Placer(r, depart);
    p = {c.x0, 300, 100};
    ASSERT_EQ(ResoudreDestination(r, p, {0, 0, 0, false}, configuration, cible).resolution, Resolution::Atteinte);
    std::vector<ValeursAxes> poses;
    const RefusLigne refus = PlanifierLigneDroite(r, cible, configuration, poses);
    int attendu = 0;
    for (int pas = 1; pas <= refus.nbPas && attendu == 0; ++pas) {
        const double y = -300 + 600.0 * pas / refus.nbPas;
        if (std::hypot(c.x0, y) < c.rayon) attendu = pas;
    }
    EXPECT_EQ(refus.defaut, c.defaut);
    EXPECT_EQ(refus.pas, attendu);
    EXPECT_EQ(refus.axe, c.axe);
    EXPECT_EQ(refus.nbPas, 300);
    for (int k = 1; k <= r.NB_axe; ++k) EXPECT_EQ(r.Elt(k).Valeur, depart[k]);
}

// The elbow reaches 145 degrees at r^2 = 300^2 + 250^2 + 2 300 250 cos 145.
INSTANTIATE_TEST_SUITE_P(Scara4, LigneDroiteRefusee,
                         ::testing::Values(CasRefus{"coude_en_butee", 150, 145, DefautLigne::HorsLimites, 2,
                                                    std::sqrt(300.0 * 300 + 250.0 * 250 +
                                                              2 * 300.0 * 250 * std::cos(145 * M_PI / 180))},
                                           CasRefus{"hors_d_atteinte", 30, 180, DefautLigne::PointInaccessible, 0, 50}),
                         [](const ::testing::TestParamInfo<CasRefus>& i) { return std::string(i.param.nom); });

TEST(LigneDroite, StepCountAsTheJointMovesCountTheirs) {
    EXPECT_EQ(NombrePasLigne(0, 0), 4);
    EXPECT_EQ(NombrePasLigne(9, 0), 4);
    EXPECT_EQ(NombrePasLigne(11, 0), 6);    // 5.5 to even
    EXPECT_EQ(NombrePasLigne(13, 0), 6);    // 6.5 to even
    EXPECT_EQ(NombrePasLigne(10, 30), 15);  // the turn counts more
    EXPECT_EQ(NombrePasLigne(70000, 0), -1);
}

}  // namespace
}  // namespace tarvel
