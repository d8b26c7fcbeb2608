// The chooser's list, click and closing, on settings and robot files.
#include <filesystem>
#include <gtest/gtest.h>

#include "DossierTemporaire.h"
#include "IhmEnregistreur.h"
#include "LimiteTailleFichier.h"
#include "base/Ini.h"
#include "robot/LireFichierRobot.h"
#include "session/chooser/ChoixRobot.h"

namespace tarvel {
namespace {

// Each case puts its own [TARVEL] lines ahead of the same three robot sections, so only the count
// decides the result. A count past the sections yields empty names. " 2.5" reads as 2, with halves
// rounding to even. A missing, negative or lettered count yields nothing, and no case writes to
// the log.
TEST(ListeRobots, NamesOfTheCountedSectionsInOrder) {
    struct Cas {
        const char* nom;
        const char* ini;  // nullptr: no settings file
        std::vector<std::string> attendus;
    };
    // The sections every case shares. With a count of four, the fourth name read back is empty
    // because there is no [Robot4].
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
    // Each case gets a fresh folder, so no case sees another's settings file.
    for (const Cas& c : cas) {
        DossierTemporaire d;
        // A null ini leaves the folder empty, so ListeRobots meets a missing file and must still
        // return an empty list without logging.
        if (c.ini) d.Ecrire("Tarvel.ini", std::string(c.ini) + trois);
        IhmEnregistreur ihm;
        EXPECT_EQ(ListeRobots(d.Chemin("Tarvel.ini"), ihm), c.attendus) << c.nom;
        EXPECT_TRUE(ihm.lignes.empty()) << c.nom;
    }
}

// 40000 does not fit in int16. Unlike a negative or lettered count, it is reported by one red log
// line, and nothing is listed even though Robot1 exists.
TEST(ListeRobots, CountBeyondInt16IsReportedAndListsNothing) {
    DossierTemporaire d;
    d.Ecrire("Tarvel.ini", "[TARVEL]\r\nNB_robot=40000\r\n[Robot1]\r\nNom=Un\r\n");
    IhmEnregistreur ihm;
    EXPECT_TRUE(ListeRobots(d.Chemin("Tarvel.ini"), ihm).empty());
    ASSERT_EQ(ihm.lignes.size(), 1u);
    EXPECT_EQ(ihm.lignes[0].voyant, VoyantRouge);
    // rfind from position 0 only checks that the text starts with this message, so whatever
    // follows it is left free.
    EXPECT_EQ(ihm.lignes[0].texte.rfind("Tarvel.ini : NB_robot illisible", 0), 0u) << ihm.lignes[0].texte;
}

// The sample data copied into a folder of its own, as the chooser finds it.
class ChoixRobotEssai : public ::testing::Test {
protected:
    // Each test works on its own copy of the sample data, so writes to Tarvel.ini or to robot
    // files stay inside the temporary folder.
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
    // Rows are zero-based: row 1 is the second entry, robot number 2, which the sample settings
    // point at Scara4.dat.
    const RobotChoisi choix = ChoisirRobot(etat, Ini(), 1, previsu, ihm);
    EXPECT_EQ(choix.numero, 2);
    EXPECT_EQ(choix.fichier, d.Chemin("Robot_def/Scara4.dat"));
    EXPECT_EQ(previsu.Nom, "Scara preneur");
    // The current view, which the preview shares, takes Scara4.dat's base view.
    EXPECT_EQ(etat.vue.xm, 25.0f);
    EXPECT_EQ(etat.vue.zm, 30.0f);
    EXPECT_EQ(etat.vue.Zoom, 0.00399f);
    EXPECT_EQ(etat.vue.PosX, -218.0f);
    EXPECT_EQ(etat.vue.PosY, -56.0f);
    // The current robot keeps its own until the chooser sets the new one up.
    const Etat neuf;
    // ChoisirRobot loaded only into previsu, so the robot, number, file, base view, grid and part
    // of etat must all still equal a default-built Etat's.
    EXPECT_TRUE(etat.robot.Elements.empty());
    EXPECT_EQ(etat.NumeroRobot, 0);
    EXPECT_EQ(etat.FichierRobot, "");
    EXPECT_EQ(etat.vueBase.Zoom, neuf.vueBase.Zoom);
    EXPECT_EQ(etat.grille.GrilleX, neuf.grille.GrilleX);
    EXPECT_EQ(etat.grille.PasGrille, neuf.grille.PasGrille);
    EXPECT_EQ(etat.Piece.Couleur, neuf.Piece.Couleur);
    // Elements 0 to 8 must all carry a mesh and be numbered from 1 in order.
    for (int i = 0; i <= 8; ++i) {
        const Element& e = previsu.Elt(i);
        EXPECT_GT(e.maillage->NbVertex, 0) << i;
        EXPECT_EQ(e.NumeroListe, i + 1);
    }
    EXPECT_EQ(ihm.lignes.front().texte, "CHARGEMENT DE Scara_socle.stl");
}

TEST_F(ChoixRobotEssai, OnlyTheMainElementsGetTheirMeshes) {
    // DernierElement is 8, but only indices up to 6 count as main elements here.
    ChoisirRobot(etat, Ini(), 0, previsu, ihm);  // Bras6: main elements 0 to 6, jack 7 and 8
    ASSERT_EQ(previsu.DernierElement(), 8);
    for (int i = 0; i <= 8; ++i) {
        // Comparing two bools checks both directions per index: meshed up to 6, and no vertices at
        // 7 and 8.
        EXPECT_EQ(previsu.Elt(i).maillage->NbVertex > 0, i <= 6) << i;
    }
}

// A file the preview cannot show keeps the robot and the view it had, and says why.
TEST_F(ChoixRobotEssai, MissingOrRefusedFileKeepsThePreviousPreview) {
    struct Cas {
        const char* nom;
        const char* fichier;
        const char* contenu;  // nullptr: the file is not there
        const char* raison;
    };
    const Cas cas[] = {
        {"missing", "Absent.dat", nullptr, "fichier introuvable"},
        {"refused", "Scara4.dat", "[Robot]\r\nElement=1\r\nNB_axe=9\r\n", nullptr},
    };
    // Each case first previews the Scara from row 1, then points Robot2 at the bad file. The
    // second click must leave that preview and its view in place.
    for (const Cas& c : cas) {
        ChoisirRobot(etat, Ini(), 1, previsu, ihm);
        const Vue vue = etat.vue;
        EcrireProfil("Robot2", "Fichier", c.fichier, Ini());
        if (c.contenu) d.Ecrire(std::string("Robot_def/") + c.fichier, c.contenu);
        const std::string chemin = d.Chemin(std::string("Robot_def/") + c.fichier);
        // For the refused case the reason is recomputed by VerifierRobot on the same file, so the
        // expected line follows the checker's own wording.
        const std::string raison = c.raison ? c.raison : VerifierRobot(LireDefinitionRobot(chemin, Robot{}).robot);
        const RobotChoisi choix = ChoisirRobot(etat, Ini(), 1, previsu, ihm);
        // The returned choice still names the bad file even though the preview keeps the previous
        // robot.
        EXPECT_EQ(choix.fichier, chemin) << c.nom;
        EXPECT_EQ(previsu.Nom, "Scara preneur") << c.nom;
        EXPECT_GT(previsu.Elements[8].maillage->NbVertex, 0) << c.nom;
        EXPECT_EQ(etat.vue.Zoom, vue.Zoom) << c.nom;
        EXPECT_EQ(ihm.lignes.back().texte, "Robot refusé (" + std::string(c.fichier) + ") : " + raison) << c.nom;
        EXPECT_EQ(ihm.lignes.back().voyant, VoyantRouge) << c.nom;
        // The entry and the file are put back so the next case starts from an intact Scara4.dat.
        EcrireProfil("Robot2", "Fichier", "Scara4.dat", Ini());
        std::filesystem::copy_file(std::string(TARVEL_DONNEES) + "/Robot_def/Scara4.dat",
                                   d.Chemin("Robot_def/Scara4.dat"), std::filesystem::copy_options::overwrite_existing);
    }
}

TEST_F(ChoixRobotEssai, RobotActIsWrittenOnlyAfterAClick) {
    const std::string avant = d.Lire("Tarvel.ini");
    // NumeroRobot is still 0 as in a default Etat, meaning no click happened. The call succeeds
    // without touching the file.
    EXPECT_TRUE(EnregistrerRobotActif(etat, Ini()));
    EXPECT_EQ(d.Lire("Tarvel.ini"), avant) << "no click: the number read at start-up stays";

    etat.NumeroRobot = 2;
    EXPECT_TRUE(EnregistrerRobotActif(etat, Ini()));
    std::string attendu = avant;
    // 11 is the length of "Robot_Act=1". Only that line may differ in the rewritten file.
    attendu.replace(attendu.find("Robot_Act=1"), 11, "Robot_Act=2");
    EXPECT_EQ(d.Lire("Tarvel.ini"), attendu) << "every other line unchanged";
}

TEST_F(ChoixRobotEssai, FailedWriteLeavesTheSettingsWhole) {
    const std::string avant = d.Lire("Tarvel.ini");
    etat.NumeroRobot = 3;
    bool ecrit = true;
    {
        // The write runs while limite is alive. It must report false and leave Tarvel.ini byte for
        // byte as before, so a partial write must never reach the file.
        LimiteTailleFichier limite;
        ecrit = EnregistrerRobotActif(etat, Ini());
    }
    EXPECT_FALSE(ecrit);
    EXPECT_EQ(d.Lire("Tarvel.ini"), avant);
}

}  // namespace
}  // namespace tarvel
