#include <gtest/gtest.h>

#include "AidesCinematique.h"
#include "base/Erreurs.h"
#include "geometry/Angles.h"
#include "kinematics/Verin.h"

namespace tarvel {
namespace {

using essai::Egal;
using essai::Elt;
using essai::RobotEssai;

// A shoulder (element 2, about y) driving a jack: cylinder 3 pivots on the
// base link, rod 4 is fixed to the upper arm.
Robot BrasAVerin() {
    Element verin = Elt(AxeRotatifSeul, {-230, 150, 220}, {0, 1, 0});
    verin.Equivalence_Axe = 2;
    return RobotEssai(
        2, 2,
        {Elt(AxeFixe, {}), Elt(AxeRotatif, {0, 0, 200}, {0, 0, 1}), Elt(AxeRotatif, {75, 0, 250}, {0, 1, 0}), verin,
         Elt(AxeRotatifSeul, {-50, 150, 62}, {0, 1, 0})});
}

TEST(Verin, AtZeroDriveBothValuesAreZero) {
    ValeursVerin v = CalculVerin(BrasAVerin(), 3, 0);
    EXPECT_TRUE(Egal(v.verin, 0, 1e-12));
    EXPECT_TRUE(Egal(v.tige, 0, 1e-12));
}

// The cylinder, turned by its value about its pivot, points at where the
// drive has carried the rod's attachment; the rod, turned with the arm by d,
// stays in line with it.
TEST(Verin, CylinderKeepsPointingAtTheRodAttachment) {
    Robot r = BrasAVerin();
    const Vecteur y{0, 1, 0};
    const Vecteur pivot{-230, 0, 220}, axe{75, 0, 250}, attache{75 - 50, 0, 250 + 62};
    for (double d : {-60.0, -20.0, 15.0, 45.0, 80.0}) {
        ValeursVerin v = CalculVerin(r, 3, d);
        Vecteur portee = AjouterMultiple(axe, RotationAutourAxe(y, d, DifferenceVecteurs(attache, axe)), 1);
        Vecteur vise = DifferenceVecteurs(portee, pivot);
        Vecteur tourne = RotationAutourAxe(y, v.verin, DifferenceVecteurs(attache, pivot));
        double sinus = Norme(ProduitVectoriel(tourne, vise)) / (Norme(tourne) * Norme(vise));
        EXPECT_TRUE(Egal(sinus, 0, 1e-12)) << "d = " << d;
        EXPECT_GT(ProduitScalaire(tourne, vise), 0) << "d = " << d;
        EXPECT_TRUE(Egal(v.tige, v.verin - d, 1e-12));
    }
}

TEST(Verin, MissingElementsAreAnError) {
    Robot r = BrasAVerin();
    EXPECT_THROW(CalculVerin(r, 4, 10), ErreurTarvel);  // no element 5 for the rod
    EXPECT_THROW(CalculVerin(r, -1, 10), ErreurTarvel);
    r.Elements[3].Equivalence_Axe = 12;
    EXPECT_THROW(CalculVerin(r, 3, 10), ErreurTarvel);
}

}  // namespace
}  // namespace tarvel
