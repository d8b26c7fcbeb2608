#include <gtest/gtest.h>

#include <random>

#include "AidesCinematique.h"
#include "kinematics/Chaine.h"
#include "kinematics/PlacementsMonde.h"
#include "kinematics/Verin.h"

namespace tarvel {
namespace {

using essai::Egal;

constexpr double kEps = 1e-9;

// The drawing skips elements without facets: give each one a facet.
Robot AvecMaillages(Robot r) {
    Maillage facette;
    facette.Vertex = {{}, {1, 0, 0}, {0, 1, 0}, {}};
    facette.NbVertex = 3;
    facette.NbFacettes = 1;
    const MaillagePartage partage = Partager(facette);
    for (Element& e : r.Elements) e.maillage = partage;
    return r;
}

// T(origine) turned by v about axe, given in the frame m.
Repere Apres(const Repere& m, const Element& e, double v) {
    Repere t = RepereIdentite;
    t.Pt = e.Origine;
    return Composer(m, Composer(t, Rotation(e.vecteur, v)));
}

ValeursAxes ValeursAuHasard(const Robot& r, std::mt19937& gen) {
    ValeursAxes v{};
    for (int k = 1; k <= r.NB_axe; ++k) {
        const Element& e = r.Elements[static_cast<std::size_t>(k)];
        v[static_cast<std::size_t>(k)] = std::uniform_real_distribution<double>(e.Mini_axe, e.Maxi_axe)(gen);
    }
    return v;
}

// The main chain where the tool-frame walk puts it, the jack's cylinder
// turned after its carrier and its rod after the arm that carries it, and the
// robot's own values untouched.
TEST(PlacerElements, ChainAndJackOfTheSixAxisArm) {
    Robot r = AvecMaillages(essai::RobotExemple("Bras6.dat"));
    std::mt19937 gen(11);
    for (int essai = 0; essai < 50; ++essai) {
        const ValeursAxes v = ValeursAuHasard(r, gen);
        essai::Placer(r, v);
        const Robot avant = r;
        PlacementsRobot p;
        PlacerElements(r, p);
        for (int i = 0; i <= 6; ++i) {
            EXPECT_TRUE(Egal(p.maillage[std::size_t(i)], CalculRepereElement(r, v, i), kEps)) << i;
        }
        const ValeursVerin verin = CalculVerin(r, 7, v[2]);
        EXPECT_TRUE(Egal(p.maillage[7], Apres(CalculRepereElement(r, v, 1), r.Elements[7], verin.verin), kEps));
        EXPECT_TRUE(Egal(p.maillage[8], Apres(CalculRepereElement(r, v, 2), r.Elements[8], verin.tige), kEps));
        EXPECT_TRUE(Egal(p.fin, CalculRepereElement(r, v, 6), kEps));
        EXPECT_EQ(p.dessine, std::vector<uint8_t>(9, 1));
        for (std::size_t i = 0; i < r.Elements.size(); ++i) EXPECT_EQ(r.Elements[i].Valeur, avant.Elements[i].Valeur);
    }
}

// A computed axis takes the sum its list gives; an associated element takes
// the value of the element it follows, and is placed after its carrier.
TEST(PlacerElements, ComputedAxisAndAssociatedElementsOfThePalletizer) {
    Robot r = AvecMaillages(essai::RobotExemple("Palettiseur.dat"));
    std::mt19937 gen(12);
    const ValeursAxes v = ValeursAuHasard(r, gen);
    essai::Placer(r, v);
    PlacementsRobot p;
    PlacerElements(r, p);
    const double v4 = -(v[2] + v[3]);
    const Repere apres3 = CalculRepereElement(r, v, 3);
    EXPECT_TRUE(Egal(p.maillage[4], Apres(apres3, r.Elements[4], v4), kEps));
    EXPECT_TRUE(Egal(p.maillage[7], Apres(CalculRepereElement(r, v, 1), r.Elements[7], v[2]), kEps));
    EXPECT_TRUE(Egal(p.maillage[8], Apres(apres3, r.Elements[8], v4), kEps));
    EXPECT_TRUE(Egal(p.maillage[9], Apres(p.maillage[4], r.Elements[9], v4), kEps));
    EXPECT_EQ(r.Elements[4].Valeur, v[4]);
}

// An element without facets is not drawn and leaves the frame as it was;
// the base pose reads Valeur_Base; the workpiece stands in the world, or,
// held, in the frame the walk ends in.
TEST(PlacerElements, ElementWithoutMeshBasePoseAndWorkpiece) {
    Robot r = AvecMaillages(essai::RobotEssai(0, 2, {essai::Elt(AxeFixe, {}), essai::Elt(AxeFixe, {10, 0, 0}),
                                                     essai::Elt(AxeLineaire, {1, 0, 0}, {0, 0, 1})}));
    r.Elements[1].maillage = MaillageVide();
    r.Elements[2].Valeur = 7;
    r.Elements[2].Valeur_Base = 3;
    PlacementsRobot p;
    PlacerElements(r, p);
    EXPECT_EQ(p.dessine, (std::vector<uint8_t>{1, 0, 1}));
    EXPECT_TRUE(Egal(p.maillage[2].Pt, {1, 0, 7}, kEps));
    PlacerElements(r, ValeursBase(r), p);
    EXPECT_TRUE(Egal(p.maillage[2].Pt, {1, 0, 3}, kEps));

    Element piece;
    piece.Origine = {0, 0, 50};
    piece.vecteur = {0, 0, 1};
    piece.Valeur = 90;
    const Repere libre = PlacementPiece(piece, false, p.fin);
    EXPECT_TRUE(Egal(libre.Pt, {0, 0, 50}, kEps));
    EXPECT_TRUE(Egal(libre.Vx, {0, 1, 0}, kEps));
    const Repere tenue = PlacementPiece(piece, true, p.fin);
    EXPECT_TRUE(Egal(tenue.Pt, {1, 0, 53}, kEps));
    EXPECT_TRUE(Egal(tenue.Vx, {0, 1, 0}, kEps));
}

}  // namespace
}  // namespace tarvel
