// The chooser's list, click and closing, on settings and robot files.
#include <filesystem>
#include <gtest/gtest.h>

#include "DossierTemporaire.h"
#include "IhmEnregistreur.h"
#include "LimiteTailleFichier.h"
#include "app/Ini.h"
#include "chooser/ChoixRobot.h"
#include "robot/LireFichierRobot.h"

namespace tarvel {
namespace {

TEST(ListeRobots, NamesOfTheCountedSectionsInOrder) {
    struct Cas {
        const char* nom;
        const char* ini;  // nullptr: no settings file
        std::vector<std::string> attendus;
    };
    const char* trois = "[Robot1]\r\nNom=Un\r\n[Robot2]\r\nNom=Deux\r\n[Robot3]\r\nNom=Trois\r\n";
    const Cas cas[] = {
        {"three", "[TARVEL]\r\nNB_robot=3\r\n", {"Un", "Deux", "Trois"}},
        {"fewer than listed", "[TARVEL]\r\nNB_robot=2\r\n", {"Un", "Deux"}},
        {"more than listed", "[TARVEL]\r\nNB_robot=4\r\n", {"Un", "Deux", "Trois", ""}},
        {"rounded halves to even", "[TARVEL]\r\nNB_robot= 2.5\r\n", {"Un", "Deux"}},
        {"no count", "[TARVEL]\r\nRobot_Act=1\r\n", {}},
        {"negative count", "[TARVEL]\r\nNB_robot=-2\r\n", {}},
        {"letters", "[TARVEL]\r\nNB_robot=trois\r\n", {}},
        {"no file", nullptr, {}},
    };
    for (const Cas& c : cas) {
        DossierTemporaire d;
        if (c.ini) d.Ecrire("Tarvel.ini", std::string(c.ini) + trois);
        IhmEnregistreur ihm;
        EXPECT_EQ(ListeRobots(d.Chemin("Tarvel.ini"), ihm), c.attendus) << c.nom;
        EXPECT_TRUE(ihm.lignes.empty()) << c.nom;
    }
}

TEST(ListeRobots, CountBeyondInt16IsReportedAndListsNothing) {
    DossierTemporaire d;
    d.Ecrire("Tarvel.ini", "[TARVEL]\r\nNB_robot=40000\r\n[Robot1]\r\nNom=Un\r\n");
    IhmEnregistreur ihm;
    EXPECT_TRUE(ListeRobots(d.Chemin("Tarvel.ini"), ihm).empty());
    ASSERT_EQ(ihm.lignes.size(), 1u);
    EXPECT_EQ(ihm.lignes[0].voyant, VoyantRouge);
    EXPECT_EQ(ihm.lignes[0].texte.rfind("Tarvel.ini : NB_robot illisible", 0), 0u) << ihm.lignes[0].texte;
}

// The sample data copied into a folder of its own, as the chooser finds it.
class ChoixRobotEssai : public ::testing::Test {
protected:
    ChoixRobotEssai() {
        std::filesystem::copy(TARVEL_DONNEES, d.Racine(), std::filesystem::copy_options::recursive);
        etat.DossierProgramme = d.Racine().string();
    }
    std::string Ini() const { return etat.FichierSettings(); }

