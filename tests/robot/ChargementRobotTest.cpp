// The session's robot loader, shared by the window and the batch runner: what
// it reads for each use, what it logs, and the refusals that leave the
// previous robot in place.
#include <filesystem>
#include <gtest/gtest.h>

#include "DossierTemporaire.h"
#include "IhmEnregistreur.h"
#include "session/ChargementRobot.h"

namespace tarvel {
namespace {

const std::string kTriangle =
    "solid t\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 10 0 0\nvertex 0 10 0\nendloop\nendfacet\n"
    "endsolid t\n";

// Two axes off their zero, and an element without a mesh file.
const std::string kRobot =
    "[Robot]\r\nElement=2\r\nNB_axe=2\r\nType=7\r\n"
    "[Element0]\r\nFichier=socle.stl\r\n"
    "[Element1]\r\nFichier=bras.stl\r\nType_axe=1\r\nMini_axe=-90\r\nMaxi_axe=90\r\nValeur_Base=10\r\nVecteur_Z=1\r\n"
    "[Element2]\r\nType_axe=1\r\nMini_axe=-90\r\nMaxi_axe=90\r\nValeur_Base=-5\r\nVecteur_Z=1\r\n";

class ChargementRobotTest : public ::testing::Test {
protected:
    ChargementRobotTest() {
        std::filesystem::create_directory(dossier.Chemin("Robot_def"));
        dossier.Ecrire("Robot_def/socle.stl", kTriangle);
        dossier.Ecrire("Robot_def/bras.stl", kTriangle);
        fichier = dossier.Ecrire("Robot_def/Essai.dat", kRobot);
        etat.DossierProgramme = dossier.Racine().string();
    }

    DossierTemporaire dossier;
    std::string fichier;
    Etat etat;
    IhmEnregistreur ihm;
};

// The window reads and logs every mesh, the batch runner reads them silently
// and only for the collision control; the splash steps once per mesh read.
TEST_F(ChargementRobotTest, MeshesAreReadForTheirUse) {
    const std::vector<std::string> journalDessin = {"CHARGEMENT DE socle.stl", "Maillage de 1 Facettes",
                                                    "CHARGEMENT DE bras.stl",  "Maillage de 1 Facettes",
                                                    "CHARGEMENT DE ",          "ATTENTION FICHIER STL INEXISTANT !!!",
                                                    etat.DossierRobots()};
    const struct {
        const char* nom;
        UsageMaillages usage;
        bool controle;
        std::vector<std::string> journal;
        int etapes;
    } cas[] = {
        {"window, control off", UsageMaillages::Dessin, false, journalDessin, 3},
        {"window, control on", UsageMaillages::Dessin, true, journalDessin, 3},
        {"batch, control off", UsageMaillages::Collisions, false, {}, 0},
        {"batch, control on", UsageMaillages::Collisions, true, {}, 3},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Etat e;
        e.DossierProgramme = etat.DossierProgramme;
        e.collisions.actif = c.controle;
        e.trajectoire.Commencer({1, 2, 3});
        IhmEnregistreur journal;
        int etapes = 0;
        ASSERT_TRUE(ChargerRobot(fichier, e, journal, {c.usage, [&etapes] { ++etapes; }, std::nullopt}));
        std::vector<std::string> textes;
        for (const auto& l : journal.lignes) textes.push_back(l.texte);
        EXPECT_EQ(textes, c.journal);
        EXPECT_EQ(etapes, c.etapes);
        const bool lus = c.usage == UsageMaillages::Dessin || c.controle;
        EXPECT_EQ(e.robot.Elt(0).maillage->NbFacettes, lus ? 1 : 0);
        EXPECT_EQ(e.robot.Elt(1).maillage->NbFacettes, lus ? 1 : 0);
        EXPECT_EQ(e.robot.Elt(2).maillage->NbFacettes, 0);
        EXPECT_EQ(e.collisions.pret, c.controle);
        EXPECT_EQ(e.collisions.hierarchies != nullptr, c.controle);
        EXPECT_EQ(e.FichierRobot, fichier);
        EXPECT_TRUE(e.RobotCharge);
        EXPECT_TRUE(e.trajectoire.pas.Vide());
        // The undo pair holds the file's pose: an undo right after stays there.
        EXPECT_EQ(e.PositionDepart[1], 10);
        EXPECT_EQ(e.PositionDepart[2], -5);
        EXPECT_EQ(e.PositionCible, e.PositionDepart);
    }
}

// A refusal changes nothing: the robot set up before stays, with its file.
TEST_F(ChargementRobotTest, RefusedRobotLeavesThePreviousOne) {
    ASSERT_TRUE(ChargerRobot(fichier, etat, ihm, {}));
    const struct {
        const char* nom;
        std::string fichier;
        std::string ligne;
    } cas[] = {
        {"missing", dossier.Chemin("Robot_def/Absent.dat"), "Robot refusé (Absent.dat) : fichier introuvable"},
        {"broken", dossier.Ecrire("Robot_def/Casse.dat", "[Robot]\r\nElement=1\r\nNB_axe=1\r\n"),
         "Robot refusé (Casse.dat) : Element1 : Type_axe 0 n'est pas un axe (1 à 5)"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ihm.lignes.clear();
        EXPECT_FALSE(ChargerRobot(c.fichier, etat, ihm, {}));
        EXPECT_EQ(etat.FichierRobot, fichier);
        EXPECT_EQ(etat.robot.Elements.size(), 3u);
        EXPECT_EQ(etat.robot.Elt(1).maillage->NbFacettes, 1);
        ASSERT_EQ(ihm.lignes.size(), 1u);
        EXPECT_EQ(ihm.lignes[0].texte, c.ligne);
        EXPECT_EQ(ihm.lignes[0].voyant, VoyantRouge);
    }
}

}  // namespace
}  // namespace tarvel
