// Checking a program without moving, and running it line by line: both must
// do what a whole run does.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "ExecutionEssai.h"
#include "base/Conventions.h"
#include "base/Fichiers.h"
#include "mesh/LireSTL.h"
#include "robot/LireMaillage.h"
#include "session/Collisions.h"
#include "session/program/Verification.h"

namespace tarvel {
namespace {

using essai::Axes;
using essai::EtatExemple;
using essai::SourceTexte;

// A text that also notes the pose after each instruction line.
class SourceReleve : public SourceTexte {
public:
    using SourceTexte::SourceTexte;
    void LigneExecutee(const CompteRenduLigne& compte, const Etat& etat) override {
        numeros.push_back(compte.numero);
        poses.push_back(Axes(etat));
    }
    std::vector<int> numeros;
    std::vector<std::vector<double>> poses;
};

// A whole run with a user who continues every PAUSE at once.
struct RunComplet {
    RunComplet(const Etat& depart, const std::string& texte, ConfigurationBras configuration)
        : etat(depart), source(texte) {
        ihm.configuration = configuration;
        ihm.evenements = [this] { etat.Reprise = true; };
        fin = ExecuterProgramme(etat, ihm, source);
    }
    Etat etat;
    IhmEnregistreur ihm;
    SourceReleve source;
    FinExecution fin;
};

struct Cas {
    const char* robot;
    const char* texte;
    FinExecution fin;
    int ligneEnEchec;
};

TEST(Verification, OutcomeOfAWholeRunWithoutMoving) {
    const Cas cas[] = {
        {"Bras6.dat", "MOVEJ(10)\r\nPAUSE\r\nMOVEA(600,0,500,0,0,0)\r\nMOVESJ(0,0,0,0,0,0)", FinExecution::FinDuTexte,
         -1},
        {"Bras6.dat", "MOVEJ(10)\r\n' note\r\nEND\r\nMOVEJ(5000)", FinExecution::InstructionEnd, -1},
        {"Bras6.dat", "MOVEJ(10)\r\nXYZ\r\nMOVEJ(10,200,0,0,0,0)\r\nMOVEJ(30)", FinExecution::MouvementRefuse, 2},
        {"Bras6.dat", "MOVEJ(10)\r\n\r\nPAUSE\r\nMOVEA(5000,0,0,0,0,0)\r\nMOVEJ(30)", FinExecution::PointInaccessible,
         3},
        {"Scara4.dat", "MOVEJ(-30,90,-40,0)\r\nMOVESA(380,-180,0,0,0,0)\r\nMOVESA(900,0,0,0,0,0)",
         FinExecution::PointInaccessible, 2},
        {"Palettiseur.dat", "MOVEJ(10)\r\nMOVESJ(0,0,0,0,0,9999)", FinExecution::MouvementRefuse, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        Etat etat = EtatExemple(c.robot);
        for (int k = 1; k <= etat.robot.NB_axe; ++k) etat.robot.Elt(k).Valeur = etat.robot.Elt(k).Mini_axe / 4.0;
        const ConfigurationBras configuration{false, true};
        const Etat avant = etat;
        SourceTexte verifiee(c.texte);
        const BilanVerification bilan = VerifierProgramme(etat, configuration, verifiee);
        EXPECT_EQ(bilan.fin, c.fin);
        EXPECT_EQ(bilan.ligneEnEchec, c.ligneEnEchec);
        // The robot has not moved, no request is left behind.
        EXPECT_EQ(Axes(etat), Axes(avant));
        EXPECT_EQ(etat.PositionDepart, avant.PositionDepart);
        EXPECT_EQ(etat.PositionCible, avant.PositionCible);
        EXPECT_EQ(etat.Arret, avant.Arret);
        EXPECT_EQ(etat.Reprise, avant.Reprise);

        const RunComplet run(avant, c.texte, configuration);
        EXPECT_EQ(run.fin, bilan.fin);
        EXPECT_EQ(verifiee.couleurs, run.source.couleurs);
        if (c.ligneEnEchec >= 0) {
            EXPECT_EQ(run.source.numeros.back(), c.ligneEnEchec);
            EXPECT_EQ(run.ihm.lignes.back().voyant, VoyantRouge);
            EXPECT_NE(bilan.raison.find(run.ihm.lignes.back().texte), std::string::npos) << bilan.raison;
        } else {
            EXPECT_EQ(bilan.raison, "");
        }
    }
}

// The caller's events run at every step of the check's moves; a stop asked
// there ends the check with no line in failure and the robot where it was.
TEST(Verification, StopAskedDuringACheckEndsIt) {
    Etat etat = EtatExemple("Bras6.dat");
    const Etat avant = etat;
    SourceTexte verifiee("MOVEJ(100)\r\nMOVEJ(10,200,0,0,0,0)");
    int appels = 0;
    const BilanVerification bilan = VerifierProgramme(etat, {}, verifiee, [&appels] { return ++appels == 20; });
    EXPECT_EQ(appels, 20);
    EXPECT_EQ(bilan.fin, FinExecution::Arret);
    EXPECT_EQ(bilan.ligneEnEchec, -1);
    EXPECT_EQ(verifiee.couleurs.back(), -1) << "the refused line is never reached";
    EXPECT_EQ(Axes(etat), Axes(avant));
}

std::string LireTexte(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// With the collision control on, the check stops where a run stops, at the
// line whose move brings two elements into contact, and says which.
TEST(Verification, StopsAtTheCollisionARunStopsAt) {
    Etat etat = EtatExemple("Bras6.dat");
    IhmEnregistreur ihm;
    for (Element& e : etat.robot.Elements) {
        if (!e.Fichier.empty()) LireMaillage(e, JoindreChemin(etat.DossierRobots(), e.Fichier), 0, ihm);
    }
    ActiverCollisions(etat, ihm, true);
    ASSERT_TRUE(etat.collisions.pret);
    const std::string texte = LireTexte(std::string(TARVEL_DONNEES) + "/Programmes/Bras6_collision.v+");
    const Etat avant = etat;
    SourceTexte verifiee(texte);
    const BilanVerification bilan = VerifierProgramme(etat, {}, verifiee);
    EXPECT_EQ(bilan.fin, FinExecution::Collision);
    EXPECT_EQ(Axes(etat), Axes(avant));

    const RunComplet run(avant, texte, {});
    ASSERT_EQ(run.fin, FinExecution::Collision);
    EXPECT_EQ(bilan.ligneEnEchec, run.source.numeros.back());
    EXPECT_EQ(run.ihm.lignes.back().texte.rfind("Collision : ", 0), 0u) << run.ihm.lignes.back().texte;
    EXPECT_NE(bilan.raison.find(run.ihm.lignes.back().texte), std::string::npos) << bilan.raison;
}

// The sample programs on their robots, and one whose lines lean on the
// arguments and the direction of the lines before.
std::vector<std::pair<std::string, std::string>> ProgrammesEssai() {
    std::vector<std::pair<std::string, std::string>> programmes{
        {"Bras6.dat",
         "MOVEJ(1,2,3,4,5,6)\r\nMOVEJ(10,20)\r\n' note\r\nMOVEV(600,0,500,1,0,0)\r\nMOVEV(600,0,400)\r\n"
         "MOVESA(600,100,400)\r\nPAUSE\r\nMOVESV(500,100)\r\nMOVEA(5000,0,0)\r\nMOVEJ(0)"}};
    for (const auto& entree : std::filesystem::directory_iterator(std::string(TARVEL_DONNEES) + "/Programmes")) {
        const std::string nom = entree.path().filename().string();
        programmes.push_back({TexteAvant(nom, '_') + ".dat", LireTexte(entree.path().string())});
    }
    return programmes;
}

// In steps and in one go, from the same pose with the same check boxes: the
// same lines, the same poses after each, the same end.
TEST(PasAPas, StepsGoWhereTheWholeRunGoes) {
    for (const auto& [robot, texte] : ProgrammesEssai()) {
        SCOPED_TRACE(texte);
        const Etat depart = EtatExemple(robot);
        for (bool gauche : {false, true}) {
            const ConfigurationBras configuration{false, gauche};
            const RunComplet run(depart, texte, configuration);

            Etat etat = depart;
            IhmEnregistreur ihm;
            ihm.configuration = configuration;
            ihm.evenements = [&etat] { etat.Reprise = true; };
            SourceReleve source(texte);
            Execution execution(etat, ihm, source);
            std::optional<FinExecution> fin;
            std::size_t pas = 0;
            while (!(fin = execution.Pas())) {
                ++pas;
                // Each step runs one instruction line and stops after it.
                ASSERT_EQ(source.numeros.size(), pas);
            }
            EXPECT_EQ(*fin, run.fin);
            EXPECT_FALSE(source.poses.empty());
            EXPECT_EQ(source.numeros, run.source.numeros);
            EXPECT_EQ(source.poses, run.source.poses);
            EXPECT_EQ(source.couleurs, run.source.couleurs);
            EXPECT_EQ(Axes(etat), Axes(run.etat));
        }
    }
}

// Run from a later line: the lines above are neither painted nor run, and
// the arguments start at 0 there.
TEST(PasAPas, RunFromALineStartsAfresh) {
    Etat etat = EtatExemple("Bras6.dat");
    IhmEnregistreur ihm;
    SourceReleve source("MOVEJ(1,2,3,4,5,6)\r\nMOVEJ(5000)\r\n' note\r\nMOVEJ(10,20)");
    EXPECT_EQ(Execution(etat, ihm, source, 2).Terminer(), FinExecution::FinDuTexte);
    EXPECT_EQ(source.couleurs, (std::vector<int32_t>{-1, -1, -1, 16711680}));
    EXPECT_EQ(Axes(etat), (std::vector<double>{10, 20, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace tarvel
