#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <string>

#include "AllersRetours.h"
#include "AllersRetoursGeneraux.h"
#include "RobotsGeneraux.h"
#include "kinematics/ModeleInverse.h"
#include "kinematics/ModeleInverseGeneral.h"

namespace tarvel {
namespace {

using namespace essai;

// Round trips on the chains written here (AllersRetoursGeneraux.h).
class AllerRetourGeneral : public testing::TestWithParam<Robot (*)()> {};

TEST_P(AllerRetourGeneral, ReachesTheToolFrameOfDrawnConfigurations) {
    VerifierAllersRetours(GetParam()());
}

INSTANTIATE_TEST_SUITE_P(RobotsGeneraux, AllerRetourGeneral,
                         testing::Values(&BrasDecale, &ScaraGeneral, &BrasOblique, &PortiqueCalcule, &PoignetSuiveur),
                         [](const testing::TestParamInfo<Robot (*)()>& info) { return info.param().Nom; });

// The six-axis sample robots declared kind 4 reach every tool frame their
// closed form reaches within the limits, from a disturbed start and from the
// base pose; BrasRail7's synchronised track keeps its value, as in kind 2.
class ContreFormeFermee : public testing::TestWithParam<const char*> {};

TEST_P(ContreFormeFermee, ReachesEveryFrameTheClosedFormReaches) {
    const Robot ferme = RobotExemple(GetParam());
    Robot general = ferme;
    general.Type = 4;
    std::mt19937 alea(777);
    int fermees = 0;
    for (int i = 0; i < 300; ++i) {
        Robot r = ferme;
        const ValeursAxes v = Tirer(r, alea);
        Placer(r, v);
        const Demande demande = DemandePour(r, v);
        ValeursAxes vf{};
        if (!essai::Resoudre(r, demande, vf) || !DansLesLimites(r, vf)) continue;
        ++fermees;
        const Repere attendu = RepereOutilPour(r, vf);
        ValeursAxes base = Base(r);
        ValeursAxes pres = Troubler(r, vf, 3, alea);
        if (r.SynchroAxe != 0) pres[r.SynchroAxe] = base[r.SynchroAxe] = v[r.SynchroAxe];
        for (bool proche : {true, false}) {
            const ValeursAxes& depart = proche ? pres : base;
            ValeursAxes vg{};
            const Destination d{demande.p, {demande.A, demande.B, demande.C, false}};
            if (!ResoudreDepuis(general, depart, d, vg)) {
                ADD_FAILURE() << "pose " << i << (proche ? " from near" : " from the base pose");
                continue;
            }
            EXPECT_TRUE(MemeRepere(RepereOutilPour(general, vg), attendu)) << "pose " << i;
            EXPECT_TRUE(DansLesLimites(general, vg)) << "pose " << i;
            if (r.SynchroAxe != 0) {
                EXPECT_EQ(vg[r.SynchroAxe], v[r.SynchroAxe]) << "pose " << i;
            }
        }
    }
    EXPECT_GT(fermees, 200);
}

INSTANTIATE_TEST_SUITE_P(RobotsExemples, ContreFormeFermee, testing::Values("Bras6.dat", "BrasRail7.dat"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(0, std::string(info.param).find('.'));
                         });

// A MOVEV's direction reads as kind 2 reads it: the approach axis along it.
TEST(ModeleInverseGeneral, DirectionGivesTheApproachAxis) {
    Robot r = BrasDecale();
    Vecteur p{700, 100, 600};
    ValeursAxes v{};
    ASSERT_EQ(ModeleInverseGeneral(r, p, {1, 0, -1, true}, v), ReponseAtteinte());
    const Repere o = RepereOutilPour(r, v);
    const double s = std::sqrt(0.5);
    EXPECT_TRUE(Egal(o.Vx, {s, 0, -s}, 1e-9));
    EXPECT_TRUE(Egal(o.Pt, p, kPoint));
}

// With four axes the point is reached exactly and the tool turns about z as
// near as it can to an orientation it cannot take: by C, whatever A asks.
// The error is flat at its least, so the turn is only found to about the
// square root of the precision of that error.
TEST(ModeleInverseGeneral, FewerAxesReachThePointAndTheNearestOrientation) {
    struct Cas {
        Vecteur p;
        double A, C;
    };
    for (const Cas& c : {Cas{{400, 200, 200}, 20, 30}, Cas{{-300, 350, 300}, -45, -120}, Cas{{500, 0, 250}, 90, 0}}) {
        Robot r = ScaraGeneral();
        Vecteur p = c.p;
        ValeursAxes v{};
        ASSERT_EQ(ModeleInverseGeneral(r, p, {c.A, 0, c.C, false}, v), ReponseAtteinte()) << c.C;
        const Repere o = RepereOutilPour(r, v);
        EXPECT_LE(Distance(o.Pt, c.p), kPoint) << c.C;
        EXPECT_NEAR(RadEnDeg * std::atan2(o.Vx.y, o.Vx.x), c.C, 1e-5);
        EXPECT_TRUE(DansLesLimites(r, v));
    }
}

// Out of reach: refused, the caller's values left as they were.
TEST(ModeleInverseGeneral, OutOfReachIsRefusedAndLeavesTheResult) {
    struct Cas {
        Robot (*robot)();
        Vecteur p;
    };
    for (const Cas& c : {Cas{&BrasDecale, {5000, 0, 0}}, Cas{&ScaraGeneral, {200, 100, 900}},
                         Cas{&ScaraGeneral, {2000, 0, 200}}, Cas{&BrasOblique, {0, 0, -3000}}}) {
        Robot r = c.robot();
        Vecteur p = c.p;
        ValeursAxes v{};
        v.fill(42);
        EXPECT_EQ(ModeleInverseGeneral(r, p, {}, v), ReponseRefusee(Refus::PointInaccessible)) << r.Nom;
        for (double x : v) EXPECT_EQ(x, 42) << r.Nom;
    }
}

// A computed axis follows the free ones and may leave its own limits while
// they keep theirs: an answer keeps every axis within its limits, as the
// joint move requires, or the destination is refused. Frames of
// configurations within all the limits are still reached.
TEST(ModeleInverseGeneral, AComputedAxisStaysWithinItsLimits) {
    Robot r = PoignetSuiveur();
    const int suiveur = 3;
    ASSERT_EQ(r.Elt(suiveur).Type_axe, AxeCalcule);
    r.Elt(suiveur).Mini_axe = -60;
    r.Elt(suiveur).Maxi_axe = 60;
    std::mt19937 alea(2026);
    int dehors = 0;
    for (int i = 0; i < 200; ++i) {
        ValeursAxes v = Tirer(r, alea);
        v[suiveur] = -v[1];
        const bool dansLesLimites = std::fabs(v[suiveur]) <= 60;
        if (!dansLesLimites) ++dehors;
        const Repere o = RepereOutilPour(r, v);
        ValeursAxes reponse{};
        const bool atteint = ResoudreDepuis(r, Troubler(r, v, 3, alea), DestinationPour(r, o), reponse);
        if (dansLesLimites) {
            EXPECT_TRUE(atteint) << "pose " << i;
        }
        if (!atteint) continue;
        EXPECT_TRUE(MemeRepere(RepereOutilPour(r, reponse), o)) << "pose " << i;
        for (int k = 1; k <= r.NB_axe; ++k) {
            EXPECT_TRUE(reponse[k] >= r.Elt(k).Mini_axe && reponse[k] <= r.Elt(k).Maxi_axe)
                << "pose " << i << ", axis " << k << " at " << reponse[k];
        }
    }
    EXPECT_GT(dehors, 50);
}

// Kind 4 goes to the general solver; kinds without a solver still answer
// SansModele and change nothing.
TEST(ModeleInverseGeneral, OnlyKindFourIsSolvedNumerically) {
    for (int16_t type : {0, 4, 5, 9}) {
        Robot r = BrasDecale();
        r.Type = type;
        Vecteur p = RepereOutilPour(r, {}).Pt;
        ValeursAxes v{};
        v.fill(42);
        const Resolution attendue = type == 4 ? Resolution::Atteinte : Resolution::SansModele;
        EXPECT_EQ(ResoudreDestination(r, p, {}, {}, v).resolution, attendue) << type;
        if (type != 4) {
            EXPECT_EQ(v[1], 42) << type;
        }
    }
}

}  // namespace
}  // namespace tarvel
