/*
 * Checks the closed-form SCARA solver (ModeleInverseType1) and its planar step ResoudrePlan. Each
 * solved set of values is run back through essai::RepereOutilPour and must give the requested tool
 * point and heading. The two fixtures differ in where the quill sits in the chain, and
 * PositionLineaire tells the solver which element it is. Other cases check which entries are
 * written, the folding of the tool angle into its limits, the shifts from the robot frame and a
 * synchronised axis, and that every refusal leaves the values untouched.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "AidesCinematique.h"
#include "geometry/Angles.h"
#include "kinematics/ModeleInverseType1.h"

namespace tarvel {
namespace {

using essai::Egal;
using essai::EgalAuTourPres;
using essai::Elt;
using essai::RobotEssai;

const Vecteur Z{0, 0, 1};

// Two links of 300 and 250 turning about z, the quill third, the tool fourth.
Robot Scara(Vecteur base = {0, 0, 400}) {
    Robot r =
        RobotEssai(1, 4,
                   {Elt(AxeFixe, {}), Elt(AxeRotatif, base, Z, -170, 170), Elt(AxeRotatif, {300, 0, 65}, Z, -170, 170),
                    Elt(AxeLineaire, {250, 0, 0}, Z, -200, 0), Elt(AxeRotatif, {0, 0, -300}, Z, -360, 360)});
    // Element 3 is the quill, so the rotary pair is elements 1 and 2 and the elbow is axis 2.
    r.PositionLineaire = 3;
    return r;
}

// The quill first (at the bottom of the column), then the two links and the tool.
Robot ScaraColonne() {
    Robot r = RobotEssai(
        1, 4,
        {Elt(AxeFixe, {}), Elt(AxeLineaire, {0, 0, 100}, Z, 0, 500), Elt(AxeRotatif, {0, 0, 300}, Z, -170, 170),
         Elt(AxeRotatif, {350, 0, 0}, Z, -170, 170), Elt(AxeRotatif, {200, 0, -50}, Z, -360, 360)});
    // Here the quill is element 1, which moves the rotary pair to elements 2 and 3 and the elbow
    // to axis 3.
    r.PositionLineaire = 1;
    return r;
}

// Heading of the tool's x axis in the xy plane, in degrees within (-180, 180].
double AngleOutil(const RepereOutil& o) {
    return RadEnDeg * std::atan2(o.Vx.y, o.Vx.x);
}

// Unit links reach (1, 1) with axis 1 at 0 and axis 2 at 90, or with axis 1 at 90 and axis 2 at
// -90; (2.5, 0) lies beyond the full reach of 2 and is refused.
TEST(ResoudrePlan, BothBendsOfTheUnitArm) {
    Robot r = RobotEssai(1, 4,
                         {Elt(AxeFixe, {}), Elt(AxeRotatif, {}, Z), Elt(AxeRotatif, {1, 0, 0}, Z),
                          Elt(AxeLineaire, {1, 0, 0}, Z), Elt(AxeRotatif, {}, Z)});
    r.PositionLineaire = 3;
    ValeursAxes Sa{}, Sb{};
    ASSERT_TRUE(ResoudrePlan(r, {1, 1, 7}, Sa, Sb));
    EXPECT_TRUE(Egal(Sa[1], 0, 1e-12) && Egal(Sa[2], 90, 1e-12)) << Sa[1] << " " << Sa[2];
    // The other bend is written -acos D, as ordinary axis limits accept it.
    EXPECT_TRUE(Egal(Sb[1], 90, 1e-12) && Egal(Sb[2], -90, 1e-12)) << Sb[1] << " " << Sb[2];
    EXPECT_EQ(Sa[3] + Sb[3], 0) << "only the rotary pair is written";
    EXPECT_FALSE(ResoudrePlan(r, {2.5, 0, 0}, Sa, Sb));
}

TEST(ModeleInverseType1, ReachesTheDestinationWithEitherBend) {
    struct Cas {
        const char* nom;
        Robot robot;
        Vecteur p;
        double C;
    };
    const Cas cas[] = {
        {"ahead", Scara(), {350, 120, 300}, 30},
        {"at negative x, reached there and not at its mirror", Scara(), {-320, 150, 250}, -45},
        {"on y = 0 with the base off that line", Scara({0, 80, 400}), {420, 0, 300}, 0},
        {"quill first", ScaraColonne(), {300, -250, 500}, 90},
    };
    for (const Cas& k : cas) {
        for (bool gauche : {false, true}) {
            Vecteur p = k.p;
            ValeursAxes v{};
            // p is a copy because the solver may rewrite its destination, and the check below
            // compares against the untouched k.p; the second flag picks the bend.
            ASSERT_EQ(ModeleInverseType1(k.robot, p, k.C, {false, gauche}, v), ReponseAtteinte()) << k.nom;
            RepereOutil o = essai::RepereOutilPour(k.robot, v);
            EXPECT_TRUE(Egal(o.Pt, k.p, 1e-9)) << k.nom << " " << gauche << ": " << testing::PrintToString(o.Pt);
            EXPECT_TRUE(EgalAuTourPres(AngleOutil(o), k.C, 1e-9)) << k.nom;
            // The elbow is the second rotary axis, and its index depends on where the quill sits;
            // the left bend must give it a negative angle.
            int coude = k.robot.PositionLineaire == 3 ? 2 : 3;
            EXPECT_EQ(v[static_cast<std::size_t>(coude)] < 0, gauche) << k.nom;
        }
    }
}

TEST(ModeleInverseType1, EntriesFollowTheLinearAxisPosition) {
    Robot r = ScaraColonne();
    Vecteur p{300, -250, 500};
    ValeursAxes v{7, 7, 7, 7, 7, 7, 7, 7};
    ASSERT_EQ(ModeleInverseType1(r, p, 90, {}, v), ReponseAtteinte());
    // The quill value closes the height: the z offsets 100 + 300 + 0 - 50 add to 350, so 500 needs
    // 150.
    EXPECT_TRUE(Egal(v[1], 500 - (100 + 300 + 0 - 50), 1e-12));
    // The tool axis makes up the rest of the turn about z, so the three rotary values add to C =
    // 90.
    EXPECT_TRUE(Egal(v[4], 90 - (v[2] + v[3]), 1e-12));
    EXPECT_EQ(v[0], 7);
    EXPECT_EQ(v[5], 7) << "entries past 4 are not written";
}

TEST(ModeleInverseType1, ToolAngleWrittenOutsideItsLimitsIsBroughtInside) {
    Robot r = Scara();
    Vecteur p{-100, 450, 300};  // the links turn about 100 degrees together
    ValeursAxes v{};
    // C = -300 less about 100 degrees of link turn is about -400, past -360; the written value
    // stays within ±360 yet still matches, as EgalAuTourPres accepts.
    ASSERT_EQ(ModeleInverseType1(r, p, -300, {}, v), ReponseAtteinte());
    EXPECT_GE(v[4], -360);
    EXPECT_LE(v[4], 360);
    EXPECT_TRUE(EgalAuTourPres(v[4], -300 - (v[1] + v[2]), 1e-12));
    EXPECT_LT(-300 - (v[1] + v[2]), -360) << "the case must start outside the limits";
}

TEST(ModeleInverseType1, FrameAndSynchronisedAxisMoveTheDestination) {
    Robot r = Scara();
    r.Matrice = 1;
    r.Pt = {10, 0, 0};
    r.MatriceRepere = {{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}};  // a quarter turn about z
    Vecteur p{100, -400, 250};
    ValeursAxes v{};
    ASSERT_EQ(ModeleInverseType1(r, p, 0, {}, v), ReponseAtteinte());
    // The expected point is p shifted by Pt to (110, -400, 250), then turned by the rows of
    // MatriceRepere to (400, 110, 250).
    EXPECT_TRUE(Egal(essai::RepereOutilPour(r, v).Pt, {400, 110, 250}, 1e-9));

    Robot s = Scara();
    s.SynchroAxe = 3;
    s.Elements[3].Valeur = -40;
    Vecteur q{350, 120, 300};
    // With element 3 as SynchroAxe at -40, the solver writes q back with its height raised by 40,
    // from 300 to 340, and reaches that point.
    ASSERT_EQ(ModeleInverseType1(s, q, 0, {}, v), ReponseAtteinte());
    EXPECT_EQ(q, (Vecteur{350, 120, 340}));
    EXPECT_TRUE(Egal(essai::RepereOutilPour(s, v).Pt, {350, 120, 340}, 1e-9));
}

TEST(ModeleInverseType1, RefusalsSayWhyAndChangeNothing) {
    Robot pl2 = Scara();
    pl2.PositionLineaire = 2;
    Robot nul = Scara();
    nul.Elements[3].Origine = {0, 0, 0};
    Robot synchro = Scara();
    synchro.SynchroAxe = 9;
    Robot court = Scara();
    court.Elements.resize(4);
    struct Cas {
        const char* nom;
        Robot robot;
        Vecteur p;
        Refus refus;
    };
    // Each fixture breaks one thing: a point past the 550 reach of the two links, the quill named
    // as element 2, a second link of zero length, a SynchroAxe beyond the five elements, and a
    // chain cut to four elements.
    const Cas cas[] = {
        {"too far", Scara(), {900, 0, 300}, Refus::PointInaccessible},
        {"linear axis second", pl2, {350, 120, 300}, Refus::PointInaccessible},
        {"zero link", nul, {300, 0, 300}, Refus::BrasDeLongueurNulle},
        {"synchronised axis naming no element", synchro, {350, 120, 300}, Refus::SynchroAxeSansElement},
        {"four elements only", court, {350, 120, 300}, Refus::ElementsManquants},
    };
    for (const Cas& k : cas) {
        // Filled with 9 so that any entry written before a refusal shows up.
        ValeursAxes v{9, 9, 9, 9, 9, 9, 9, 9};
        Vecteur p = k.p;
        EXPECT_EQ(ModeleInverseType1(k.robot, p, 0, {}, v), ReponseRefusee(k.refus)) << k.nom;
        EXPECT_EQ(v, (ValeursAxes{9, 9, 9, 9, 9, 9, 9, 9})) << k.nom;
    }
}

}  // namespace
}  // namespace tarvel
