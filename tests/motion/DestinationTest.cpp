// The destination panel's Goto on the six-axis sample arm: what the solver
// says reaches the window's log, and the wrist stays where it is when the
// destination leaves it straight.
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "IhmEnregistreur.h"
#include "kinematics/Chaine.h"
#include "session/LectureRobot.h"
#include "session/motion/Destination.h"

namespace tarvel {
namespace {

Etat EtatBras6() {
    Etat etat;
    etat.DossierProgramme = TARVEL_DONNEES;
    etat.FichierRobot = etat.DossierRobots() + "Bras6.dat";
    IhmEnregistreur ihm;
    if (!LireFichierRobot(etat.FichierRobot, etat.robot, etat, ihm)) ADD_FAILURE() << "Bras6.dat refused";
    etat.RobotCharge = true;
    etat.repereOutil = CalculRepereOutil(etat.robot);
    return etat;
}

TEST(AllerDestination, TheLogTellsALeaningBackAnswerAndTheStraightWristStays) {
    const struct {
        std::array<std::string, 6> textes;
        std::vector<double> depart, arrivee;
        std::vector<std::string> journal;
    } cas[] = {
        // The home point, the tool unturned, from the home pose: nothing moves.
        {{"665", "0", "900", "0", "0", "0"}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {"Position atteinte :665.00,0.00,900.00"}},
        {{"665", "0", "900", "0", "0", "0"}, {0, 0, 0, 25, 0, -25}, {0, 0, 0, 25, 0, -25}, {"Position atteinte :665.00,0.00,900.00"}},
        {{"-150", "0", "1000", "0", "-60", "180"},
         {0, 0, 0, 0, 0, 0},
         {},
         {"Configuration arrière : base retournée d'un demi-tour", "Position atteinte :-150.00,0.00,1000.00"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.textes[0] + "," + c.textes[1] + "," + c.textes[2]);
        Etat etat = EtatBras6();
        for (std::size_t k = 0; k < c.depart.size(); ++k) etat.robot.Elements[k + 1].Valeur = c.depart[k];
        IhmEnregistreur ihm;
        ASSERT_TRUE(AllerDestination(etat, ihm, {c.textes, {}}));
        std::vector<std::string> journal;
        for (const auto& l : ihm.lignes) {
            journal.push_back(l.texte);
            EXPECT_EQ(l.voyant, SansVoyant) << l.texte;
        }
        EXPECT_EQ(journal, c.journal);
        for (std::size_t k = 0; k < c.arrivee.size(); ++k) {
            EXPECT_NEAR(etat.robot.Elements[k + 1].Valeur, c.arrivee[k], 1e-9) << "axis " << k + 1;
        }
    }
}

// Bras6 declared kind 4: the general solver takes the point and A, B, C, the
// move ends there, and a point out of reach is refused as the closed forms
// refuse it, the log cleared first and the arm left where it was.
TEST(AllerDestination, KindFourMovesToTheDestinationOrRefusesIt) {
    const struct {
        std::array<std::string, 6> textes;
        bool atteinte;
        std::vector<std::string> journal;
    } cas[] = {
        {{"600", "150", "450", "10", "30", "20"}, true, {"avant", "Position atteinte :600.00,150.00,450.00"}},
        {{"5000", "0", "0", "0", "0", "0"}, false, {" Attention point inaccessible"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.textes[0]);
        Etat etat = EtatBras6();
        etat.robot.Type = 4;
        for (int k = 1; k <= 6; ++k) etat.robot.Elt(k).Valeur = 5 * k;
        IhmEnregistreur ihm;
        ihm.EcrireLog("avant", SansVoyant);
        EXPECT_EQ(AllerDestination(etat, ihm, {c.textes, {}}), c.atteinte);
        std::vector<std::string> journal;
        for (const auto& l : ihm.lignes) journal.push_back(l.texte);
        EXPECT_EQ(journal, c.journal);
        const RepereOutil o = CalculRepereOutil(etat.robot);
        if (!c.atteinte) {
            EXPECT_EQ(ihm.lignes.back().voyant, VoyantRouge);
            for (int k = 1; k <= 6; ++k) EXPECT_EQ(etat.robot.Elt(k).Valeur, 5 * k);
            continue;
        }
        // Rz(20) Ry(30) Rx(10) turns x to this approach axis; the tool point is 100 ahead of the frame.
        const double cb = std::cos(30 * DegEnRad), sb = std::sin(30 * DegEnRad);
        const Vecteur approche{cb * std::cos(20 * DegEnRad), cb * std::sin(20 * DegEnRad), -sb};
        EXPECT_NEAR(Distance(o.Vx, approche), 0, 1e-8);
        EXPECT_NEAR(Distance(AjouterMultiple(o.Pt, o.Vx, 100), {600, 150, 450}), 0, 1e-5);
    }
}

}  // namespace
}  // namespace tarvel
