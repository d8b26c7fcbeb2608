/*
 * Checks two shared solver helpers. RamenerDansLimites shifts rotary axis values by whole turns
 * into the element's limits, touching only the range of entries it is given. DecalerSynchroAxe
 * moves a destination back by the synchronised axis's value and fails when that axis names no
 * element.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "AidesCinematique.h"
#include "kinematics/SolveurCommun.h"

namespace tarvel {
namespace {

using essai::Elt;
using essai::RobotEssai;

TEST(RamenerDansLimites, RotaryValuesMoveByWholeTurnsOnlyWhenOneFits) {
    struct Cas {
        double valeur;
        int32_t mini, maxi;
        double attendu;
    };
    // Each row gives element 1's value and limits. For example, 400 in -360..360 loses one turn
    // and becomes 40, while 190 in 0..180 would become -170, so it stays at 190.
    const Cas cas[] = {
        {400, -360, 360, 40},
        {-450, -360, 360, -90},
        {725, -360, 360, 5},  // the fitting value nearest
        {-200, -180, 180, 160},
        {200, -170, 170, -160},
        {350, -10, 10, -10},  // a limit itself fits
        {190, 0, 180, 190},   // no whole turn fits
        {-100, -180, 180, -100},
        {180, -180, 180, 180},  // inside: unchanged
        {HUGE_VAL, -180, 180, HUGE_VAL},
    };
    for (const Cas& k : cas) {
        Robot r = RobotEssai(0, 1, {Elt(AxeFixe, {}), Elt(AxeRotatif, {}, {0, 0, 1}, k.mini, k.maxi)});
        ValeursAxes v{0, k.valeur};
        // The last two arguments are the first and last entries to treat, here only element 1.
        RamenerDansLimites(r, v, 1, 1);
        EXPECT_EQ(v[1], k.attendu) << k.valeur << " in " << k.mini << ".." << k.maxi;
    }
}

TEST(RamenerDansLimites, OnlyRotaryAxesAmongTheEntriesGiven) {
    Robot r =
        RobotEssai(0, 4,
                   {Elt(AxeFixe, {}), Elt(AxeLineaire, {}, {0, 0, 1}, 0, 100), Elt(AxeCalcule, {}, {0, 1, 0}, -90, 90),
                    Elt(AxeRotatif, {}, {0, 0, 1}, -90, 90), Elt(AxeRotatif, {}, {0, 0, 1}, -90, 90)});
    ValeursAxes v{0, 400, 400, 400, 400};
    // Entries 1 to 3 are treated. Only element 3 among them is rotary, so the linear and computed
    // axes keep 400, and rotary element 4, being outside the range, keeps 400 too.
    RamenerDansLimites(r, v, 1, 3);
    EXPECT_EQ(v, (ValeursAxes{0, 400, 400, 40, 400}));
}

TEST(DecalerSynchroAxe, TheDestinationMovesWithTheSynchronisedAxis) {
    Robot r = RobotEssai(2, 1, {Elt(AxeFixe, {}), Elt(AxeLineaire, {}, {1, 0, 0})});
    r.Elements[1].Valeur = 500;
    Vecteur p{1200, 0, 300};
    EXPECT_TRUE(DecalerSynchroAxe(r, p));
    EXPECT_EQ(p, (Vecteur{1200, 0, 300})) << "no synchronised axis";
    r.SynchroAxe = 1;
    // Element 1's value of 500 along x is taken off the point, so 1200 becomes 700.
    EXPECT_TRUE(DecalerSynchroAxe(r, p));
    EXPECT_EQ(p, (Vecteur{700, 0, 300}));
    // This robot has only elements 0 and 1, so index 2 fails and leaves the point untouched.
    r.SynchroAxe = 2;
    EXPECT_FALSE(DecalerSynchroAxe(r, p));
    EXPECT_EQ(p, (Vecteur{700, 0, 300}));
}

}  // namespace
}  // namespace tarvel
