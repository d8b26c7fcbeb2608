// The values that follow the axes: on the sample robots that have them, and
// on jacks and associated elements that cannot follow.
#include <functional>
#include <gtest/gtest.h>

#include "AidesCinematique.h"
#include "kinematics/ValeursDependantes.h"
#include "kinematics/Verin.h"

namespace tarvel {
namespace {

using essai::Egal;
using essai::Elt;
using essai::RobotEssai;
using essai::RobotExemple;

double Valeur(const Robot& r, int i) {
    return r.Elt(i).Valeur;
}

// The six-axis arm: cylinder 7 and rod 8 of the jack that axis 2 drives.
TEST(ValeursDependantes, TheJackFollowsItsDrivingAxis) {
    const Robot modele = RobotExemple("Bras6.dat");
    for (double d : {-40.0, 0.0, 25.0, 70.0}) {
        Robot r = modele;
        const ValeursAxes pose{0, 10, d, -20, 30, 40, 50};
        essai::Placer(r, pose);
        r.Elements[7].Valeur = 12;
        r.Elements[8].Valeur = 34;
        ActualiserValeursDependantes(r);
        const ValeursVerin attendu = CalculVerin(modele, 7, d);
        EXPECT_EQ(Valeur(r, 7), attendu.verin) << d;
        EXPECT_EQ(Valeur(r, 8), attendu.tige) << d;
        EXPECT_TRUE(Egal(Valeur(r, 7) - Valeur(r, 8), d, 1e-9)) << "the rod stays in line, d = " << d;
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(Valeur(r, k), pose[static_cast<std::size_t>(k)]) << k;
    }
}

// The palletiser: axis 4 is -(axis 2 + axis 3); element 7 follows axis 2,
// elements 8 and 9 follow axis 4, element 8 from an element before it.
TEST(ValeursDependantes, AComputedAxisAndTheElementsThatFollowIt) {
    Robot r = RobotExemple("Palettiseur.dat");
    const ValeursAxes pose{0, 5, 30, -12, 99, 6, 7};
    essai::Placer(r, pose);
    for (int i : {7, 8, 9}) r.Elt(i).Valeur = 99;
    ActualiserValeursDependantes(r);
    EXPECT_EQ(Valeur(r, 4), -18);
    EXPECT_EQ(Valeur(r, 7), 30);
    EXPECT_EQ(Valeur(r, 8), -18);
    EXPECT_EQ(Valeur(r, 9), -18);
    for (int k : {1, 2, 3, 5, 6}) EXPECT_EQ(Valeur(r, k), pose[static_cast<std::size_t>(k)]) << k;
}

// Main chain 0 to 2, shoulder 2 driving both element 3, associated with
// element 0, and the jack 4 (rod 5) named by element 1. The associated
// element, cylinder and rod start at 56, 12 and 34.
Robot RobotSuiveurs() {
    Element base = Elt(AxeFixe, {});
    base.Element_Associe = 3;
    Element epaule = Elt(AxeRotatif, {0, 0, 200}, {0, 0, 1});
    epaule.Connexion_Verin = 4;
    Element associe = Elt(AxeRotatifSeul, {}, {0, 0, 1});
    associe.Equivalence_Axe = 2;
    Element verin = Elt(AxeRotatifSeul, {-230, 150, 220}, {0, 1, 0});
    verin.Equivalence_Axe = 2;
    Robot r = RobotEssai(2, 2,
                         {base, epaule, Elt(AxeRotatif, {75, 0, 250}, {0, 1, 0}), associe, verin,
                          Elt(AxeRotatifSeul, {-50, 150, 62}, {0, 1, 0})});
    r.Element_Principaux = 2;
    r.Elements[2].Valeur = 40;
    r.Elements[3].Valeur = 56;
    r.Elements[4].Valeur = 12;
    r.Elements[5].Valeur = 34;
    return r;
}

TEST(ValeursDependantes, WhatCannotFollowKeepsItsLastValues) {
    struct Cas {
        const char* nom;
        std::function<void(Robot&)> changer;
        bool associeSuit, verinSuit;
    };
    const Cas cas[] = {
        {"everything in place", [](Robot&) {}, true, true},
        {"associated without axis", [](Robot& r) { r.Elements[3].Equivalence_Axe = 0; }, false, true},
        {"associated to no element", [](Robot& r) { r.Elements[0].Element_Associe = -3; }, false, true},
        {"associated following no element", [](Robot& r) { r.Elements[3].Equivalence_Axe = 9; }, false, true},
        {"jack without driving axis", [](Robot& r) { r.Elements[4].Equivalence_Axe = 0; }, true, false},
        {"jack driven by no element", [](Robot& r) { r.Elements[4].Equivalence_Axe = 12; }, true, false},
        {"jack without rod", [](Robot& r) { r.Elements.resize(5); }, true, false},
        {"jack past the elements", [](Robot& r) { r.Elements[1].Connexion_Verin = 40; }, true, false},
        {"jack named past the main chain", [](Robot& r) { r.Element_Principaux = 0; }, true, false},
    };
    const ValeursVerin verin = CalculVerin(RobotSuiveurs(), 4, 40);
    for (const Cas& c : cas) {
        Robot r = RobotSuiveurs();
        c.changer(r);
        ActualiserValeursDependantes(r);
        EXPECT_EQ(Valeur(r, 2), 40) << c.nom;
        EXPECT_EQ(Valeur(r, 3), c.associeSuit ? 40 : 56) << c.nom;
        EXPECT_EQ(Valeur(r, 4), c.verinSuit ? verin.verin : 12) << c.nom;
        if (r.DernierElement() >= 5) {
            EXPECT_EQ(Valeur(r, 5), c.verinSuit ? verin.tige : 34) << c.nom;
        }
    }
}

}  // namespace
}  // namespace tarvel
