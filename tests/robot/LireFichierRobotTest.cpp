/*
 * Tests for reading a robot definition file into a DefinitionRobot: the defaults for an absent
 * file or absent keys, the [Robot], [ElementN], [Matrice] and [Collision] sections, and the
 * exceptions that name the key they could not convert. VerifierRobot is tested on its own, one
 * broken rule at a time, and returns an empty string for a sound robot. LireFichierRobot joins the
 * two: it reads, checks, and only when the file is accepted applies it to the robot and the state,
 * logging a red line otherwise. The fixture's Lire writes each file to a temporary folder and
 * passes a previous robot for values a file may leave unset.
 */
#include <gtest/gtest.h>

#include "DossierTemporaire.h"
#include "IhmEnregistreur.h"
#include "base/Erreurs.h"
#include "kinematics/ValeursDependantes.h"
#include "robot/LireFichierRobot.h"
#include "session/LectureRobot.h"

namespace tarvel {
namespace {

class LireFichierRobotTest : public ::testing::Test {
protected:
    // Writes contenu to r.dat and reads it; precedent supplies what the file leaves out, such as
    // the frame when [Matrice] stops early.
    DefinitionRobot Lire(const std::string& contenu, const Robot& precedent = {}) {
        return LireDefinitionRobot(dossier.Ecrire("r.dat", contenu), precedent);
    }
    // Google Test builds a new fixture for each test, so each test writes into a folder of its
    // own.
    DossierTemporaire dossier;
};

TEST_F(LireFichierRobotTest, AbsentFileReadsAsAllDefaults) {
    // A missing file throws nothing: it reads as a robot with only element 0, the default grid and
    // piece colour, and a frame with 1 on its diagonal.
    DefinitionRobot d = LireDefinitionRobot(dossier.Chemin("absent.dat"), Robot{});
    ASSERT_EQ(d.robot.Elements.size(), 1u);
    EXPECT_EQ(d.robot.Element_Principaux, 0);
    EXPECT_EQ(d.vueBase.Zoom, 0.0f);
    EXPECT_EQ(d.grille.GrilleX, 50);
    EXPECT_EQ(d.grille.PasGrille, 20);
    EXPECT_EQ(d.couleurPiece, (CouleurRGB{255, 128, 0}));
    EXPECT_EQ(d.robot.MatriceRepere[1][1], 1.0);
    EXPECT_EQ(d.robot.Elements[0].Couleur, (CouleurRGB{0, 0, 0}));
}

TEST_F(LireFichierRobotTest, RobotSectionKeysAndDefaults) {
    // nb_axe in lower case is still read as NB_axe, GrilleX=0 falls back to 50, and Element=8
    // gives elements 0 to 8.
    DefinitionRobot d = Lire(
        "[Robot]\r\nElement=8\r\nnb_axe=6\r\nNom=Essai\r\nType=2\r\nGrilleX=0\r\nGrilleY=30\r\n"
        "Couleur_Piece=5\r\nZoom_base=0.25\r\nXm_base=-30\r\nPosX_base=12.5\r\nPosition_Piece_X=100\r\n");
    EXPECT_EQ(d.robot.Elements.size(), 9u);
    EXPECT_EQ(d.robot.Element_Principaux, 8);
    EXPECT_EQ(d.robot.NB_axe, 6);
    EXPECT_EQ(d.robot.Nom, "Essai");
    EXPECT_EQ(d.grille.GrilleX, 50);
    EXPECT_EQ(d.grille.GrilleY, 30);
    // A packed colour of 5 puts 5 in red and zero in green and blue.
    EXPECT_EQ(d.couleurPiece, (CouleurRGB{5, 0, 0}));
    EXPECT_EQ(d.vueBase.Zoom, 0.25f);
    EXPECT_EQ(d.vueBase.xm, -30.0f);
    EXPECT_EQ(d.vueBase.PosX, 12.5f);
    EXPECT_EQ(d.robot.Position_Piece.x, 100);
}

TEST_F(LireFichierRobotTest, ElementColoursValuesAndComputedAxes) {
    // Element=5 makes six elements, so element 5 exists with default values even though the file
    // has no section for it.
    DefinitionRobot d = Lire(
        "[Robot]\nElement=5\n"
        "[Element0]\nCouleur=12\nValeur_Base=12.5\nCalculAxe=1,2\n"
        "[Element1]\nCouleur=255\nValeur_Base=13.5\n"
        "[Element2]\nCouleur=16\nValeur_Base=-0.5\n"
        "[Element3]\nType_axe=5\nCalculAxe= 2 ,-3\nOrigine_X=1 0\nVecteur_Z=1\n"
        "[Element4]\nType_axe=5\nCalculAxe=\n");
    const auto& e = d.robot.Elements;
    EXPECT_EQ(e[0].Couleur, (CouleurRGB{255, 0, 0}));
    EXPECT_EQ(e[1].Couleur, (CouleurRGB{255, 0, 0}));
    EXPECT_EQ(e[2].Couleur, (CouleurRGB{16, 0, 0}));
    EXPECT_EQ(e[5].Couleur, (CouleurRGB{0, 0, 0}));
    // Valeur keeps the number as written, while Valeur_Base rounds it to the nearest whole, halves
    // going to the even one: 12.5 gives 12, 13.5 gives 14 and -0.5 gives 0.
    EXPECT_EQ(e[0].Valeur, 12.5);
    EXPECT_EQ(e[0].Valeur_Base, 12);
    EXPECT_EQ(e[1].Valeur_Base, 14);
    EXPECT_EQ(e[2].Valeur, -0.5);
    EXPECT_EQ(e[2].Valeur_Base, 0);
    EXPECT_EQ(e[0].CalculAxe, std::vector<float>{0});  // ignored unless Type_axe is 5
    // CalculAxe gets a leading 0 before the listed items, spaces around items are dropped, and an
    // empty key gives just {0}; the space inside Origine_X=1 0 is dropped too, so it reads 10.
    EXPECT_EQ(e[3].CalculAxe, (std::vector<float>{0, 2, -3}));
    EXPECT_EQ(e[3].Origine.x, 10);
    EXPECT_EQ(e[3].vecteur.z, 1);
    EXPECT_EQ(e[4].CalculAxe, std::vector<float>{0});
}

// A computed axis and an associated element follow by a factor and an
// offset when the file gives them, else by 1 and 0.
TEST_F(LireFichierRobotTest, FactorAndOffsetOfWhatFollowsTheAxes) {
    const DefinitionRobot d = Lire(
        "[Robot]\nElement=3\nElement_Principaux=2\n[Element1]\nType_axe=1\nElement_Associe=3\n[Element2]\nType_axe="
        "5\nCalculAxe=1\n"
        "Facteur_calcul=-0.25\nDecalage_calcul=5.5\n[Element3]\nType_axe=4\nEquivalence_Axe=1\nFacteur_calcul=0.15\n");
    const auto& e = d.robot.Elements;
    // Element 1 sets neither key, so it keeps factor 1 and offset 0.
    EXPECT_EQ(e[1].Facteur_calcul, 1);
    EXPECT_EQ(e[1].Decalage_calcul, 0);
    EXPECT_EQ(e[2].Facteur_calcul, -0.25);
    EXPECT_EQ(e[2].Decalage_calcul, 5.5);
    Robot r = d.robot;
    r.Elt(1).Valeur = 40;
    ActualiserValeursDependantes(r);
    // Element 2 computes from axis 1: -0.25 * 40 + 5.5 = -4.5; element 3 is tied to axis 1 with
    // factor 0.15 and no offset, 0.15 * 40 = 6, compared with a tolerance because 0.15 is not
    // exact in binary.
    EXPECT_EQ(r.Elt(2).Valeur, -4.5);
    EXPECT_DOUBLE_EQ(r.Elt(3).Valeur, 6);
}

// Without the keys, an axis moves as a mid-size arm's: a linear axis in
// length units, any other in degrees.
TEST_F(LireFichierRobotTest, AxisSpeedsAndAccelerationsWithTheirDefaults) {
    const DefinitionRobot d = Lire(
        "[Robot]\nElement=3\n[Element1]\nType_axe=1\nVitesse_axe=250.5\nAcceleration_axe= 900 \n"
        "[Element2]\nType_axe=2\n[Element3]\nType_axe=1\nVitesse_axe=\n");
    const auto& e = d.robot.Elements;
    // Spaces around a value are dropped; element 2, of Type_axe 2, takes the linear defaults,
    // while element 3, of Type_axe 1, takes the rotary ones because its key is empty.
    EXPECT_EQ(e[1].Vitesse_axe, 250.5);
    EXPECT_EQ(e[1].Acceleration_axe, 900);
    EXPECT_EQ(e[2].Vitesse_axe, kVitesseLineaire);
    EXPECT_EQ(e[2].Acceleration_axe, kAccelerationLineaire);
    EXPECT_EQ(e[3].Vitesse_axe, kVitesseRotatif);
    EXPECT_EQ(e[3].Acceleration_axe, kAccelerationRotatif);
    // With no Vitesse_lineaire or Acceleration_lineaire keys the tool speed and acceleration take
    // their defaults.
    EXPECT_EQ(d.robot.Vitesse_lineaire, kVitesseOutil);
    EXPECT_EQ(d.robot.Acceleration_lineaire, kAccelerationOutil);
    const DefinitionRobot outil = Lire("[Robot]\nElement=1\nVitesse_lineaire=120\nAcceleration_lineaire=600\n");
    EXPECT_EQ(outil.robot.Vitesse_lineaire, 120);
    EXPECT_EQ(outil.robot.Acceleration_lineaire, 600);
}

TEST_F(LireFichierRobotTest, TrackDefaultForKindOne) {
    DefinitionRobot d = Lire(
        "[Robot]\nElement=5\nType=1\nNB_axe=4\n[Element1]\nType_axe=2\n[Element3]\nType_axe=2\n"
        "[Element5]\nType_axe=2\n");
    // With kind 1 and no key, the track is the last Type_axe 2 element within NB_axe: elements 1
    // and 3 qualify, and element 5 lies past NB_axe=4, so the result is 3.
    EXPECT_EQ(d.robot.PositionLineaire, 3);
    // An explicit PositionLineaire wins over the default, and kind 2 gets 0 whatever its axes are.
    d = Lire("[Robot]\nElement=5\nType=1\nNB_axe=4\nPositionLineaire=1\n[Element3]\nType_axe=2\n");
    EXPECT_EQ(d.robot.PositionLineaire, 1);
    d = Lire("[Robot]\nElement=5\nType=2\nNB_axe=4\n[Element3]\nType_axe=2\n");
    EXPECT_EQ(d.robot.PositionLineaire, 0);
}

TEST_F(LireFichierRobotTest, FrameSectionReadsUpToFirstShortTriple) {
    Robot avant;
    avant.MatriceRepere = {{{7, 7, 7}, {7, 7, 7}, {7, 7, 7}}};
    // Vx=1,0 has two items, so reading stops there: Pt is already read, but the frame keeps all
    // the 7s of avant.
    DefinitionRobot d = Lire("[Robot]\nElement=8\nMatrice=1\n[Matrice]\nPt=10, 20 ,30\nVx=1,0\nVy=0,1,0\n", avant);
    EXPECT_EQ(d.robot.Pt, (Vecteur{10, 20, 30}));
    EXPECT_EQ(d.robot.MatriceRepere, avant.MatriceRepere);
    d = Lire("[Robot]\nElement=8\nMatrice=1\n[Matrice]\nPt=1,2,3\nVx=0.5,0.25,0\nVy=0,1,0\nVZ=0,0,1\n", avant);
    // A full set fills the frame by columns, Vx in column 0 and Vy in column 1, so Vx's second
    // item lands in row 1 of column 0.
    EXPECT_EQ(d.robot.MatriceRepere[0][0], 0.5);
    EXPECT_EQ(d.robot.MatriceRepere[1][0], 0.25);
    EXPECT_EQ(d.robot.MatriceRepere[1][1], 1.0);
    EXPECT_EQ(d.robot.MatriceRepere[0][1], 0.0);
}

// Three items, whatever they hold: an empty or non-numeric item reads 0 and
// the section goes on; fewer than three items stop it there.
TEST_F(LireFichierRobotTest, FrameTriplesOfThreeItemsReadEvenWhenAnItemIsEmpty) {
    const struct {
        const char* vx;
        bool lu;
        Vecteur colonne;
    } cas[] = {
        {"10,20,", true, {10, 20, 0}},
        {",,", true, {0, 0, 0}},
        {"10,,30", true, {10, 0, 30}},
        {"a,b,c", true, {0, 0, 0}},
        {" 1 , 2 , ", true, {1, 2, 0}},
        {"1,2,3,4", true, {1, 2, 3}},
        {"10,20", false, {}},
        {"10", false, {}},
        {"", false, {}},
    };
    // Every entry of the previous frame is 7, so any column the file did not set shows as {7, 7,
    // 7}.
    Robot avant;
    avant.MatriceRepere = {{{7, 7, 7}, {7, 7, 7}, {7, 7, 7}}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string("Vx=") + c.vx);
        DefinitionRobot d = Lire(
            std::string("[Robot]\nElement=8\nMatrice=1\n[Matrice]\nPt=1,2,3\nVx=") + c.vx + "\nVy=4,5,6\nVZ=7,8,9\n",
            avant);
        EXPECT_EQ(d.robot.Pt, (Vecteur{1, 2, 3}));
        const Vecteur vx{d.robot.MatriceRepere[0][0], d.robot.MatriceRepere[1][0], d.robot.MatriceRepere[2][0]};
        const Vecteur vz{d.robot.MatriceRepere[0][2], d.robot.MatriceRepere[1][2], d.robot.MatriceRepere[2][2]};
        const Vecteur sept{7, 7, 7}, neuf{7, 8, 9};
        // When Vx is too short, VZ after it is not read either, and both columns stay at 7.
        EXPECT_EQ(vx, c.lu ? c.colonne : sept);
        EXPECT_EQ(vz, c.lu ? neuf : sept);
    }
}

TEST_F(LireFichierRobotTest, ConversionErrorsNameTheirKey) {
    struct Cas {
        const char *contenu, *message;
    };
    const Cas cas[] = {
        {"[Robot]\nElement=40000\n", "[Robot] Element"},
        {"[Robot]\nElement=-1\n", "[Robot] Element"},
        {"[Robot]\nElement=1\n[Element1]\nCouleur=-1\n", "[Element1] Couleur"},
        {"[Robot]\nElement=1\n[Element1]\nType_axe=5\nCalculAxe=1,x\n", "[Element1] CalculAxe"},
        {"[Robot]\nElement=1\n[Element1]\nType_axe=5\nCalculAxe=1,\n", "[Element1] CalculAxe"},
        {"[Robot]\nElement=1\n[Element0]\nMaxi_axe=3E10\n", "[Element0] Maxi_axe"},
        {"[Robot]\nElement=3\n[Collision]\nIgnorer=1-x\n", "[Collision] Ignorer"},
        {"[Robot]\nElement=3\n[Collision]\nIgnorer=1-2,3\n", "[Collision] Ignorer : \"3\""},
        {"[Robot]\nElement=3\n[Collision]\nIgnorer=1-2,\n", "[Collision] Ignorer"},
        {"[Robot]\nElement=3\n[Collision]\nIgnorer=1-4\n", "[Collision] Ignorer : l'élément 4 n'existe pas"},
        {"[Robot]\nElement=3\n[Collision]\nIgnorer=-1-2\n", "[Collision] Ignorer : l'élément -1 n'existe pas"},
        {"[Robot]\nElement=1\n[Element1]\nVitesse_axe=0\n", "[Element1] Vitesse_axe : 0 n'est pas une valeur positive"},
        {"[Robot]\nElement=1\n[Element1]\nVitesse_axe=-90\n", "[Element1] Vitesse_axe : -90 n'est pas"},
        {"[Robot]\nElement=1\n[Element1]\nVitesse_axe=vite\n", "[Element1] Vitesse_axe : Type incompatible"},
        {"[Robot]\nElement=1\n[Element1]\nVitesse_axe=1e999\n", "[Element1] Vitesse_axe"},
        {"[Robot]\nElement=2\n[Element2]\nAcceleration_axe=-1\n", "[Element2] Acceleration_axe : -1 n'est pas"},
        {"[Robot]\nElement=2\n[Element2]\nFacteur_calcul=1e999\n", "[Element2] Facteur_calcul"},
        {"[Robot]\nElement=2\n[Element2]\nDecalage_calcul=un peu\n", "[Element2] Decalage_calcul : Type incompatible"},
        {"[Robot]\nElement=2\n[Element2]\nAcceleration_axe=12 mm\n", "[Element2] Acceleration_axe : Type incompatible"},
        {"[Robot]\nElement=1\nVitesse_lineaire=0\n", "[Robot] Vitesse_lineaire : 0 n'est pas une valeur positive"},
        {"[Robot]\nElement=1\nAcceleration_lineaire=vite\n", "[Robot] Acceleration_lineaire : Type incompatible"},
    };
    for (const Cas& c : cas) {
        try {
            // Reaching the next line means the file was accepted when it should have been refused.
            Lire(c.contenu);
            ADD_FAILURE() << "accepted: " << c.contenu;
        } catch (const ErreurTarvel& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(LireFichierRobotTest, CollisionSectionListsPairsToIgnore) {
    using Paires = std::vector<std::array<int16_t, 2>>;
    struct Cas {
        const char* section;
        Paires paires;
    };
    const Cas cas[] = {
        {"", {}},
        {"[Collision]\nIgnorer=\n", {}},
        {"[Collision]\nIgnorer=2-3,7-8\n", {{2, 3}, {7, 8}}},
        {"[Collision]\nIgnorer= 0 - 8 , 5-1\n", {{0, 8}, {5, 1}}},
    };
    for (const Cas& c : cas) {
        DefinitionRobot d = Lire(std::string("[Robot]\nElement=8\n") + c.section);
        EXPECT_EQ(d.robot.CollisionIgnorer, c.paires) << c.section;
    }
}

TEST(VerifierRobot, EachBrokenRuleHasItsMessage) {
    // Builds a robot with elements 0 to dernier and dernier as Element_Principaux; robot(8) passes
    // every check.
    auto robot = [](int dernier) {
        Robot r;
        r.Elements.resize(static_cast<std::size_t>(dernier) + 1);
        r.Element_Principaux = static_cast<int16_t>(dernier);
        return r;
    };
    struct Cas {
        const char* message;
        void (*casser)(Robot&);
    };
    const Cas cas[] = {
        {"NB_axe = 8 : au plus 7 axes", [](Robot& r) { r.NB_axe = 8; }},
        {"NB_axe = 7 dépasse le dernier élément 6",
         [](Robot& r) {
             // Seven elements stop at element 6, so NB_axe=7 reaches past the last one.
             r.Elements.resize(7);
             r.NB_axe = 7;
         }},
        {"Element2 : Type_axe 0 n'est pas un axe",
         [](Robot& r) {
             r.NB_axe = 2;
             // With NB_axe=2, element 2 keeps Type_axe 0, which is not an axis kind; 6 is refused
             // likewise in the next case.
             r.Elements[1].Type_axe = 1;
         }},
        {"Element1 : Type_axe 6 n'est pas un axe",
         [](Robot& r) {
             r.NB_axe = 1;
             r.Elements[1].Type_axe = 6;
         }},
        {"Element_Principaux = 9 hors des éléments 0 à 8", [](Robot& r) { r.Element_Principaux = 9; }},
        {"SynchroAxe = 9 hors", [](Robot& r) { r.SynchroAxe = 9; }},
        {"PositionLineaire = -1 hors", [](Robot& r) { r.PositionLineaire = -1; }},
        {"Pince sans élément 8",
         [](Robot& r) {
             // With elements 0 to 7 there is no element 8, which the gripper needs for its jaws
             // and the frame needs too.
             r.Elements.resize(8);
             r.Element_Principaux = 7;
             r.Pince = 1;
         }},
        {"Matrice sans élément 8",
         [](Robot& r) {
             r.Elements.resize(8);
             r.Element_Principaux = 7;
             r.Matrice = 1;
         }},
        {"Element3 : Element_Associe = 9 hors", [](Robot& r) { r.Elements[3].Element_Associe = 9; }},
        {"Element3 : Equivalence_Axe = -2 hors", [](Robot& r) { r.Elements[3].Equivalence_Axe = -2; }},
        {"Element3 : la tige du vérin 8 + 1", [](Robot& r) { r.Elements[3].Connexion_Verin = 8; }},
        {"Element3 : CalculAxe = 9 hors",
         [](Robot& r) {
             // The -9 is reported as 9, so its size is what is checked against the element range.
             r.Elements[3].CalculAxe = {0, 1, -9};
         }},
        {"Element3 : CalculAxe 1.5 n'est pas",
         [](Robot& r) {
             // A CalculAxe item must be a whole number.
             r.Elements[3].CalculAxe = {0, 1.5f};
         }},
        {"Element4 : Mini_axe 10 dépasse Maxi_axe 5",
         [](Robot& r) {
             r.Elements[4].Mini_axe = 10;
             r.Elements[4].Maxi_axe = 5;
         }},
    };
    EXPECT_EQ(VerifierRobot(robot(8)), "");
    // Each case starts from a sound robot and breaks one rule, so the message found comes from
    // that rule.
    for (const Cas& c : cas) {
        Robot r = robot(8);
        c.casser(r);
        std::string message = VerifierRobot(r);
        EXPECT_NE(message.find(c.message), std::string::npos)
            << "expected \"" << c.message << "\", got \"" << message << '"';
    }
}

// The general solver of kind 4 moves whatever axes there are, one to seven.
TEST(VerifierRobot, KindFourTakesOneToSevenAxes) {
    // Only NB_axe 0 is refused for kind 4; 1 to 7 give an empty message.
    for (int16_t n = 0; n <= 7; ++n) {
        Robot r;
        r.Type = 4;
        r.Elements.resize(9);
        r.Element_Principaux = 8;
        r.NB_axe = n;
        for (int k = 1; k <= n; ++k) r.Elements[static_cast<std::size_t>(k)].Type_axe = AxeRotatif;
        const std::string attendu =
            n == 0 ? "Type 4 : le modèle inverse général demande au moins 1 axe, NB_axe = 0" : "";
        EXPECT_EQ(VerifierRobot(r), attendu) << n;
    }
}

TEST_F(LireFichierRobotTest, RefusedFileChangesNothing) {
    Etat etat;
    etat.vue.Zoom = 3;
    etat.grille.GrilleX = 7;
    Robot robot;
    robot.Nom = "précédent";
    IhmEnregistreur ihm;
    // NB_axe=9 breaks the seven-axis limit, so nothing of the file, not even its zoom and grid,
    // may reach the state.
    std::string f = dossier.Ecrire("Casse.dat", "[Robot]\nElement=3\nNB_axe=9\nZoom_base=2\nGrilleX=10\n");
    EXPECT_FALSE(LireFichierRobot(f, robot, etat, ihm));
    EXPECT_EQ(robot.Nom, "précédent");
    EXPECT_EQ(etat.vue.Zoom, 3);
    EXPECT_EQ(etat.grille.GrilleX, 7);
    ASSERT_EQ(ihm.lignes.size(), 1u);
    EXPECT_EQ(ihm.lignes[0].texte, "Robot refusé (Casse.dat) : NB_axe = 9 : au plus 7 axes");
    // A refusal logs exactly one line, with the file name, the reason and the red light.
    EXPECT_EQ(ihm.lignes[0].voyant, VoyantRouge);

    f = dossier.Ecrire("Bon.dat",
                       "[Robot]\nElement=3\nNB_axe=2\nZoom_base=2\nGrilleX=10\nCouleur_Piece=255\n"
                       "[Element1]\nType_axe=1\n[Element2]\nType_axe=1\n");
    // The sound file applies everything: the zoom to both the current and the base view, the grid
    // and the piece colour.
    EXPECT_TRUE(LireFichierRobot(f, robot, etat, ihm));
    EXPECT_EQ(robot.Elements.size(), 4u);
    EXPECT_EQ(etat.vue.Zoom, 2);
    EXPECT_EQ(etat.vueBase.Zoom, 2);
    EXPECT_EQ(etat.grille.GrilleX, 10);
    EXPECT_EQ(etat.Piece.Couleur, (CouleurRGB{255, 0, 0}));
    // Success adds no line to the log.
    EXPECT_EQ(ihm.lignes.size(), 1u);
}

TEST(DecomposerCouleur, PackedValues) {
    // The low byte is red and the next is green: 33023 is 128 * 256 + 255, giving red 255, green
    // 128 and blue 0.
    EXPECT_EQ(DecomposerCouleur(33023), (CouleurRGB{255, 128, 0}));
    EXPECT_EQ(DecomposerCouleur(16777215), (CouleurRGB{255, 255, 255}));
    EXPECT_EQ(DecomposerCouleur(0), (CouleurRGB{0, 0, 0}));
    EXPECT_EQ(DecomposerCouleur(-1), (CouleurRGB{255, 255, -1}));
}

}  // namespace
}  // namespace tarvel
