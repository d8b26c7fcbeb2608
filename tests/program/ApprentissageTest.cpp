// Teaching: the MOVEJ and MOVEA lines written for a pose, run by the runner
// from elsewhere, bring each sample robot back to that pose.
#include <gtest/gtest.h>
#include <random>

#include "ExecutionEssai.h"
#include "base/Conventions.h"
#include "session/program/Apprentissage.h"

namespace tarvel {
namespace {

using essai::EtatExemple;
using essai::SourceTexte;

// Values drawn within the limits of the moving axes.
ValeursAxes Tirer(const Robot& r, std::mt19937& alea) {
    ValeursAxes v{};
    for (int k = 1; k <= r.NB_axe; ++k) {
        const Element& e = r.Elt(k);
        if (e.Type_axe == AxeRotatif || e.Type_axe == AxeLineaire) {
            v[k] = std::uniform_real_distribution<double>(e.Mini_axe, e.Maxi_axe)(alea);
        }
    }
    return v;
}

void Placer(Robot& r, const ValeursAxes& v) {
    for (int k = 1; k <= r.NB_axe; ++k) r.Elt(k).Valeur = v[k];
}

// Runs `texte` with the robot standing at `depart` and the check boxes
// `configuration`: the values reached, none when the run stopped early.
std::optional<ValeursAxes> Executer(Etat etat, const ValeursAxes& depart, const std::string& texte,
                                    ConfigurationBras configuration) {
    Placer(etat.robot, depart);
    IhmEnregistreur ihm;
    ihm.configuration = configuration;
    SourceTexte source(texte);
    if (ExecuterProgramme(etat, ihm, source) != FinExecution::FinDuTexte) return std::nullopt;
    ValeursAxes v{};
    for (int k = 1; k <= etat.robot.NB_axe; ++k) v[k] = etat.robot.Elt(k).Valeur;
    return v;
}

// Infinite when the run stopped early.
double EcartMax(const Robot& r, const ValeursAxes& a, const std::optional<ValeursAxes>& b) {
    if (!b) return INFINITY;
    double ecart = 0;
    for (int k = 1; k <= r.NB_axe; ++k) ecart = std::fmax(ecart, std::fabs(a[k] - (*b)[k]));
    return ecart;
}

struct Bilan {
    int telsQuels = 0, autresCases = 0, autresValeurs = 0;
};

class ApprentissageExemples : public testing::TestWithParam<const char*> {};

TEST_P(ApprentissageExemples, TaughtLinesRunBackToThePose) {
    const Etat etat = EtatExemple(GetParam());
    const Robot& r = etat.robot;
    const ConfigurationBras courante{};
    std::mt19937 alea(20261214);
    Bilan bilan;
    for (int essai = 0; essai < 200; ++essai) {
        ValeursAxes pose = Tirer(r, alea);
        // Kind 3 answers with its head at 0: half the poses hold it there.
        if (r.Type == 3 && essai % 2 == 1) pose[r.NB_axe - 1] = 0;
        ValeursAxes depart = Tirer(r, alea);
        // A synchronised axis carries the arm: a Cartesian line is taught from where it stands.
        if (r.SynchroAxe != 0) depart[r.SynchroAxe] = pose[r.SynchroAxe];
        Robot place = r;
        Placer(place, pose);
        // A computed axis takes its value from the others, as the robot stands.
        CalculRepereOutil(place);
        for (int k = 1; k <= r.NB_axe; ++k) pose[k] = place.Elt(k).Valeur;

        const std::string movej = LigneMOVEJ(place);
        EXPECT_LE(EcartMax(r, pose, Executer(etat, depart, movej, courante)), 1e-9) << movej;

        const std::optional<LigneMOVEA> movea = ApprendreMOVEA(place, courante);
        ASSERT_TRUE(movea);
        const std::string texte = movea->ligne + "\n" + movea->commentaire;
        EXPECT_EQ(movea->commentaire.empty(), movea->configuration.has_value() &&
                                                  movea->configuration->positionHaute == courante.positionHaute &&
                                                  movea->configuration->positionGauche == courante.positionGauche)
            << texte;
        EXPECT_TRUE(movea->commentaire.empty() || movea->commentaire[0] == '\'') << texte;
        const std::optional<ValeursAxes> tel = Executer(etat, depart, texte, courante);
        if (!movea->configuration) {
            ++bilan.autresValeurs;
            EXPECT_NE(movea->commentaire.find("MOVEJ"), std::string::npos) << texte;
            for (bool haute : {false, true}) {
                for (bool gauche : {false, true}) {
                    EXPECT_GT(EcartMax(r, pose, Executer(etat, depart, texte, {haute, gauche})), 1e-9) << texte;
                }
            }
            continue;
        }
        const ConfigurationBras c = *movea->configuration;
        const bool tellesQuelles = movea->commentaire.empty();
        if (tellesQuelles) {
            ++bilan.telsQuels;
        } else {
            ++bilan.autresCases;
        }
        EXPECT_LE(EcartMax(r, pose, Executer(etat, depart, texte, c)), 1e-9) << texte;
        if (!tellesQuelles) {
            // The comment names what the line needs, and the boxes as they are would not do.
            EXPECT_NE(movea->commentaire.find(c.positionGauche ? "Position Gauche cochée" : "Position Gauche décochée"),
                      std::string::npos)
                << texte;
            if (r.Type == 2) {
                EXPECT_NE(
                    movea->commentaire.find(c.positionHaute ? "Position Haute cochée" : "Position Haute décochée"),
                    std::string::npos)
                    << texte;
            }
            EXPECT_GT(EcartMax(r, pose, tel), 1e-9) << texte;
        }
    }
    std::cout << "[  bilan   ] " << GetParam() << ": " << bilan.telsQuels << " as the boxes are, " << bilan.autresCases
              << " with other boxes, " << bilan.autresValeurs << " with other values" << std::endl;
    EXPECT_GT(bilan.telsQuels, 0);
    if (r.Type != 3) {
        EXPECT_GT(bilan.autresCases, 0) << "some poses need the other configuration";
    }
}

INSTANTIATE_TEST_SUITE_P(RobotsExemples, ApprentissageExemples,
                         testing::Values("Bras6.dat", "Scara4.dat", "Palettiseur.dat", "BrasRail7.dat"),
                         [](const testing::TestParamInfo<const char*>& info) { return TexteAvant(info.param, '.'); });

// The tool straight down or up: a MOVEA sends the robot there, the line
// taught there runs back to the same axes from elsewhere with the check
// boxes as they are, and writes the angles as they were typed.
TEST(Apprentissage, ToolStraightDownOrUpTeachesTheAnglesTyped) {
    struct Cas {
        const char* robot;
        const char* destination;
    };
    for (const Cas& c :
         {Cas{"Bras6.dat", "MOVEA(400,300,300,0,90,0)"}, Cas{"Bras6.dat", "MOVEA(300,0,900,0,-90,30)"},
          Cas{"Bras6.dat", "MOVEA(400,-200,300,0,90,-20)"}, Cas{"Bras6.dat", "MOVEA(500,0,400,0,90,45)"},
          Cas{"Bras6.dat", "MOVEA(350,-350,550,0,90,170)"}, Cas{"BrasRail7.dat", "MOVEA(400,300,300,0,90,0)"},
          Cas{"BrasRail7.dat", "MOVEA(500,-200,300,0,90,-120)"}}) {
        const Etat etat = EtatExemple(c.robot);
        const std::optional<ValeursAxes> pose = Executer(etat, ValeursAxes{}, c.destination, {});
        ASSERT_TRUE(pose) << c.robot << " " << c.destination;
        Robot place = etat.robot;
        Placer(place, *pose);
        const std::optional<LigneMOVEA> movea = ApprendreMOVEA(place, {});
        ASSERT_TRUE(movea);
        EXPECT_EQ(movea->ligne, c.destination) << c.robot;
        EXPECT_EQ(movea->commentaire, "") << c.robot << " " << movea->ligne;
        ValeursAxes ailleurs = *pose;
        for (int k = 1; k <= place.NB_axe; ++k) {
            if (k != place.SynchroAxe) ailleurs[k] = 0;
        }
        EXPECT_LE(EcartMax(place, *pose, Executer(etat, ailleurs, movea->ligne, {})), 1e-9)
            << c.robot << " " << movea->ligne;
    }
}

TEST(Apprentissage, NoCartesianLineForAKindWithoutSolver) {
    Etat etat = EtatExemple("Bras6.dat");
    etat.robot.Type = 5;
    EXPECT_FALSE(ApprendreMOVEA(etat.robot, {}));
}

// Kind 4 writes the whole orientation and no check box: its line, run from a
// pose nearby, brings the tool back to the frame taught.
TEST(Apprentissage, KindFourTeachesTheWholeOrientation) {
    Etat etat = EtatExemple("Bras6.dat");
    etat.robot.Type = 4;
    std::mt19937 alea(41);
    std::uniform_real_distribution<double> trouble(-2, 2);
    for (int i = 0; i < 20; ++i) {
        const ValeursAxes pose = Tirer(etat.robot, alea);
        Robot place = etat.robot;
        Placer(place, pose);
        const RepereOutil appris = CalculRepereOutil(place);
        const std::optional<LigneMOVEA> movea = ApprendreMOVEA(place, {});
        ASSERT_TRUE(movea);
        EXPECT_EQ(movea->ligne.rfind("MOVEA(", 0), 0u) << movea->ligne;
        EXPECT_EQ(movea->commentaire, "") << movea->ligne;
        ValeursAxes depart = pose;
        for (int k = 1; k <= place.NB_axe; ++k) {
            const Element& e = place.Elt(k);
            depart[k] = std::clamp(depart[k] + trouble(alea), double(e.Mini_axe), double(e.Maxi_axe));
        }
        const std::optional<ValeursAxes> fin = Executer(etat, depart, movea->ligne, {});
        ASSERT_TRUE(fin) << movea->ligne;
        Placer(place, *fin);
        const RepereOutil atteint = CalculRepereOutil(place);
        EXPECT_TRUE(essai::Egal(atteint.Pt, appris.Pt, 1e-5)) << movea->ligne;
        EXPECT_TRUE(essai::Egal(atteint.Vx, appris.Vx, 1e-8) && essai::Egal(atteint.Vz, appris.Vz, 1e-8))
            << movea->ligne;
    }
}

}  // namespace
}  // namespace tarvel
