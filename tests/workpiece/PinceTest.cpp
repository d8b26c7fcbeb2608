// The jaws and the taking and releasing of the workpiece, in the state record.
#include <cmath>
#include <gtest/gtest.h>

#include "session/workpiece/Pince.h"

namespace tarvel {
namespace {

// A set-up robot of `elements` elements, every value 4.
Etat EtatRobot(int elements) {
    // Every value is 4 so that any change shows, and the tool frame is set so a recompute would
    // show too.
    Etat etat;
    etat.RobotCharge = true;
    etat.robot.Elements.resize(static_cast<std::size_t>(elements));
    for (Element& e : etat.robot.Elements) e.Valeur = 4;
    etat.repereOutil = {{1, 2, 3}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    return etat;
}

TEST(OuvrirPince, BothJawsTakeAnyNumberAndNothingElse) {
    struct Cas {
        const char* texte;
        bool applique;
        double valeur;
    };
    // The whole text, spaces around it allowed, must read as a finite number. A comma, an inner
    // space, a trailing letter or an overflow rejects it and changes nothing.
    const Cas cas[] = {
        {"10", true, 10},   {"20", true, 20},  {" 7.5 ", true, 7.5}, {"-3", true, -3},
        {"1E2", true, 100}, {"", false, 4},    {"-", false, 4},      {"abc", false, 4},
        {"1,5", false, 4},  {"1 5", false, 4}, {"12a", false, 4},    {"1e999", false, 4},
    };
    for (const Cas& c : cas) {
        Etat etat = EtatRobot(9);
        const RepereOutil repere = etat.repereOutil;
        EXPECT_EQ(OuvrirPince(etat, c.texte), c.applique) << c.texte;
        EXPECT_EQ(etat.robot.Elements[7].Valeur, c.valeur) << c.texte;
        EXPECT_EQ(etat.robot.Elements[8].Valeur, c.valeur) << c.texte;
        for (int i = 0; i < 7; ++i) EXPECT_EQ(etat.robot.Elt(i).Valeur, 4) << c.texte;
        EXPECT_EQ(etat.repereOutil.Pt, repere.Pt) << "the tool frame is not recomputed";
    }
}

TEST(OuvrirPince, AnElementFollowingAJawFollowsTheOpening) {
    Etat etat = EtatRobot(10);
    // Element 9 is linked from element 0 and is equivalent to axis 8, so it takes the opening too.
    etat.robot.Elements[0].Element_Associe = 9;
    etat.robot.Elements[9].Equivalence_Axe = 8;
    ASSERT_TRUE(OuvrirPince(etat, "15"));
    EXPECT_EQ(etat.robot.Elements[9].Valeur, 15);
}

TEST(OuvrirPince, NeedsASetUpRobotWithBothJaws) {
    // Opening needs RobotCharge and at least 9 elements, so that indices 7 and 8 exist.
    Etat sansRobot = EtatRobot(9);
    sansRobot.RobotCharge = false;
    EXPECT_FALSE(OuvrirPince(sansRobot, "10"));
    EXPECT_EQ(sansRobot.robot.Elements[7].Valeur, 4);
    EXPECT_EQ(sansRobot.robot.Elements[8].Valeur, 4);

    Etat huitElements = EtatRobot(8);
    EXPECT_FALSE(OuvrirPince(huitElements, "10"));
    EXPECT_EQ(huitElements.robot.Elements[7].Valeur, 4);

    Etat vide;
    vide.RobotCharge = true;
    EXPECT_FALSE(OuvrirPince(vide, "10"));
}

TEST(PrendreOuPoserPiece, TakesIntoTheToolFrameAndReleasesInTheWorld) {
    Etat etat;  // no robot and no workpiece: only the state switches
    EXPECT_STREQ(LegendeCommandLock(etat.PieceSaisie), "Charger Pièce");
    etat.Piece.Origine = {380, -180, 50};
    // Taking moves the origin to (0,0,50) in the tool frame, wherever the workpiece lay.
    PrendreOuPoserPiece(etat);
    EXPECT_TRUE(etat.PieceSaisie);
    EXPECT_EQ(etat.Piece.Origine, (Vecteur{0, 0, 50}));
    EXPECT_STREQ(LegendeCommandLock(etat.PieceSaisie), "Décharger Pièce");

    // The tool at (100, 200, 300), its z axis along world y.
    etat.repereOutil = {{100, 200, 300}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}};
    // A release sets the origin to Pt + 50*Vz: (100,200,300) + 50*(0,1,0) = (100,250,300).
    PrendreOuPoserPiece(etat);
    EXPECT_FALSE(etat.PieceSaisie);
    EXPECT_EQ(etat.Piece.Origine, (Vecteur{100, 250, 300}));
    EXPECT_STREQ(LegendeCommandLock(etat.PieceSaisie), "Charger Pièce");

    PrendreOuPoserPiece(etat);
    EXPECT_EQ(etat.Piece.Origine, (Vecteur{0, 0, 50})) << "taking again ignores where it lay";
}

}  // namespace
}  // namespace tarvel
