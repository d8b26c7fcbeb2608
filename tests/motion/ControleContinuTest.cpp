#include <gtest/gtest.h>

#include <random>

#include "ExactitudeContinue.h"
#include "IhmEnregistreur.h"

namespace tarvel {
namespace {

using essai::GenreMouvement;

// A fixed-seed table of moves on every sample robot, each compared with an
// oracle that tests 10,000 poses per step: where the oracle meets a contact
// the control stops, no later; where the control stops, its pair is within
// the tolerance at the pose it reports. Every move starts with all pairs
// apart; every other one ends in contact, so that the table meets contacts.
TEST(ControleContinu, AgreesWithTheTenThousandPoseOracle) {
    const struct {
        const char* robot;
        GenreMouvement genre;
        int mouvements;
    } cas[] = {
        {"Bras6.dat", GenreMouvement::Poignet, 3},        {"Bras6.dat", GenreMouvement::TourAxe1, 1},
        {"BrasRail7.dat", GenreMouvement::Poignet, 1},    {"BrasRail7.dat", GenreMouvement::Rail, 2},
        {"Palettiseur.dat", GenreMouvement::Poignet, 2},  {"Palettiseur.dat", GenreMouvement::Courte, 1},
        {"Scara4.dat", GenreMouvement::Poignet, 2},       {"Scara4.dat", GenreMouvement::Courte, 2},
    };
    int contactsOracle = 0, arrets = 0;
    for (const auto& c : cas) {
        IhmEnregistreur ihm;
        Etat etat = essai::SceneControle(c.robot, ihm);
        ASSERT_TRUE(etat.collisions.pret) << c.robot;
        etat.VitesseSimulation = 1;
        std::mt19937 gen(7);
        const Allure allure = c.genre == GenreMouvement::Courte ? Allure::Courte : Allure::Normale;
        for (int n = 0; n < c.mouvements; ++n) {
            const essai::Mouvement m = essai::TirerMouvementEssai(etat, c.genre, n % 2 == 0, gen);
            SCOPED_TRACE(testing::Message() << c.robot << " genre " << int(c.genre) << " mouvement " << n);
            const essai::Verdict v = essai::ComparerMouvement(etat, m, allure, 10000, ihm);
            EXPECT_FALSE(v.enRetard) << "control " << v.arretControle << " oracle " << v.contactOracle;
            EXPECT_FALSE(v.troploin) << v.distanceArret;
            contactsOracle += v.contactOracle ? 1 : 0;
            arrets += v.arretControle ? 1 : 0;
        }
    }
    // The table must meet contacts, or it proves nothing.
    EXPECT_GT(contactsOracle, 0);
    EXPECT_GT(arrets, 0);
}

}  // namespace
}  // namespace tarvel
