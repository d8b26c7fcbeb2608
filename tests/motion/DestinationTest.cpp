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

}  // namespace
}  // namespace tarvel
