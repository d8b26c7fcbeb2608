#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "IhmEnregistreur.h"
#include "base/Conventions.h"
#include "collision/ContactContinu.h"
#include "collision/MaillagesEssai.h"
#include "session/Collisions.h"
#include "session/motion/DeplacerAxes.h"

namespace tarvel {
namespace {

// A unit cube "Socle" at the origin; axis 1 slides along x a carrier 2 above
// it, which holds "Pince", a unit cube at the socle's height: Pince spans
// [v, v + 1] in x and touches the socle for v in [-1, 1]. Axis 1 stands at
// 5.1; its base pose is `base`.
Etat EtatGlissiere(double base = 5.1) {
    Etat etat;
    Robot& r = etat.robot;
    r.NB_axe = 1;
    r.Element_Principaux = 2;
    r.Elements.resize(3);
    for (Element& e : r.Elements) e.maillage = Partager(essai::Cube());
    r.Elt(0).Nom = "Socle";
    Element& chariot = r.Elt(1);
    chariot.Type_axe = AxeLineaire;
    chariot.vecteur = {1, 0, 0};
    chariot.Origine = {0, 0, 2};
    chariot.Mini_axe = -10;
    chariot.Maxi_axe = 10;
    chariot.Valeur = 5.1;
    chariot.Valeur_Base = base;
    r.Elt(2).Nom = "Pince";
    r.Elt(2).Origine = {0, 0, -2};
    etat.RobotCharge = true;
    etat.PositionDepart[1] = 5.1;
    return etat;
}

// A unit cube workpiece at x = 3, in Pince's way before the socle.
void PoserPiece(Etat& etat) {
    etat.Piece.maillage = Partager(essai::Cube());
    etat.Piece.vecteur = {0, 0, 1};
    etat.Piece.Origine = {3, 0, 0};
}

bool Deplacer(Etat& etat, IhmEnregistreur& ihm, double cible) {
    etat.PositionDepart[1] = etat.robot.Elt(1).Valeur;
    etat.PositionCible[1] = cible;
    return DeplacerAxes(etat, ihm);
}

// From 5.1 to -5.1 in 50 steps of 0.204: Pince meets the workpiece at v = 4,
// within step 6 (4.08 to 3.876), and the socle at v = 1, within step 21
// (1.02 to 0.816); the move stops there, at the first pose of contact, not at
// the step's end. Off, the move goes through both.
TEST(CollisionsMouvement, MoveStopsAtTheFirstPoseInContact) {
    const struct {
        bool actif;
        bool piece;
        int pas;         // 0: the move ends on its target
        double contact;  // the axis' value at the first contact
        const char* ligne;
        int rouge;  // the object drawn in red beside Pince
    } cas[] = {
        {false, false, 0, 0, nullptr, -1},
        {false, true, 0, 0, nullptr, -1},
        {true, false, 21, 1, "Collision : Socle / Pince", 0},
        {true, true, 6, 4, "Collision : Pince / Pièce", 3},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "actif " << c.actif << " piece " << c.piece);
        Etat etat = EtatGlissiere();
        if (c.piece) PoserPiece(etat);
        IhmEnregistreur ihm;
        ActiverCollisions(etat, ihm, c.actif);
        ASSERT_TRUE(ihm.lignes.empty());
        const bool fini = Deplacer(etat, ihm, -5.1);
        EXPECT_EQ(etat.collisions.pasCollision, c.pas);
        if (c.pas == 0) {
            EXPECT_TRUE(fini);
            EXPECT_EQ(etat.robot.Elt(1).Valeur, -5.1);
            EXPECT_TRUE(ihm.lignes.empty());
            EXPECT_TRUE(ihm.voyants[VoyantVert]);
            continue;
        }
        EXPECT_FALSE(fini);
        // Not past the contact, and within the tolerance of it.
        EXPECT_GE(etat.robot.Elt(1).Valeur, c.contact);
        EXPECT_LE(etat.robot.Elt(1).Valeur, c.contact + kToleranceContact);
        EXPECT_EQ(ihm.images, c.pas);  // the step in contact is drawn, and nothing after it
        EXPECT_EQ(ihm.axes[1], TexteNombre(etat.robot.Elt(1).Valeur));
        ASSERT_EQ(ihm.lignes.size(), 1u);
        EXPECT_EQ(ihm.lignes[0].texte, c.ligne);
        EXPECT_EQ(ihm.lignes[0].voyant, VoyantRouge);
        EXPECT_FALSE(ihm.voyants[VoyantVert]);
        std::vector<uint8_t> rouges(4, 0);
        rouges[2] = rouges[static_cast<std::size_t>(c.rouge)] = 1;
        EXPECT_EQ(etat.collisions.enContact, rouges);
        const ApprocheMinimale& a = etat.collisions.approche;
        EXPECT_LE(a.distance, kToleranceContact);
        EXPECT_EQ(a.paire, etat.collisions.paireCollision);
        EXPECT_EQ(a.pas, c.pas);
    }
}

// A margin makes a pair closer than it a contact: the move stops that far
// before touching, and a pose within the margin at the start is in contact.
TEST(CollisionsMouvement, MarginStopsThatFarBefore) {
    Etat etat = EtatGlissiere();
    PoserPiece(etat);
    etat.collisions.marge = 0.5;
    IhmEnregistreur ihm;
    ActiverCollisions(etat, ihm, true);
    ASSERT_TRUE(ihm.lignes.empty());
    EXPECT_FALSE(Deplacer(etat, ihm, -5.1));
    EXPECT_EQ(etat.collisions.pasCollision, 3);  // 4.692 to 4.488 holds 4.5
    EXPECT_GE(etat.robot.Elt(1).Valeur, 4.5);
    EXPECT_LE(etat.robot.Elt(1).Valeur, 4.5 + kToleranceContact);
    EXPECT_NEAR(etat.collisions.approche.distance, 0.5, kToleranceContact);
}

// The closest approach over moves that touch nothing: the smallest distance
// at the ends of the steps, with its pair and step, and the runner's line.
TEST(CollisionsMouvement, ClosestApproachAtTheStepEnds) {
    Etat etat = EtatGlissiere();
    PoserPiece(etat);
    IhmEnregistreur ihm;
    ActiverCollisions(etat, ihm, true);
    etat.collisions.ligne = 7;
    // From 5.1 to 4.2 in 50 steps of 0.018: the last ends 0.2 from the workpiece.
    EXPECT_TRUE(Deplacer(etat, ihm, 4.2));
    const ApprocheMinimale& a = etat.collisions.approche;
    EXPECT_NEAR(a.distance, 0.2, 1e-9);
    EXPECT_EQ(a.paire, (PaireObjets{2, 3}));
    EXPECT_EQ(a.ligne, 7);
    EXPECT_EQ(a.pas, 50);
    // Farther moves leave it as it was.
    etat.collisions.ligne = 8;
    EXPECT_TRUE(Deplacer(etat, ihm, 5.1));
    EXPECT_NEAR(a.distance, 0.2, 1e-9);
    EXPECT_EQ(a.ligne, 7);
}

// A facet with a NaN or an infinite coordinate (a binary STL may hold one)
// touches nothing: it is left out with a line that counts it, and the other
// facets stop the move where they meet, as without it.
TEST(CollisionsMouvement, NonFiniteFacetsAreLeftOutAndCounted) {
    Etat etat = EtatGlissiere();
    PoserPiece(etat);
    Maillage pince = *etat.robot.Elt(2).maillage;
    essai::AjouterFacette(pince, {NAN, 0, 0}, {0, 0, 0}, {1, 1, 1});
    essai::AjouterFacette(pince, {0, 0, 0}, {-HUGE_VAL, 0, 0}, {0, 1, 0});
    etat.robot.Elt(2).maillage = Partager(std::move(pince));
    Maillage piece = *etat.Piece.maillage;
    essai::AjouterFacette(piece, {0, 0, 0}, {1, 0, 0}, {HUGE_VAL, 0, 1});
    etat.Piece.maillage = Partager(std::move(piece));
    IhmEnregistreur ihm;
    ActiverCollisions(etat, ihm, true);
    ASSERT_EQ(ihm.lignes.size(), 2u);
    EXPECT_EQ(ihm.lignes[0].texte, "Pince : 2 facettes non finies ignorées par le contrôle des collisions");
    EXPECT_EQ(ihm.lignes[1].texte, "Pièce : 1 facette non finie ignorée par le contrôle des collisions");
    EXPECT_FALSE(Deplacer(etat, ihm, -5.1));
    EXPECT_EQ(etat.collisions.pasCollision, 6);
    EXPECT_EQ(ihm.lignes.back().texte, "Collision : Pince / Pièce");
}

// In contact with the workpiece at the start, the robot moves out, or on
// through it; the red is gone with the next move. A new pair still stops it.
TEST(CollisionsMouvement, RobotInContactCanMoveOut) {
    for (double cible : {5.0, 2.5}) {
        Etat etat = EtatGlissiere();
        etat.robot.Elt(1).Valeur = 3.5;
        PoserPiece(etat);
        IhmEnregistreur ihm;
        ActiverCollisions(etat, ihm, true);
        ASSERT_EQ(etat.collisions.enContact[3], 1);
        ihm.lignes.clear();
        EXPECT_TRUE(Deplacer(etat, ihm, cible)) << cible;
        EXPECT_EQ(etat.robot.Elt(1).Valeur, cible);
        EXPECT_TRUE(ihm.lignes.empty());
        EXPECT_EQ(etat.collisions.enContact, std::vector<uint8_t>(4, 0));
    }
    Etat etat = EtatGlissiere();
    etat.robot.Elt(1).Valeur = 3.5;
    PoserPiece(etat);
    IhmEnregistreur ihm;
    ActiverCollisions(etat, ihm, true);
    ihm.lignes.clear();
    EXPECT_FALSE(Deplacer(etat, ihm, -5));
    ASSERT_EQ(ihm.lignes.size(), 1u);
    EXPECT_EQ(ihm.lignes[0].texte, "Collision : Socle / Pince");
}

// A pair in contact when the move starts is left out only until it is apart:
// then it is checked again within the same move. The workpiece here is two
// unit cubes, at x = 3 and x = 6: Pince leaves the first and meets the second
// at v = 5.
TEST(CollisionsMouvement, PairInContactAtTheStartIsCheckedAgainOnceApart) {
    Etat etat = EtatGlissiere();
    etat.robot.Elt(1).Valeur = 3.5;
    PoserPiece(etat);
    Maillage deux = essai::Cube();
    const Maillage cube = essai::Cube();
    for (int32_t f = 0; f < cube.NbFacettes; ++f) {
        auto decale = [&](int k) {
            const Vecteur& v = cube.Vertex[std::size_t(3 * f + k)];
            return Vecteur{v.x + 3, v.y, v.z};
        };
        essai::AjouterFacette(deux, decale(0), decale(1), decale(2));
    }
    etat.Piece.maillage = Partager(std::move(deux));
    IhmEnregistreur ihm;
    ActiverCollisions(etat, ihm, true);
    ASSERT_EQ(etat.collisions.enContact[3], 1);
    ihm.lignes.clear();
    EXPECT_FALSE(Deplacer(etat, ihm, 9));
    EXPECT_GE(etat.robot.Elt(1).Valeur, 5 - kToleranceContact);
    EXPECT_LE(etat.robot.Elt(1).Valeur, 5);
    ASSERT_EQ(ihm.lignes.size(), 1u);
    EXPECT_EQ(ihm.lignes[0].texte, "Collision : Pince / Pièce");
}

// Switched on in contact, the control says so at once; a pair touching at the
// base pose is logged without a light once and never checked.
TEST(CollisionsMouvement, SwitchingOnReportsContactsAndBasePairs) {
    Etat etat = EtatGlissiere();
    etat.robot.Elt(1).Valeur = 0.5;
    IhmEnregistreur ihm;
    ActiverCollisions(etat, ihm, true);
    ASSERT_EQ(ihm.lignes.size(), 1u);
    EXPECT_EQ(ihm.lignes[0].texte, "Collision : Socle / Pince");
    EXPECT_EQ(ihm.lignes[0].voyant, VoyantRouge);
    EXPECT_EQ(etat.collisions.enContact, (std::vector<uint8_t>{1, 0, 1, 0}));

    Etat touche = EtatGlissiere(0);
    IhmEnregistreur log;
    ActiverCollisions(touche, log, true);
    ASSERT_EQ(log.lignes.size(), 1u);
    EXPECT_EQ(log.lignes[0].texte, "Collision ignorée : Socle / Pince (en contact à la position de base)");
    EXPECT_EQ(log.lignes[0].voyant, SansVoyant);
    EXPECT_TRUE(Deplacer(touche, log, -5.1));
    EXPECT_EQ(log.lignes.size(), 1u);
}

// A unit cube of the cell, standing still with its corner at (x, 0, z).
ObjetCellule ObjetFixe(const char* nom, double x, double z, bool support = false) {
    ObjetCellule o;
    o.Nom = nom;
    o.X = x;
    o.Z = z;
    o.Support = support;
    o.maillage = Partager(essai::Cube());
    return o;
}

std::vector<std::string> Textes(const IhmEnregistreur& ihm) {
    std::vector<std::string> t;
    for (const auto& l : ihm.lignes) t.push_back(l.texte);
    return t;
}

// The cell's objects against the slide (objects 0 to 2, the workpiece 3, the
// cell from 4): a post in Pince's way stops the move at its first contact
// (v = -2, the socle's pair being in contact at this base pose), named by
// its Nom; a block touching Pince at the base pose (5: the file keeps whole
// numbers) is left alone, so Pince moves into it; a table under the workpiece is checked against it unless it
// bears it.
TEST(CollisionsMouvement, CellObjectsAreCheckedAgainstTheRobotAndTheWorkpiece) {
    {
        Etat etat = EtatGlissiere(0);
        etat.cellule.objets = {ObjetFixe("Poteau", -3, 0)};
        IhmEnregistreur ihm;
        ActiverCollisions(etat, ihm, true);
        EXPECT_FALSE(Deplacer(etat, ihm, -5.1));
        EXPECT_NEAR(etat.robot.Elt(1).Valeur, -2, 1e-6);
        EXPECT_EQ(ihm.lignes.back().texte, "Collision : Pince / Poteau");
        EXPECT_EQ(etat.collisions.enContact, (std::vector<uint8_t>{0, 0, 1, 0, 1}));
    }
    {
        Etat etat = EtatGlissiere();
        etat.cellule.objets = {ObjetFixe("Embase", 6, 0)};
        IhmEnregistreur ihm;
        ActiverCollisions(etat, ihm, true);
        EXPECT_EQ(Textes(ihm),
                  std::vector<std::string>{"Collision ignorée : Pince / Embase (en contact à la position de base)"});
        EXPECT_TRUE(Deplacer(etat, ihm, 5.5));
        EXPECT_EQ(ihm.lignes.size(), 1u);
    }
    for (bool support : {true, false}) {
        Etat etat = EtatGlissiere();
        PoserPiece(etat);
        etat.cellule.objets = {ObjetFixe("Table", 3, -1, support)};
        IhmEnregistreur ihm;
        ActiverCollisions(etat, ihm, true);
        EXPECT_EQ(Textes(ihm),
                  support ? std::vector<std::string>{} : std::vector<std::string>{"Collision : Pièce / Table"});
    }
}

// Without a robot set up there is nothing to build or check, and nothing fails.
TEST(CollisionsMouvement, WithoutRobotNothingHappens) {
    Etat etat;
    IhmEnregistreur ihm;
    ActiverCollisions(etat, ihm, true);
    EXPECT_TRUE(ihm.lignes.empty());
    DebutMouvement(etat);
    EXPECT_FALSE(CollisionAuPas(etat, 1, ihm));
    EXPECT_TRUE(etat.collisions.pairesMouvement.empty());
}

// The held workpiece rests between the jaws (7 and 8 of a gripper robot): a
// move leaves those pairs alone while it is held, not otherwise. Here the
// workpiece touches nothing either way, so only the holding decides.
TEST(CollisionsMouvement, HeldWorkpieceAgainstTheJawsIsLeftAlone) {
    for (bool saisie : {true, false}) {
        Etat etat = EtatGlissiere();
        Robot& r = etat.robot;
        r.Pince = 1;
        r.Elements.resize(9);  // 3 to 6 without mesh
        r.Element_Principaux = 8;
        r.Elt(7).maillage = r.Elt(8).maillage = Partager(essai::Cube());
        PoserPiece(etat);
        etat.Piece.Origine = {0, 0, 50};
        etat.PieceSaisie = saisie;
        IhmEnregistreur ihm;
        ActiverCollisions(etat, ihm, true);
        DebutMouvement(etat);
        const auto& p = etat.collisions.pairesMouvement;
        for (PaireObjets jaw : {PaireObjets{7, 9}, PaireObjets{8, 9}}) {
            EXPECT_EQ(std::count(p.begin(), p.end(), jaw), saisie ? 0 : 1) << "held " << saisie << " jaw " << jaw.a;
        }
        EXPECT_EQ(std::count(p.begin(), p.end(), PaireObjets{2, 9}), 1) << "held " << saisie;
    }
}

}  // namespace
}  // namespace tarvel
