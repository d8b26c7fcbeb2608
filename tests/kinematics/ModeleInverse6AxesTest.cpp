#include <cmath>
#include <gtest/gtest.h>

#include "AidesCinematique.h"
#include "AllersRetours.h"
#include "geometry/Angles.h"
#include "kinematics/ModeleInverse6Axes.h"

namespace tarvel {
namespace {

using essai::Egal;
using essai::EgalAuTourPres;
using essai::Elt;
using essai::RobotEssai;

const Vecteur X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1};

// Upper arm and forearm of length 1; the forearm's elbow offset makes
// o' = atan(0.6 / 0.8).
Robot BrasUnite() {
    return RobotEssai(
        2, 6,
        {Elt(AxeFixe, {}), Elt(AxeRotatif, {}, Z), Elt(AxeRotatif, {}, Y), Elt(AxeRotatif, {0, 0, 1}, Y),
         Elt(AxeRotatif, {0, 0, 0.6}, X), Elt(AxeRotatif, {0.8, 0, 0}, Y), Elt(AxeRotatif, {0.5, 0, 0}, X)});
}
const double kOPrime = std::atan2(0.6, 0.8) * RadEnDeg;

Robot BrasEssai() {
    return RobotEssai(
        2, 6,
        {Elt(AxeFixe, {}), Elt(AxeRotatif, {0, 0, 200}, Z, -170, 170), Elt(AxeRotatif, {75, 0, 250}, Y, -90, 135),
         Elt(AxeRotatif, {0, 0, 400}, Y, -140, 110), Elt(AxeRotatif, {100, 0, 50}, X, -180, 180),
         Elt(AxeRotatif, {300, 0, 0}, Y, -120, 120), Elt(AxeRotatif, {90, 0, 0}, X, -360, 360)});
}

// The wrist centre that the arm's values S put in place.
Vecteur CentrePoignet(const Robot& r, const ValeursAxes& S) {
    return CalculRepereElement(r, S, r.NB_axe - 1).Pt;
}

// A wrist centre W, the base angle and both elbows' shoulder and elbow
// angles expected (NaN: not checked).
struct CasPlan {
    const char* nom;
    Vecteur W;
    double base, epaule1, coude1, epaule2, coude2;
};

// Both elbows of ResoudreBras put the wrist centre in place with the angles expected.
void VerifierCasPlan(const CasPlan& k, bool derriere) {
    const Robot r = BrasUnite();
    ValeursAxes S1{}, S2{};
    Vecteur W = k.W;
    ASSERT_TRUE(ResoudreBras(r, W, S2, S1, derriere)) << k.nom;
    EXPECT_TRUE(EgalAuTourPres(S1[1], k.base, 1e-12) && EgalAuTourPres(S2[1], k.base, 1e-12)) << k.nom;
    if (!derriere) {
        EXPECT_TRUE(Egal(S1[1], k.base, 1e-12)) << k.nom;
    }
    if (!std::isnan(k.epaule1)) {
        EXPECT_TRUE(Egal(S1[2], k.epaule1, 1e-12)) << k.nom << " " << S1[2];
        EXPECT_TRUE(Egal(S1[3], k.coude1, 1e-12)) << k.nom << " " << S1[3];
        EXPECT_TRUE(Egal(S2[2], k.epaule2, 1e-12)) << k.nom << " " << S2[2];
        EXPECT_TRUE(Egal(S2[3], k.coude2, 1e-12)) << k.nom << " " << S2[3];
    }
    EXPECT_TRUE(Egal(CentrePoignet(r, S1), k.W, 1e-12)) << k.nom;
    EXPECT_TRUE(Egal(CentrePoignet(r, S2), k.W, 1e-12)) << k.nom;
    EXPECT_EQ(S1[4] + S1[5] + S1[6] + S2[4] + S2[5] + S2[6], 0) << "the wrist is left to the solver";
}

TEST(ResoudreBras, TheTwoElbowsOfThePlanarCases) {
    const CasPlan cas[] = {
        {"D = 0", {1, 0, 1}, 0, 90, kOPrime - 180, 0, kOPrime},
        {"D = 1, both alike", {0, 0, 2}, 0, 0, kOPrime - 90, 0, kOPrime - 90},
        {"negative x axis", {-1.2, 0, 0.7}, 180, NAN, NAN, NAN, NAN},
        {"base at 90", {0, 1.2, 0.7}, 90, NAN, NAN, NAN, NAN},
    };
    for (const CasPlan& k : cas) VerifierCasPlan(k, false);
}

// Reaching back, the base turns half a turn from the wrist centre's direction
// and the arm leans back with the same elbow bends: the planar cases mirrored.
TEST(ResoudreBras, ReachingBackMirrorsThePlanarCases) {
    const CasPlan cas[] = {
        {"D = 0 behind", {-1, 0, 1}, 0, 0, kOPrime - 180, -90, kOPrime},
        {"D = 0 ahead, reached back", {1, 0, 1}, -180, 0, kOPrime - 180, -90, kOPrime},
        {"base at 90 reached back", {0, 1.2, 0.7}, -90, NAN, NAN, NAN, NAN},
    };
    for (const CasPlan& k : cas) VerifierCasPlan(k, true);
}

// With a lateral offset the offset's angle is taken the other way when the arm
// reaches back; both sides put the wrist centre in place, or both refuse a
// point nearer the base axis than the offset.
TEST(ResoudreBras, LateralOffsetOnBothSides) {
    Robot r = BrasEssai();
    r.Elements[2].Origine.y = 120;
    r.Elements[3].Origine.y = -20;
    for (bool derriere : {false, true}) {
        for (Vecteur W : {Vecteur{500, 200, 600}, Vecteur{-300, 250, 900}, Vecteur{150, -60, 300}}) {
            ValeursAxes S1{}, S2{};
            Vecteur w = W;
            ASSERT_TRUE(ResoudreBras(r, w, S2, S1, derriere)) << derriere << " " << testing::PrintToString(W);
            EXPECT_TRUE(Egal(CentrePoignet(r, S1), W, 1e-9)) << derriere << " " << testing::PrintToString(W);
            EXPECT_TRUE(Egal(CentrePoignet(r, S2), W, 1e-9)) << derriere << " " << testing::PrintToString(W);
        }
        ValeursAxes S1{}, S2{};
        Vecteur proche{60, 60, 600};
        EXPECT_FALSE(ResoudreBras(r, proche, S2, S1, derriere)) << derriere;
    }
}

TEST(ResoudreBras, OutOfReachTooNearOrNoArm) {
    const Robot r = BrasEssai();
    ValeursAxes S1{}, S2{};
    for (Vecteur W : {Vecteur{2000, 0, 450}, Vecteur{75, 0, 450}}) EXPECT_FALSE(ResoudreBras(r, W, S2, S1));
    Robot court = r;
    court.NB_axe = 5;
    Vecteur W{500, 0, 500};
    EXPECT_FALSE(ResoudreBras(court, W, S2, S1));
}

// A pose the arm takes, and the destination that describes it.
struct Destination {
    Vecteur p;
    double A, B, C;
};
Destination DestinationDe(const Robot& r, const ValeursAxes& v) {
    RepereOutil o = essai::RepereOutilPour(r, v);
    AnglesOrientation a = AnglesDuRepere(o);
    return {o.Pt, a.A, a.B, a.C};
}

TEST(ModeleInverse6Axes, ZeroOrientationPutsTheWristCentreBehindThePointAlongX) {
    Robot r = BrasEssai();
    Vecteur p{600, 100, 300};
    ValeursAxes v{};
    ASSERT_EQ(ModeleInverse6Axes(r, p, {}, {}, v), ReponseAtteinte());
    EXPECT_TRUE(Egal(CentrePoignet(r, v), {510, 100, 300}, 1e-9));
    RepereOutil o = essai::RepereOutilPour(r, v);
    EXPECT_TRUE(Egal(o.Pt, p, 1e-9));
    EXPECT_TRUE(Egal(o.Vx, X, 1e-12) && Egal(o.Vz, Z, 1e-12));
}

TEST(ModeleInverse6Axes, EachConfigurationReachesTheSamePose) {
    Robot r = BrasEssai();
    const ValeursAxes pose{0, 20, 30, 10, 40, -50, 70};  // elbow above the shoulder-wrist line, wrist unflipped
    Destination d = DestinationDe(r, pose);
    RepereOutil cible = essai::RepereOutilPour(r, pose);
    ValeursAxes resultats[2][2];
    for (bool haute : {false, true}) {
        for (bool gauche : {false, true}) {
            Vecteur p = d.p;
            ValeursAxes& v = resultats[haute][gauche];
            ASSERT_EQ(ModeleInverse6Axes(r, p, {d.A, d.B, d.C}, {haute, gauche}, v), ReponseAtteinte());
            EXPECT_TRUE(Egal(essai::RepereOutilPour(r, v), cible, 1e-9)) << haute << gauche;
        }
    }
    for (int k = 1; k <= 6; ++k) EXPECT_TRUE(Egal(resultats[0][0][k], pose[k], 1e-9)) << "axis " << k;
    for (bool haute : {false, true}) {
        double ecart = resultats[haute][1][4] - resultats[haute][0][4];
        EXPECT_TRUE(Egal(std::fabs(ecart), 180, 1e-9)) << ecart;
        EXPECT_TRUE(Egal(resultats[haute][1][5], -resultats[haute][0][5], 1e-9));
    }
}

// Wrist axes at or next to their straight and half-turn positions, where the
// arc cosine of a dot product loses its digits (up to 4e-6 mm at 1e-6 degrees
// from a half turn): the pose is reached to 1e-10 mm and 1e-12 on the tool's
// axes, and an exact half turn of the last axis is not read as no turn.
TEST(ModeleInverse6Axes, WristNextToItsStraightAndHalfTurnPositions) {
    for (const char* fichier : {"Bras6.dat", "BrasRail7.dat"}) {
        Robot r = essai::RobotExemple(fichier);
        const auto k = [&r](int decalage) { return static_cast<std::size_t>(r.NB_axe - decalage); };
        for (double q4 : {0.0, 1e-5, 179.999999, 180.0, -179.9999}) {
            for (double q5 : {-60.0, 1e-4, 33.0}) {
                for (double q6 : {47.0, 180.0}) {
                    for (double base : {-100.0, 140.0}) {
                        ValeursAxes pose{};
                        if (r.NB_axe == 7) pose[1] = 300;
                        pose[k(5)] = base, pose[k(4)] = 20, pose[k(3)] = -15;
                        pose[k(2)] = q4, pose[k(1)] = q5, pose[k(0)] = q6;
                        RepereOutil cible = essai::RepereOutilPour(r, pose);
                        essai::Placer(r, pose);  // the track stands where the pose has it
                        ValeursAxes v{};
                        ASSERT_TRUE(essai::Resoudre(r, essai::DemandePour(r, pose), v));
                        RepereOutil o = essai::RepereOutilPour(r, v);
                        EXPECT_TRUE(Egal(o.Pt, cible.Pt, 1e-10) && Egal(o.Vx, cible.Vx, 1e-12) &&
                                    Egal(o.Vz, cible.Vz, 1e-12))
                            << fichier << " " << q4 << " " << q5 << " " << q6 << " " << base << ": "
                            << Distance(o.Pt, cible.Pt) << " mm";
                    }
                }
            }
        }
    }
}

// The half turn goes up unless that passes the limit of the axis flipped
// (element N - 2), whatever the limit of element N - 1.
TEST(ModeleInverse6Axes, FlippedWristStaysUnderTheFlippedAxisLimit) {
    struct Cas {
        int32_t mini, maxi;  // of element 4, the axis flipped
        double attendu;      // from the unflipped value -30
    };
    const Cas cas[] = {{-360, 360, 150}, {-360, 100, -210}, {-180, 180, 150}, {-200, 140, -210}};
    for (const Cas& k : cas) {
        Robot r = BrasEssai();
        r.Elements[4].Mini_axe = k.mini;
        r.Elements[4].Maxi_axe = k.maxi;
        r.Elements[5].Maxi_axe = 60;
        Destination d = DestinationDe(r, {0, 10, 20, 30, -30, -40, 50});
        ValeursAxes droit{}, retourne{};
        Vecteur p = d.p;
        ASSERT_EQ(ModeleInverse6Axes(r, p, {d.A, d.B, d.C}, {}, droit), ReponseAtteinte());
        ASSERT_TRUE(Egal(droit[4], -30, 1e-9)) << droit[4];
        ASSERT_EQ(ModeleInverse6Axes(r, p, {d.A, d.B, d.C}, {false, true}, retourne), ReponseAtteinte());
        EXPECT_TRUE(Egal(retourne[4], k.attendu, 1e-9)) << k.mini << ".." << k.maxi << ": " << retourne[4];
    }
}

// With a lateral offset the base is the wrist centre's direction less the
// offset's angle, which passes -180 for a base near the half turn.
TEST(ModeleInverse6Axes, ABaseWrittenPastItsLimitIsBroughtInsideByATurn) {
    Robot r = BrasEssai();
    r.Elements[1].Mini_axe = -180;
    r.Elements[1].Maxi_axe = 180;
    r.Elements[2].Origine.y = 150;
    const ValeursAxes pose{0, 175, 40, 20, 20, -30, 10};
    Destination d = DestinationDe(r, pose);
    ValeursAxes v{};
    ASSERT_EQ(ModeleInverse6Axes(r, d.p, {d.A, d.B, d.C}, {}, v), ReponseAtteinte());
    for (int k = 1; k <= 6; ++k) EXPECT_TRUE(Egal(v[k], pose[k], 1e-9)) << "axis " << k << ": " << v[k];
}

// A wrist centre behind the base axis: the arm reaching back answers when the
// front answer leaves an axis outside its limits; a front answer within them
// is kept, with the base half a turn from the pose's.
TEST(ModeleInverse6Axes, AWristBehindTheBaseAxisIsReachedLeaningBackWhenTheFrontAnswerDoesNotFit) {
    struct Cas {
        const char* nom;
        ValeursAxes pose;
        bool derriere;  // answered by the arm reaching back: the pose's own values
    };
    const Cas cas[] = {
        {"front base at the half turn, past its limit", {0, 0, -60, -60, 20, -30, 40}, true},
        {"front shoulder and elbow past their limits", {0, 30, 10, -135, 20, -30, 40}, true},
        {"front answer within the limits", {0, 90, -60, -60, 20, -30, 40}, false},
    };
    Robot r = BrasEssai();
    for (const Cas& k : cas) {
        essai::Demande d = essai::DemandePour(r, k.pose);
        ASSERT_FALSE(d.devant) << k.nom;
        ValeursAxes v{};
        // The answer says when the arm swings round; the front answer says nothing.
        ASSERT_EQ(ModeleInverse6Axes(r, d.p, {d.A, d.B, d.C}, d.configuration, v), ReponseAtteinte(k.derriere))
            << k.nom;
        EXPECT_TRUE(Egal(essai::RepereOutilPour(r, v), essai::RepereOutilPour(r, k.pose), 1e-9)) << k.nom;
        for (int i = 1; i <= 6; ++i) {
            const Element& e = r.Elt(i);
            EXPECT_TRUE(v[i] >= e.Mini_axe && v[i] <= e.Maxi_axe) << k.nom << ", axis " << i << ": " << v[i];
        }
        if (k.derriere) {
            for (int i = 1; i <= 6; ++i) EXPECT_TRUE(Egal(v[i], k.pose[i], 1e-9)) << k.nom << ", axis " << i;
        } else {
            EXPECT_TRUE(EgalAuTourPres(v[1], k.pose[1] + 180, 1e-9)) << k.nom << ": " << v[1];
        }
    }
}

// With the second wrist axis straight only the sum of axes 4 and 6 sets the
// tool: axis 4 keeps its current value and axis 6 takes the rest, by the
// whole turn nearest its own current value. A bent wrist is solved as from
// any other pose.
TEST(ModeleInverse6Axes, AStraightWristKeepsAxis4AndGivesTheRestToAxis6) {
    struct Cas {
        const char* nom;
        ValeursAxes actuelle, pose;
        double axe4, axe6;
    };
    const Cas cas[] = {
        {"home from home", {}, {}, 0, 0},
        {"home with the wrist turned", {0, 0, 0, 0, 30, 0, -30}, {}, 30, -30},
        {"another pose", {}, {0, 20, 30, 10, 40, 0, 50}, 0, 90},
        {"the roll's nearest turn", {0, 0, 0, 0, 0, 0, 300}, {}, 0, 360},
        {"the rest across the half turn", {0, 0, 0, 0, -150, 0, 0}, {0, 0, 0, 0, 100, 0, 100}, -150, -10},
    };
    for (const Cas& k : cas) {
        Robot r = BrasEssai();
        essai::Placer(r, k.actuelle);
        Destination d = DestinationDe(r, k.pose);
        for (bool gauche : {false, true}) {
            ValeursAxes v{};
            ASSERT_EQ(ModeleInverse6Axes(r, d.p, {d.A, d.B, d.C}, {false, gauche}, v), ReponseAtteinte()) << k.nom;
            EXPECT_TRUE(Egal(essai::RepereOutilPour(r, v), essai::RepereOutilPour(r, k.pose), 1e-9)) << k.nom;
            EXPECT_TRUE(Egal(v[5], 0, 1e-9)) << k.nom << ": " << v[5];
            EXPECT_EQ(v[4], k.axe4) << k.nom << ", left " << gauche;
            EXPECT_TRUE(Egal(v[6], k.axe6, 1e-9)) << k.nom << ", left " << gauche << ": " << v[6];
        }
    }

    // Axis 6 cannot take the rest within its limits: axis 4 does not stay.
    Robot r = BrasEssai();
    r.Elements[6].Mini_axe = -90;
    r.Elements[6].Maxi_axe = 90;
    essai::Placer(r, {0, 0, 0, 0, 170, 0, 0});
    Destination d = DestinationDe(r, {});
    ValeursAxes v{};
    ASSERT_EQ(ModeleInverse6Axes(r, d.p, {d.A, d.B, d.C}, {}, v), ReponseAtteinte());
    EXPECT_NE(v[4], 170);

    // A bent wrist: the current pose changes nothing.
    const ValeursAxes courbe{0, 20, 30, 10, 40, 1e-6, 50};
    Robot depuisZero = BrasEssai(), depuisAilleurs = BrasEssai();
    essai::Placer(depuisAilleurs, {0, 0, 0, 0, 30, 0, -30});
    d = DestinationDe(depuisZero, courbe);
    ValeursAxes a{}, b{};
    ASSERT_EQ(ModeleInverse6Axes(depuisZero, d.p, {d.A, d.B, d.C}, {}, a), ReponseAtteinte());
    ASSERT_EQ(ModeleInverse6Axes(depuisAilleurs, d.p, {d.A, d.B, d.C}, {}, b), ReponseAtteinte());
    EXPECT_EQ(a, b);
}

TEST(ModeleInverse6Axes, ADirectionGivesTheApproachAxis) {
    Robot r = BrasEssai();
    struct Cas {
        Vecteur direction, approche;
    };
    const double s = 1 / std::sqrt(2.0);
    const Cas cas[] = {{{1, 0, 1}, {s, 0, s}}, {{0, 0, 5}, {0, 0, 1}}, {{0, -2, 0}, {0, -1, 0}}};
    for (const Cas& k : cas) {
        Vecteur p{550, 50, 400};
        ValeursAxes v{};
        ASSERT_EQ(ModeleInverse6Axes(r, p, {k.direction.x, k.direction.y, k.direction.z, true}, {}, v),
                  ReponseAtteinte());
        RepereOutil o = essai::RepereOutilPour(r, v);
        EXPECT_TRUE(Egal(o.Pt, {550, 50, 400}, 1e-9));
        EXPECT_TRUE(Egal(o.Vx, k.approche, 1e-12)) << testing::PrintToString(o.Vx);
    }
}

// The tool offset acts in the tool's own frame: the destination is the point
// R MatriceRepere (O(N) - Pt) beyond the wrist centre.
TEST(ModeleInverse6Axes, FrameActsAsAToolOffset) {
    Robot r = BrasEssai();
    r.Matrice = 1;
    r.Pt = {-100, 0, 0};
    Destination d = DestinationDe(r, {0, 15, 25, -20, 30, 45, -60});
    RepereOutil o = essai::RepereOutilPour(r, {0, 15, 25, -20, 30, 45, -60});
    Vecteur pointe = AjouterMultiple(o.Pt, o.Vx, 100);
    ValeursAxes v{};
    ASSERT_EQ(ModeleInverse6Axes(r, pointe, {d.A, d.B, d.C}, {}, v), ReponseAtteinte());
    EXPECT_TRUE(Egal(essai::RepereOutilPour(r, v).Pt, o.Pt, 1e-9));
}

TEST(ModeleInverse6Axes, DestinationMovesWithTheSynchronisedTrack) {
    Robot r =
        RobotEssai(2, 7,
                   {Elt(AxeFixe, {}), Elt(AxeLineaire, {}, X, 0, 2000), Elt(AxeRotatif, {0, 0, 200}, Z),
                    Elt(AxeRotatif, {75, 0, 250}, Y), Elt(AxeRotatif, {0, 0, 400}, Y), Elt(AxeRotatif, {100, 0, 50}, X),
                    Elt(AxeRotatif, {300, 0, 0}, Y), Elt(AxeRotatif, {90, 0, 0}, X)});
    r.SynchroAxe = 1;
    r.Elements[1].Valeur = 500;
    Vecteur p{1200, 0, 300};
    ValeursAxes v{};
    ASSERT_EQ(ModeleInverse6Axes(r, p, {0, 90, 0, false}, {}, v), ReponseAtteinte());
    EXPECT_EQ(p, (Vecteur{700, 0, 300}));
    EXPECT_EQ(v[1], 500) << "the track does not move";
    EXPECT_EQ(v[0], 0);
    RepereOutil o = essai::RepereOutilPour(r, v);
    EXPECT_TRUE(Egal(o.Pt, {1200, 0, 300}, 1e-9));
    EXPECT_TRUE(Egal(o.Vx, {0, 0, -1}, 1e-12));
}

TEST(ModeleInverse6Axes, UnreachableDestinationsChangeNothing) {
    Robot decale = BrasEssai();
    decale.Elements[2].Origine.y = 150;  // a lateral offset
    Robot court = BrasEssai();
    court.NB_axe = 5;
    struct Cas {
        const char* nom;
        Robot robot;
        Vecteur p;
    };
    const Cas cas[] = {
        {"too far", BrasEssai(), {3000, 0, 0}},
        // Reaching back would need the base at the half turn, past its limit.
        {"too near the shoulder", BrasEssai(), {75 + 90, 0, 450}},
        {"offset wider than the distance", decale, {100, 0, 600}},
        {"offset and wrist on the base axis", decale, {90, 0, 600}},
        {"no six-axis arm", court, {600, 0, 400}},
    };
    for (const Cas& k : cas) {
        ValeursAxes v{9, 9, 9, 9, 9, 9, 9, 9};
        Vecteur p = k.p;
        EXPECT_EQ(ModeleInverse6Axes(k.robot, p, {}, {}, v), ReponseRefusee(Refus::PointInaccessible)) << k.nom;
        EXPECT_EQ(v, (ValeursAxes{9, 9, 9, 9, 9, 9, 9, 9})) << k.nom;
    }
}

}  // namespace
}  // namespace tarvel
