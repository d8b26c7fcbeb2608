/*
 * Checks the closed-form palletizer solver (ModeleInverseType3). Each solved set of values is run
 * back through essai::RepereOutilPour and must give the requested tool point and heading while
 * keeping the plate level. The fixture chains a base turn, a shoulder and an elbow, a computed
 * axis that undoes them, a head and a tool plate. Optional shoulder and head offsets add a
 * sideways shift that the solver must allow for.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "AidesCinematique.h"
#include "geometry/Angles.h"
#include "kinematics/ModeleInverseType3.h"

namespace tarvel {
namespace {

using essai::Egal;
using essai::EgalAuTourPres;
using essai::Elt;
using essai::RobotEssai;

const Vecteur Y{0, 1, 0}, Z{0, 0, 1};

// Base, shoulder, elbow, the compensation that keeps the end link level,
// the head (element 5, whose Origine is the end link's reach) and the tool
// plate 250 below it.
Robot Palettiseur(Vecteur epaule = {150, 0, 450}, Vecteur bout = {200, 0, 0}) {
    // Sits 1000 along x from the elbow and turns about y, as the shoulder and elbow do, so it can
    // cancel their tilt.
    Element compensation = Elt(AxeCalcule, {1000, 0, 0}, Y, -180, 180);
    // The tests expect this list to give v[4] = -(v[2] + v[3]).
    compensation.CalculAxe = {0, -2, -3};
    return RobotEssai(3, 6,
                      {Elt(AxeFixe, {}), Elt(AxeRotatif, {0, 0, 300}, Z, -180, 180),
                       Elt(AxeRotatif, epaule, Y, -90, 90), Elt(AxeRotatif, {0, 0, 900}, Y, -85, 85), compensation,
                       Elt(AxeRotatif, bout, Z, -180, 180), Elt(AxeRotatif, {0, 0, -250}, Z, -360, 360)});
}

double AngleOutil(const RepereOutil& o) {
    return RadEnDeg * std::atan2(o.Vx.y, o.Vx.x);
}

TEST(ModeleInverseType3, ReachesThePointAndTheToolAngle) {
    struct Cas {
        const char* nom;
        Robot robot;
        Vecteur p;
        double C;
    };
    const Cas cas[] = {
        {"ahead", Palettiseur(), {1200, 300, 600}, 40},
        {"behind the base", Palettiseur(), {-900, -700, 1500}, -120},
        // The wrist lies behind the base axis: solved there, not mirrored.
        {"closer than the end link's reach", Palettiseur(), {120, 50, 800}, 10},
        {"on the base axis", Palettiseur(), {0, 0, 900}, 0},
        {"with a lateral offset", Palettiseur({150, 80, 450}, {200, -30, 0}), {800, -600, 700}, 170},
        {"lateral offset near the base", Palettiseur({150, 80, 450}, {200, -30, 0}), {60, 30, 900}, 0},
    };
    for (const Cas& k : cas) {
        Vecteur p = k.p;
        ValeursAxes v{};
        ASSERT_EQ(ModeleInverseType3(k.robot, p, k.C, v), ReponseAtteinte()) << k.nom;
        RepereOutil o = essai::RepereOutilPour(k.robot, v);
        EXPECT_TRUE(Egal(o.Pt, k.p, 1e-9)) << k.nom << ": " << testing::PrintToString(o.Pt);
        EXPECT_TRUE(EgalAuTourPres(AngleOutil(o), k.C, 1e-9)) << k.nom;
        // The plate stays level because element 4 cancels the shoulder and elbow, which the zero
        // sum on the next line confirms.
        EXPECT_TRUE(Egal(o.Vz, Z, 1e-12)) << k.nom << ": the plate stays level";
        EXPECT_TRUE(Egal(v[4] + v[2] + v[3], 0, 1e-12)) << k.nom;
        // The head is left at 0, so the tool axis alone combines with the base turn to give C, to
        // within whole turns.
        EXPECT_EQ(v[5], 0) << k.nom;
        EXPECT_TRUE(EgalAuTourPres(v[6], k.C - v[1], 1e-12)) << k.nom;
    }
}

TEST(ModeleInverseType3, NoOffsetOnThePositiveXAxisSolvesInTheXZPlane) {
    Robot r = Palettiseur({150, 0, 450}, {0, 0, 0});
    Vecteur p{800, 0, 1200};
    ValeursAxes v{};
    ASSERT_EQ(ModeleInverseType3(r, p, 0, v), ReponseAtteinte());
    // With no sideways offset and the point at y = 0, the base turn is exactly 0, not merely close
    // to it.
    EXPECT_EQ(v[1], 0);
    EXPECT_TRUE(Egal(essai::RepereOutilPour(r, v).Pt, p, 1e-9));
}

TEST(ModeleInverseType3, RobotPointShiftsTheDestination) {
    Robot r = Palettiseur();
    r.Pt = {0, 0, 100};
    Vecteur p{1200, 300, 500};
    ValeursAxes v{};
    ASSERT_EQ(ModeleInverseType3(r, p, 0, v), ReponseAtteinte());
    // The robot's Pt is added to the request, so a request at height 500 ends at 600.
    EXPECT_TRUE(Egal(essai::RepereOutilPour(r, v).Pt, {1200, 300, 600}, 1e-9));
}

TEST(ModeleInverseType3, RefusalsChangeNothing) {
    Robot court = Palettiseur();
    court.NB_axe = 5;
    Robot synchro = Palettiseur();
    synchro.SynchroAxe = 12;
    struct Cas {
        const char* nom;
        Robot robot;
        Vecteur p;
        Refus refus;
    };
    // Offsets of 80 and -30 leave the head 50 to the side of the base axis, so points 20 or 0 from
    // that axis cannot be reached; NB_axe 5 leaves no arm, and SynchroAxe 12 names no element.
    const Cas cas[] = {
        {"too far", Palettiseur(), {3500, 0, 600}, Refus::PointInaccessible},
        {"offset wider than the distance",
         Palettiseur({150, 80, 450}, {200, -30, 0}),
         {20, 0, 900},
         Refus::PointInaccessible},
        {"offset on the base axis", Palettiseur({150, 80, 450}, {200, -30, 0}), {0, 0, 900}, Refus::PointInaccessible},
        {"no arm", court, {1200, 300, 600}, Refus::PointInaccessible},
        {"synchronised axis naming no element", synchro, {1200, 300, 600}, Refus::SynchroAxeSansElement},
    };
    for (const Cas& k : cas) {
        // Any entry written before a refusal would no longer read 9.
        ValeursAxes v{9, 9, 9, 9, 9, 9, 9, 9};
        Vecteur p = k.p;
        EXPECT_EQ(ModeleInverseType3(k.robot, p, 0, v), ReponseRefusee(k.refus)) << k.nom;
        EXPECT_EQ(v, (ValeursAxes{9, 9, 9, 9, 9, 9, 9, 9})) << k.nom;
    }
}

}  // namespace
}  // namespace tarvel
