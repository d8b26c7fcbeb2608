// Round trips: joint values drawn within the axis limits give a tool frame;
// the destination that describes it goes through the solver of the robot's
// kind, and the solver's values must give the same tool frame back.
#include <cmath>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "AidesCinematique.h"
#include "AllersRetours.h"
#include "base/Conventions.h"
#include "base/Ini.h"
#include "kinematics/ModeleInverse6Axes.h"

namespace tarvel {
namespace {

using essai::Demande;
using essai::Egal;
using essai::EgalAuTourPres;
using essai::Elt;
using essai::I;
using essai::RobotEssai;

const Vecteur X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1};

// The same joint values, up to whole turns; kind 3 leaves the head at 0 and
// turns the tool by the sum.
bool MemesValeurs(const Robot& r, const ValeursAxes& a, const ValeursAxes& b, double eps) {
    int N = r.NB_axe;
    for (int k = 1; k <= N; ++k) {
        const Element& e = r.Elements[I(k)];
        if (r.Type == 3 && k >= N - 1) {
            if (!EgalAuTourPres(a[I(N - 1)] + a[I(N)], b[I(N - 1)] + b[I(N)], 1e-6)) return false;
        } else if (e.Type_axe == AxeRotatif && !EgalAuTourPres(a[I(k)], b[I(k)], 1e-6)) {
            return false;
        } else if (e.Type_axe == AxeLineaire && !Egal(a[I(k)], b[I(k)], eps)) {
            return false;
        }
    }
    return true;
}

bool DansLesLimites(const Robot& r, const ValeursAxes& v) {
    for (int k = 1; k <= r.NB_axe; ++k) {
        const Element& e = r.Elements[I(k)];
        bool axe = e.Type_axe == AxeRotatif || e.Type_axe == AxeLineaire;
        if (axe && (v[I(k)] < e.Mini_axe - 1e-9 || v[I(k)] > e.Maxi_axe + 1e-9)) return false;
    }
    return true;
}

double EcartAxes(const Robot& r, const RepereOutil& a, const RepereOutil& b) {
    double x = Distance(a.Vx, b.Vx);
    return r.Type == 2 ? std::fmax(x, Distance(a.Vz, b.Vz)) : x;
}

// Every configuration is answered within the limits and reaches its tool
// frame. Only poses whose wrist lies behind the base axis may come back with
// other values, the same pose reached another way: kind 2 answers them with
// the arm in front (the base about a half turn round) whenever that fits the
// limits, and reaches back, the drawn values, only when it does not; kind 3
// answers some of them with the base about a half turn round (exactly a half
// turn without a lateral offset).
struct Bilan {
    int essais = 0, memesValeurs = 0, memesValeursDerriere = 0, autresValeurs = 0;
    double ecartPoint = 0, ecartAxes = 0;
};

Bilan VerifierAllersRetours(const Robot& r, int nombre, unsigned graine) {
    const double tolerance = 1e-6 * essai::Portee(r);
    std::mt19937 alea(graine);
    Bilan bilan;
    for (; bilan.essais < nombre; ++bilan.essais) {
        ValeursAxes v = essai::Tirer(r, alea);
        Demande d = essai::DemandePour(r, v);
        // The robot stands in the configuration, as a synchronised axis is read where it stands.
        Robot place = r;
        essai::Placer(place, v);
        ValeursAxes solution{};
        if (!essai::Resoudre(place, d, solution)) {
            ADD_FAILURE() << "refused, configuration " << bilan.essais;
            continue;
        }
        RepereOutil attendu = essai::RepereOutilPour(r, v), obtenu = essai::RepereOutilPour(r, solution);
        double ecartPoint = Distance(attendu.Pt, obtenu.Pt), ecartAxes = EcartAxes(r, attendu, obtenu);
        bilan.ecartPoint = std::fmax(bilan.ecartPoint, ecartPoint);
        bilan.ecartAxes = std::fmax(bilan.ecartAxes, ecartAxes);
        EXPECT_LE(ecartPoint, tolerance) << "configuration " << bilan.essais;
        EXPECT_LE(ecartAxes, 1e-9) << "configuration " << bilan.essais;
        EXPECT_TRUE(DansLesLimites(r, solution)) << "configuration " << bilan.essais;
        if (MemesValeurs(r, v, solution, tolerance)) {
            ++bilan.memesValeurs;
            if (!d.devant) ++bilan.memesValeursDerriere;
        } else {
            ++bilan.autresValeurs;
            EXPECT_FALSE(d.devant) << "other values although the arm reaches forward, configuration " << bilan.essais;
            if (r.Type == 2) {
                EXPECT_TRUE(essai::Devant(r, solution))
                    << "other values with the arm behind, configuration " << bilan.essais;
            }
        }
    }
    std::cout << "[  bilan   ] " << r.Nom << ": " << bilan.essais << " configurations, " << bilan.memesValeurs
              << " same values (" << bilan.memesValeursDerriere << " of them behind the base axis), "
              << bilan.autresValeurs << " behind it with other values ("
              << (r.Type == 2 ? "the arm in front fits the limits and is preferred"
                              : "the base about a half turn round")
              << "); largest gaps " << bilan.ecartPoint << " mm, " << bilan.ecartAxes << " on the axes" << std::endl;
    return bilan;
}

std::vector<std::string> FichiersExemples() {
    const std::string settings = std::string(TARVEL_DONNEES) + "/Tarvel.ini";
    std::vector<std::string> fichiers;
    int nombre = VersInt16(LireNombre(LireProfil("TARVEL", "NB_robot", settings)));
    for (int n = 1; n <= nombre; ++n) fichiers.push_back(LireProfil("Robot" + std::to_string(n), "Fichier", settings));
    return fichiers;
}

class AllersRetoursExemples : public testing::TestWithParam<std::string> {};

TEST_P(AllersRetoursExemples, ThousandConfigurationsComeBack) {
    Robot r = essai::RobotExemple(GetParam());
    ASSERT_GE(r.Type, 1);
    ASSERT_LE(r.Type, 3);
    Bilan bilan = VerifierAllersRetours(r, 1000, 20261213);
    EXPECT_GT(bilan.memesValeurs, 500) << "most configurations reach forward";
    if (r.Type == 2) {
        EXPECT_GT(bilan.memesValeursDerriere, 0) << "some configurations are reached leaning back";
    }
}

INSTANTIATE_TEST_SUITE_P(RobotsExemples, AllersRetoursExemples, testing::ValuesIn(FichiersExemples()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return TexteAvant(info.param + ".", '.');
                         });

// The tool straight down (B = 90) and straight up (B = -90), where only C - A
// or C + A turns it and the frame's entries that would give A and C apart are
// rounding noise, and a hair from there, on every sample robot whose solver
// reads B. Each pose is reached by the solver first, in every configuration
// it takes within the limits, then read back from its tool frame.
class AllersRetoursSinguliers : public testing::TestWithParam<std::string> {};

TEST_P(AllersRetoursSinguliers, ToolStraightDownOrUpComesBack) {
    const Robot r = essai::RobotExemple(GetParam());
    ASSERT_EQ(r.Type, 2);
    const Vecteur points[] = {{400, 300, 300}, {500, 0, 400}, {600, -200, 200}, {350, -350, 550}, {-450, 150, 350}};
    const double tours[][2] = {{0, 0}, {30, 10}, {-120, 45}, {170, -170}, {0, 90}, {-60, 0}};
    const double inclinaisons[] = {90, -90, 90 - 1e-7, -90 + 1e-7, 90 - 1e-11, 89.99999999999997};
    const double tolerance = 1e-6 * essai::Portee(r);
    int poses = 0;
    for (const Vecteur& p : points) {
        for (const auto& t : tours) {
            for (double B : inclinaisons) {
                for (int choix = 0; choix < 4; ++choix) {
                    const ConfigurationBras configuration{(choix & 1) != 0, (choix & 2) != 0};
                    Vecteur point = p;
                    ValeursAxes v{};
                    if (ModeleInverse6Axes(r, point, {t[0], B, t[1]}, configuration, v).resolution !=
                            Resolution::Atteinte ||
                        !DansLesLimites(r, v)) {
                        continue;
                    }
                    ++poses;
                    const Demande d = essai::DemandePour(r, v);
                    Robot place = r;
                    essai::Placer(place, v);
                    ValeursAxes solution{};
                    const std::string cas = "B " + TexteNombre(B) + ", A " + TexteNombre(t[0]) + ", C " +
                                            TexteNombre(t[1]) + ", read back as " + TexteNombre(d.A) + ", " +
                                            TexteNombre(d.B) + ", " + TexteNombre(d.C);
                    ASSERT_TRUE(essai::Resoudre(place, d, solution)) << cas;
                    const RepereOutil attendu = essai::RepereOutilPour(r, v),
                                      obtenu = essai::RepereOutilPour(r, solution);
                    EXPECT_LE(Distance(attendu.Pt, obtenu.Pt), tolerance) << cas;
                    EXPECT_LE(EcartAxes(r, attendu, obtenu), 1e-9) << cas;
                    EXPECT_TRUE(MemesValeurs(r, v, solution, tolerance)) << cas;
                }
            }
        }
    }
    EXPECT_GT(poses, 200);
}

INSTANTIATE_TEST_SUITE_P(RobotsExemples, AllersRetoursSinguliers, testing::Values("Bras6.dat", "BrasRail7.dat"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return TexteAvant(info.param + ".", '.');
                         });

// Offsets that no sample robot has: a lateral offset in the arm, a tool
// offset with a turned frame, a user frame.
TEST(AllersRetours, SixAxisArmWithLateralAndToolOffsets) {
    Robot r = RobotEssai(
        2, 6,
        {Elt(AxeFixe, {}), Elt(AxeRotatif, {0, 0, 200}, Z, -170, 170), Elt(AxeRotatif, {75, 120, 250}, Y, -90, 135),
         Elt(AxeRotatif, {0, -20, 400}, Y, -140, 110), Elt(AxeRotatif, {100, 0, 50}, X, -180, 180),
         Elt(AxeRotatif, {300, 0, 0}, Y, -120, 120), Elt(AxeRotatif, {90, 0, 0}, X, -360, 360)});
    r.Nom = "six axes décalé";
    r.Matrice = 1;
    r.Pt = {-60, 10, 25};
    const double c = std::cos(30 * DegEnRad), s = std::sin(30 * DegEnRad);
    r.MatriceRepere = {{{1, 0, 0}, {0, c, -s}, {0, s, c}}};
    Bilan bilan = VerifierAllersRetours(r, 1000, 7);
    EXPECT_GT(bilan.memesValeursDerriere, 0) << "some configurations are reached leaning back";
}

TEST(AllersRetours, CompensatedArmWithLateralOffset) {
    Element compensation = Elt(AxeCalcule, {1000, 0, 0}, Y, -180, 180);
    compensation.CalculAxe = {0, -2, -3};
    Robot r =
        RobotEssai(3, 6,
                   {Elt(AxeFixe, {}), Elt(AxeRotatif, {0, 0, 300}, Z, -180, 180),
                    Elt(AxeRotatif, {150, 80, 450}, Y, -40, 85), Elt(AxeRotatif, {0, 0, 900}, Y, -80, 60), compensation,
                    Elt(AxeRotatif, {200, -30, 0}, Z, -180, 180), Elt(AxeRotatif, {0, 0, -250}, Z, -360, 360)});
    r.Nom = "palettiseur décalé";
    r.Pt = {0, 0, 40};
    VerifierAllersRetours(r, 1000, 8);
}

TEST(AllersRetours, ScaraInAUserFrame) {
    Robot r = RobotEssai(
        1, 4,
        {Elt(AxeFixe, {}), Elt(AxeRotatif, {0, 0, 400}, Z, -130, 130), Elt(AxeRotatif, {300, 0, 65}, Z, -145, 145),
         Elt(AxeLineaire, {250, 0, 0}, Z, -180, 0), Elt(AxeRotatif, {0, 0, -300}, Z, -360, 360)});
    r.Nom = "scara dans un repère";
    r.PositionLineaire = 3;
    r.Matrice = 1;
    r.Pt = {-500, 200, 0};
    r.MatriceRepere = {{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}};
    Bilan bilan = VerifierAllersRetours(r, 1000, 9);
    EXPECT_EQ(bilan.memesValeurs, 1000);
}

}  // namespace
}  // namespace tarvel