    DossierTemporaire d;
    Etat etat;
    Robot previsu;
    IhmEnregistreur ihm;
};

TEST_F(ChoixRobotEssai, ClickLoadsTheRobotOfThatLineForThePreviewOnly) {
    ChoisirRobot(etat, Ini(), 1, previsu, ihm);
    EXPECT_EQ(etat.NumeroRobot, 2);
    EXPECT_EQ(etat.FichierRobot, d.Chemin("Robot_def/Scara4.dat"));
    EXPECT_EQ(previsu.Nom, "Scara preneur");
    EXPECT_TRUE(etat.robot.Elements.empty()) << "the main window's robot stays until the chooser closes";
    // The base view, grid and workpiece colour of Scara4.dat, for the main window too.
    EXPECT_EQ(etat.vue.xm, 25.0f);
    EXPECT_EQ(etat.vue.zm, 30.0f);
    EXPECT_EQ(etat.vue.Zoom, 0.00399f);
    EXPECT_EQ(etat.vue.PosX, -218.0f);
    EXPECT_EQ(etat.vue.PosY, -56.0f);
    EXPECT_EQ(etat.vueBase.Zoom, 0.00399f);
    EXPECT_EQ(etat.grille.GrilleX, 80);
    EXPECT_EQ(etat.grille.PasGrille, 10);
    EXPECT_EQ(etat.Piece.Couleur, DecomposerCouleur(33023));
    for (int i = 0; i <= 8; ++i) {
        const Element& e = previsu.Elements[static_cast<std::size_t>(i)];
        EXPECT_GT(e.maillage.NbVertex, 0) << i;
        EXPECT_EQ(e.NumeroListe, i + 1);
    }
    EXPECT_EQ(ihm.lignes.front().texte, "CHARGEMENT DE Scara_socle.stl");
}

TEST_F(ChoixRobotEssai, OnlyTheMainElementsGetTheirMeshes) {
    ChoisirRobot(etat, Ini(), 0, previsu, ihm);  // Bras6: main elements 0 to 6, jack 7 and 8
    ASSERT_EQ(previsu.DernierElement(), 8);
    for (int i = 0; i <= 8; ++i) {
        EXPECT_EQ(previsu.Elements[static_cast<std::size_t>(i)].maillage.NbVertex > 0, i <= 6) << i;
    }
}

TEST_F(ChoixRobotEssai, MissingRobotFileStillGoesThrough) {
    EcrireProfil("Robot2", "Fichier", "Absent.dat", Ini());
    ChoisirRobot(etat, Ini(), 1, previsu, ihm);
    EXPECT_EQ(etat.NumeroRobot, 2);
    EXPECT_EQ(etat.FichierRobot, d.Chemin("Robot_def/Absent.dat"));
    EXPECT_EQ(etat.vue.Zoom, 0.0f);
    ASSERT_EQ(previsu.DernierElement(), 0) << "read as all defaults: one element";
    EXPECT_EQ(previsu.Elements[0].maillage.NbVertex, 0);
    ASSERT_GE(ihm.lignes.size(), 2u);
    EXPECT_EQ(ihm.lignes[1].texte, "ATTENTION FICHIER STL INEXISTANT !!!");
}

TEST_F(ChoixRobotEssai, RefusedRobotFileKeepsThePreviousPreview) {
    ChoisirRobot(etat, Ini(), 1, previsu, ihm);
    d.Ecrire("Robot_def/Scara4.dat", "[Robot]\r\nElement=1\r\nNB_axe=9\r\n");
    ChoisirRobot(etat, Ini(), 1, previsu, ihm);
    EXPECT_EQ(previsu.Nom, "Scara preneur");
    EXPECT_GT(previsu.Elements[8].maillage.NbVertex, 0);
    EXPECT_EQ(ihm.lignes.back().voyant, VoyantRouge);
}

TEST_F(ChoixRobotEssai, RobotActIsWrittenOnlyAfterAClick) {
    const std::string avant = d.Lire("Tarvel.ini");
    EXPECT_TRUE(EnregistrerRobotActif(etat, Ini()));
    EXPECT_EQ(d.Lire("Tarvel.ini"), avant) << "no click: the number read at start-up stays";

    etat.NumeroRobot = 2;
    EXPECT_TRUE(EnregistrerRobotActif(etat, Ini()));
    std::string attendu = avant;
    attendu.replace(attendu.find("Robot_Act=1"), 11, "Robot_Act=2");
    EXPECT_EQ(d.Lire("Tarvel.ini"), attendu) << "every other line unchanged";
}

TEST_F(ChoixRobotEssai, FailedWriteLeavesTheSettingsWhole) {
    const std::string avant = d.Lire("Tarvel.ini");
    etat.NumeroRobot = 3;
    bool ecrit = true;
    {
        LimiteTailleFichier limite;
        ecrit = EnregistrerRobotActif(etat, Ini());
    }
    EXPECT_FALSE(ecrit);
    EXPECT_EQ(d.Lire("Tarvel.ini"), avant);
}

}  // namespace
}  // namespace tarvel
