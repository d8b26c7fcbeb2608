#include <cmath>
#include <gtest/gtest.h>
#include <random>

#include "AidesCinematique.h"
#include "geometry/Angles.h"
#include "kinematics/Chaine.h"
#include "kinematics/PlacementDessin.h"

namespace tarvel {
namespace {

using essai::Egal;
using essai::Elt;
using essai::RobotEssai;

constexpr double kEps = 1e-12;

// The frame of the last main element as the drawing places it, computing the
// computed axes on the way as the drawing does.
Repere RepereDessine(Robot robot) {
    Repere m = RepereIdentite, dernier = RepereIdentite;
    for (int i = 0; i <= robot.Element_Principaux; ++i) {
        Element& e = robot.Elt(i);
        if (e.Type_axe == AxeCalcule) e.Valeur = ValeurAxeCalcule(robot, e);
        PlacementDessin p = PlacerElementDessin(e);
        dernier = Composer(m, p.pendant);
        m = Composer(m, p.apres);
    }
    return dernier;
}

TEST(Chaine, FixedElementsAddTheirOriginsUpToTheLastMainElement) {
    Robot r = RobotEssai(
        0, 0,
        {Elt(AxeFixe, {1, 2, 3}), Elt(AxeFixe, {10, 0, 0}), Elt(AxeFixe, {0, 0, 5}), Elt(AxeFixe, {100, 100, 100})});
    r.Element_Principaux = 2;
    RepereOutil o = CalculRepereOutil(r);
    EXPECT_EQ(o.Pt, (Vecteur{11, 2, 8}));
    EXPECT_EQ(o.Vx, (Vecteur{1, 0, 0}));
    EXPECT_EQ(o.Vy, (Vecteur{0, 1, 0}));
    EXPECT_EQ(o.Vz, (Vecteur{0, 0, 1}));
}

TEST(Chaine, ARotaryAxisCarriesTheLaterElements) {
    Robot r = RobotEssai(0, 1, {Elt(AxeFixe, {}), Elt(AxeRotatif, {10, 20, 30}, {0, 0, 1}), Elt(AxeFixe, {100, 0, 0})});
    r.Elements[1].Valeur = 90;
    RepereOutil o = CalculRepereOutil(r);
    EXPECT_TRUE(Egal(o.Pt, {10, 120, 30}, kEps)) << testing::PrintToString(o.Pt);
    EXPECT_TRUE(Egal(o.Vx, {0, 1, 0}, kEps));
    EXPECT_TRUE(Egal(o.Vy, {-1, 0, 0}, kEps));
    EXPECT_TRUE(Egal(o, RepereDessine(r), kEps));
}

// Unit axes give the same turn in the tool frame and in the drawing; other
// axes do not: the tool frame turns about x, y and z by the components.
// An element turns about V / |V| by |V| times its value, in the tool frame
// and in the drawing alike, whatever V.
TEST(Chaine, ToolFrameAndDrawingTurnAlikeAboutAnyAxis) {
    struct Cas {
        Vecteur axe;
        double valeur;
        Vecteur vxOutil;
    };
    const double c = std::cos(30 * DegEnRad), s = std::sin(30 * DegEnRad);
    // About (1, 1, 0) / sqrt 2 by t: x goes to (cos t + (1 - cos t) / 2, (1 - cos t) / 2, -sin t / sqrt 2).
    const double t = 30 * std::sqrt(2.0) * DegEnRad;
    const Cas cas[] = {
        {{0, 0, 1}, 30, {c, s, 0}},
        {{0, 0, -1}, 30, {c, -s, 0}},
        {{0, 1, 0}, 30, {c, 0, -s}},
        {{-1, 0, 0}, 30, {1, 0, 0}},
        {{0, 0, 2}, 15, {c, s, 0}},
        {{1, 1, 0}, 30, {std::cos(t) + (1 - std::cos(t)) / 2, (1 - std::cos(t)) / 2, -std::sin(t) / std::sqrt(2.0)}},
        // About (sin 30, 0, cos 30) by 180: x goes to its mirror about that axis.
        {{s, 0, c}, 180, {2 * s * s - 1, 0, 2 * s * c}},
    };
    for (const Cas& k : cas) {
        Robot r = RobotEssai(0, 1, {Elt(AxeFixe, {}), Elt(AxeRotatif, {0, 0, 0}, k.axe)});
        r.Elements[1].Valeur = k.valeur;
        RepereOutil o = CalculRepereOutil(r);
        EXPECT_TRUE(Egal(o.Vx, k.vxOutil, kEps)) << testing::PrintToString(k.axe);
        EXPECT_TRUE(Egal(o, RepereDessine(r), 1e-15)) << testing::PrintToString(k.axe);
    }
}

TEST(Chaine, OnlyToolLinearAxesMoveTheToolAndOnlyTheDrawingSeesMovesAlone) {
    // Element 2 is the case, at Origine (3, 0, 0) with value 7 along y; element 3 follows it.
    struct Cas {
        int16_t type;
        Vecteur ptOutil, ptDessin;
    };
    const Cas cas[] = {
        {AxeLineaireOutil, {3, 7, 5}, {0, 0, 5}},
        {AxeLineaireSeul, {0, 0, 5}, {3, 0, 5}},  // its Origine shifts the drawing only
        {AxeRotatifSeul, {0, 0, 5}, {0, 0, 5}},   // nothing of it stays in the drawing
    };
    for (const Cas& k : cas) {
        Element e = Elt(k.type, {3, 0, 0}, {0, 1, 0});
        e.Valeur = 7;
        Robot r = RobotEssai(0, 0, {Elt(AxeFixe, {}), Elt(AxeFixe, {}), e, Elt(AxeFixe, {0, 0, 5})});
        EXPECT_TRUE(Egal(CalculRepereOutil(r).Pt, k.ptOutil, kEps)) << k.type;
        EXPECT_TRUE(Egal(RepereDessine(r).Pt, k.ptDessin, kEps)) << k.type;
    }
}

TEST(Chaine, ElementFrameIgnoresComputedAndToolOnlyAxes) {
    Element calcule = Elt(AxeCalcule, {0, 0, 0}, {0, 0, 1});
    calcule.CalculAxe = {0, 1};
    Element outil = Elt(AxeLineaireOutil, {0, 0, 9}, {1, 0, 0});
    outil.Valeur = 4;
    Robot r =
        RobotEssai(0, 1, {Elt(AxeFixe, {}), Elt(AxeRotatif, {}, {0, 0, 1}), calcule, Elt(AxeFixe, {10, 0, 0}), outil});
    r.Elements[1].Valeur = 30;
    ValeursAxes v{0, 30, 45, 0, 4};
    Repere element = CalculRepereElement(r, v, 4);
    EXPECT_TRUE(Egal(element.Pt, {10 * std::cos(30 * DegEnRad), 10 * std::sin(30 * DegEnRad), 0}, kEps));
    RepereOutil o = CalculRepereOutil(r);
    EXPECT_TRUE(Egal(o.Pt,
                     {10 * std::cos(60 * DegEnRad) + 4 * std::cos(60 * DegEnRad),
                      10 * std::sin(60 * DegEnRad) + 4 * std::sin(60 * DegEnRad), 9},
                     kEps))
        << testing::PrintToString(o.Pt);
}

TEST(Chaine, ContinuingAWalkGivesTheFullWalkExactly) {
    Robot r =
        RobotEssai(2, 6,
                   {Elt(AxeFixe, {}), Elt(AxeRotatif, {0, 0, 200}, {0, 0, 1}), Elt(AxeRotatif, {75, 0, 250}, {0, 1, 0}),
                    Elt(AxeRotatif, {0, 0, 400}, {0, 1, 0}), Elt(AxeRotatif, {100, 0, 50}, {1, 0, 0}),
                    Elt(AxeRotatif, {300, 0, 0}, {0, 1, 0}), Elt(AxeRotatif, {90, 0, 0}, {1, 0, 0})});
    std::mt19937 alea(11);
    std::uniform_real_distribution<double> angle(-180, 180);
    for (int essai = 0; essai < 20; ++essai) {
        ValeursAxes v{};
        for (int k = 1; k <= 6; ++k) v[static_cast<std::size_t>(k)] = angle(alea);
        Repere complet = CalculRepereElement(r, v, 5);
        Repere suite = ProlongerRepereElement(CalculRepereElement(r, v, 3), r, v, 4, 5);
        EXPECT_EQ(complet.Pt, suite.Pt);
        EXPECT_EQ(complet.Vx, suite.Vx);
        EXPECT_EQ(complet.Vz, suite.Vz);
    }
}

TEST(Chaine, IndicesPastTheElementsRepeatTheLastPlacement) {
    Robot r = RobotEssai(0, 1, {Elt(AxeFixe, {1, 0, 0}), Elt(AxeLineaire, {0, 0, 2}, {0, 1, 0})});
    r.Elements[1].Valeur = 3;
    r.Element_Principaux = 3;  // two walks past element 1
    EXPECT_EQ(CalculRepereOutil(r).Pt, (Vecteur{1, 9, 6}));
    EXPECT_EQ(CalculRepereElement(r, {0, 3}, 3).Pt, (Vecteur{1, 9, 6}));

    Robot vide;
    vide.Element_Principaux = 2;
    RepereOutil o = CalculRepereOutil(vide);
    EXPECT_EQ(o.Pt, (Vecteur{0, 0, 0}));
    EXPECT_EQ(o.Vx, (Vecteur{1, 0, 0}));
    EXPECT_EQ(CalculRepereElement(vide, {}, 4).Vz, (Vecteur{0, 0, 1}));
}

TEST(Chaine, ComputedAxisValueSumsSignedElementValues) {
    Robot r = RobotEssai(0, 3, {Elt(AxeFixe, {}), Elt(AxeRotatif, {}), Elt(AxeRotatif, {}), Elt(AxeRotatif, {})});
    r.Elements[1].Valeur = 5;
    r.Elements[2].Valeur = 20;
    r.Elements[3].Valeur = 7;
    struct Cas {
        std::vector<float> calcul;
        double attendu;
    };
    const Cas cas[] = {
        {{0, 2, -3}, 13},    // Valeur(2) - Valeur(3)
        {{0, -2, -3}, -27},  // a compensation: minus shoulder plus elbow
        {{0, 0, 1}, 5},      // an entry 0 adds nothing
        {{0, 9, 1}, 5},      // nor one naming no element
        {{0}, 0},
    };
    for (const Cas& k : cas) {
        Element e = Elt(AxeCalcule, {});
        e.CalculAxe = k.calcul;
        EXPECT_EQ(ValeurAxeCalcule(r, e), k.attendu);
    }
}

// A move sets the axes and computes the tool frame before anything is drawn:
// the computed axis must already follow.
TEST(Chaine, ToolFrameAfterAMoveMatchesTheRobotDrawnWithAComputedAxis) {
    Element compensation = Elt(AxeCalcule, {500, 0, 0}, {0, 1, 0});
    compensation.CalculAxe = {0, -2, -3};
    Robot r =
        RobotEssai(3, 3,
                   {Elt(AxeFixe, {}), Elt(AxeRotatif, {0, 0, 300}, {0, 0, 1}), Elt(AxeRotatif, {0, 0, 400}, {0, 1, 0}),
                    Elt(AxeRotatif, {0, 0, 400}, {0, 1, 0}), compensation, Elt(AxeFixe, {200, 0, 0})});
    essai::Placer(r, {0, 40, 25, -60});  // as the joint move leaves them, the computed axis still at 0
    RepereOutil o = CalculRepereOutil(r);
    EXPECT_EQ(r.Elements[4].Valeur, 35);
    EXPECT_TRUE(Egal(o, RepereDessine(r), 1e-9));
    EXPECT_TRUE(Egal(o.Vx, {std::cos(40 * DegEnRad), std::sin(40 * DegEnRad), 0}, kEps))
        << testing::PrintToString(o.Vx);
}

TEST(Chaine, TransformerPointAppliesMatrixThenTranslation) {
    Matrice3 identite{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    EXPECT_EQ(TransformerPoint(identite, {1, 2, 3}, {4, 5, 6}), (Vecteur{5, 7, 9}));
    // Columns are the images of the axes: x -> (0, 1, 0), y -> (-1, 0, 0), z -> z.
    Matrice3 quart{{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}};
    EXPECT_EQ(TransformerPoint(quart, {10, 0, 0}, {1, 2, 3}), (Vecteur{8, 1, 3}));
}

TEST(PlacementDessin, EachTypePlacesTheElementAndWhatStays) {
    struct Cas {
        int16_t type;
        Vecteur origine, axe;
        double valeur;
        Repere pendant, apres;
    };
    const Repere I = RepereIdentite;
    auto T = [](Vecteur p) { return Repere{p, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}; };
    const Repere quartZ{{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
    const Cas cas[] = {
        {AxeFixe, {1, 2, 3}, {}, 0, T({1, 2, 3}), T({1, 2, 3})},
        {AxeRotatif, {1, 0, 0}, {0, 0, 2}, 45, quartZ, quartZ},  // it turns by |V| times its value
        {AxeCalcule, {1, 0, 0}, {0, 0, 1}, 90, quartZ, quartZ},
        {AxeRotatif, {1, 0, 0}, {0, 0, 0}, 90, T({1, 0, 0}), T({1, 0, 0})},  // a zero axis does not turn
        {AxeLineaire, {1, 0, 0}, {0, 1, 0}, 5, T({1, 5, 0}), T({1, 5, 0})},
        {AxeLineaireSeul, {1, 0, 0}, {0, 1, 0}, 5, T({1, 5, 0}), T({1, 0, 0})},
        {AxeRotatifSeul, {1, 0, 0}, {0, 0, 1}, 90, quartZ, I},
        {AxeLineaireOutil, {1, 0, 0}, {0, 1, 0}, 5, I, I},
        {9, {1, 0, 0}, {0, 1, 0}, 5, I, I},
    };
    for (const Cas& k : cas) {
        Element e = Elt(k.type, k.origine, k.axe);
        e.Valeur = k.valeur;
        PlacementDessin p = PlacerElementDessin(e);
        EXPECT_TRUE(Egal(p.pendant, k.pendant, kEps)) << "Type_axe " << k.type;
        EXPECT_TRUE(Egal(p.apres, k.apres, kEps)) << "Type_axe " << k.type;
    }
}

}  // namespace
}  // namespace tarvel
