/*
 * Tests NombrePas and DeplacerAxes on a seven-axis rotary robot with no meshes. The
 * IhmEnregistreur counts drawn images and records axis texts, log lines, lights and the displayed
 * tool frame. Each test sets PositionCible, then checks the step count, the final axis values, or
 * a refusal that leaves every axis at 0.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "IhmEnregistreur.h"
#include "kinematics/AidesCinematique.h"
#include "kinematics/Verin.h"
#include "session/motion/DeplacerAxes.h"

namespace tarvel {
namespace {

// Seven rotary axes about z, limits -360..360, no meshes: moves without a view.
Etat EtatSeptAxes() {
    Etat etat;
    Robot& r = etat.robot;
    r.NB_axe = 7;
    // Element 0 is the base, so Elt(1) to Elt(7) are the seven axes and PositionCible is indexed
    // the same way.
    r.Elements.resize(8);
    r.Element_Principaux = 7;
    for (int k = 1; k <= 7; ++k) {
        Element& e = r.Elt(k);
        e.Type_axe = AxeRotatif;
        e.vecteur = {0, 0, 1};
        // All axes turn about parallel z axes, so the tool frame's rotation is the sum of the
        // seven angles.
        e.Origine = {100, 0, 0};
        e.Mini_axe = -360;
        e.Maxi_axe = 360;
    }
    return etat;
}

TEST(NombrePas, MainAxesTravelAndTies) {
    struct Cas {
        int axe;
        double course;
        Allure allure;
        int16_t positionLineaire;
        int attendu;
    };
    // Normal moves give at least 50 steps; 90 and zero travel both give 50, and 150 gives 75.
    // Short moves give at least 4, with 30 giving 15. Axis 5 at 300 and axis 4 with
    // PositionLineaire 1 follow other rules.
    const Cas cas[] = {
        {2, 90, Allure::Normale, 0, 50},   {2, 150, Allure::Normale, 0, 75}, {1, 5, Allure::Courte, 0, 4},
        {1, 7, Allure::Courte, 0, 4},      {1, 9, Allure::Courte, 0, 4},     {1, 30, Allure::Courte, 0, 15},
        {3, 11, Allure::Courte, 0, 6},     {5, 300, Allure::Normale, 0, 50}, {1, 1000, Allure::Normale, 1, 50},
        {4, 200, Allure::Normale, 1, 100}, {0, 0, Allure::Normale, 0, 50},
    };
    for (const Cas& c : cas) {
        Etat etat = EtatSeptAxes();
        etat.robot.PositionLineaire = c.positionLineaire;
        etat.PositionCible[static_cast<std::size_t>(c.axe)] = c.course;
        EXPECT_EQ(NombrePas(etat, c.allure), c.attendu) << "axis " << c.axe << " travel " << c.course;
    }
    Etat etat = EtatSeptAxes();
    etat.PositionCible[1] = 70000;
    // A travel of 70000 makes NombrePas return -1.
    EXPECT_EQ(NombrePas(etat, Allure::Normale), -1);
}

TEST(DeplacerAxes, PlaysStepsAndEndsOnExactTargets) {
    Etat etat = EtatSeptAxes();
    IhmEnregistreur ihm;
    etat.PositionCible = {0, 10.1, 90, -33.3, 0.7, 1, 2, 3};
    ASSERT_TRUE(DeplacerAxes(etat, ihm));
    // For these targets, 50 steps give 51 images.
    EXPECT_EQ(ihm.images, 51);
    for (std::size_t k = 1; k <= 7; ++k) EXPECT_EQ(etat.robot.Elements[k].Valeur, etat.PositionCible[k]);
    EXPECT_TRUE(ihm.voyants[VoyantVert]);
    EXPECT_EQ(ihm.axes[3], "-33.3");
    // The tool frame shown is the one of the targets.
    EXPECT_NEAR(ihm.repereAffiche.Vx.x, std::cos((10.1 + 90 - 33.3 + 0.7 + 1 + 2 + 3) * 3.141592653589793 / 180),
                1e-12);
    EXPECT_TRUE(ihm.lignes.empty());

    ihm.images = 0;
    etat.PositionDepart = etat.PositionCible;
    ASSERT_TRUE(DeplacerAxes(etat, ihm, Allure::Courte));
    // A zero-travel short move draws 5 images.
    EXPECT_EQ(ihm.images, 5);
}

TEST(DeplacerAxes, RefusalNamesFirstAxisAndMovesNothing) {
    Etat etat = EtatSeptAxes();
    IhmEnregistreur ihm;
    ihm.voyants[VoyantVert] = true;
    // Both axes 2 and 4 are out, and only axis 2, the first, is named.
    etat.PositionCible = {0, 0, 360.001, 0, 400, 0, 0, 0};
    EXPECT_FALSE(DeplacerAxes(etat, ihm));
    ASSERT_EQ(ihm.lignes.size(), 1u);
    EXPECT_EQ(ihm.lignes[0].texte, "Axe 2 hors Limites  !!!!!");
    EXPECT_EQ(ihm.lignes[0].voyant, VoyantRouge);
    EXPECT_FALSE(ihm.voyants[VoyantVert]);
    EXPECT_EQ(ihm.images, 0);
    for (const Element& e : etat.robot.Elements) EXPECT_EQ(e.Valeur, 0);

    ihm.lignes.clear();
    EXPECT_FALSE(DeplacerAxes(etat, ihm, Allure::Courte));
    // A short move's refusal drops the trailing exclamation marks.
    EXPECT_EQ(ihm.lignes[0].texte, "Axe 2 hors Limites");

    etat.PositionCible = {0, 0, 360, 0, -360, 0, 0, 0};  // limits are inclusive
    EXPECT_TRUE(DeplacerAxes(etat, ihm));
}

// A target that is no number, or no finite one, is outside every limit: the
// move is refused on the first such axis and nothing moves.
TEST(DeplacerAxes, NonFiniteTargetIsRefusedLikeOneOutOfLimits) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const struct {
        int axe;
        double cible;
        Allure allure;
        const char* message;
    } cas[] = {
        {1, nan, Allure::Normale, "Axe 1 hors Limites  !!!!!"}, {4, nan, Allure::Courte, "Axe 4 hors Limites"},
        {7, -nan, Allure::Normale, "Axe 7 hors Limites  !!!!!"}, {2, inf, Allure::Normale, "Axe 2 hors Limites  !!!!!"},
        {6, -inf, Allure::Courte, "Axe 6 hors Limites"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.message);
        Etat etat = EtatSeptAxes();
        IhmEnregistreur ihm;
        etat.PositionCible = {0, 1, 2, 3, 4, 5, 6, 7};
        etat.PositionCible[static_cast<std::size_t>(c.axe)] = c.cible;
        EXPECT_FALSE(DeplacerAxes(etat, ihm, c.allure));
        ASSERT_EQ(ihm.lignes.size(), 1u);
        EXPECT_EQ(ihm.lignes[0].texte, c.message);
        EXPECT_EQ(ihm.lignes[0].voyant, VoyantRouge);
        EXPECT_EQ(ihm.images, 0);
        for (const Element& e : etat.robot.Elements) EXPECT_EQ(e.Valeur, 0);
    }
}

}  // namespace
}  // namespace tarvel
