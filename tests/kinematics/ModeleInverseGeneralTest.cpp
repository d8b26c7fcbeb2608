#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <string>

#include "AllersRetours.h"
#include "RobotsGeneraux.h"
#include "kinematics/ModeleInverse.h"
#include "kinematics/ModeleInverseGeneral.h"

namespace tarvel {
namespace {

using namespace essai;

// What a reached answer must give: the point within the solver's tolerance,
// the axes within it as an angle (the axes' distance is the angle for small
// turns); a hair more for the rounding of the frame's own walk.
constexpr double kPoint = kTolerancePositionGenerale + 1e-9;
constexpr double kAxes = kToleranceOrientationGenerale + 1e-12;

bool MemeRepere(const Repere& a, const Repere& b) {
    return Distance(a.Pt, b.Pt) <= kPoint && Distance(a.Vx, b.Vx) <= kAxes && Distance(a.Vy, b.Vy) <= kAxes &&
           Distance(a.Vz, b.Vz) <= kAxes;
}

bool DansLesLimites(const Robot& r, const ValeursAxes& v) {
    for (int k = 1; k <= r.NB_axe; ++k) {
        const Element& e = r.Elt(k);
        if ((e.Type_axe == AxeRotatif || e.Type_axe == AxeLineaire) && (v[k] < e.Mini_axe || v[k] > e.Maxi_axe)) {
            return false;
        }
    }
    return true;
}

// The joint values drawn, each moved by up to `ecart` (degrees or length
// units) within its limits.
ValeursAxes Troubler(const Robot& r, ValeursAxes v, double ecart, std::mt19937& alea) {
    std::uniform_real_distribution<double> trouble(-ecart, ecart);
    for (int k = 1; k <= r.NB_axe; ++k) {
        const Element& e = r.Elt(k);
        if (e.Type_axe != AxeRotatif && e.Type_axe != AxeLineaire) continue;
        v[k] = std::fmin(std::fmax(v[k] + trouble(alea), e.Mini_axe), e.Maxi_axe);
    }
    return v;
}

ValeursAxes Base(const Robot& r) {
    ValeursAxes v{};
    for (int k = 1; k <= r.NB_axe; ++k) v[k] = r.Elt(k).Valeur_Base;
    return v;
}

// Solves d on r placed at `depart`; the tool frame reached, if any.
bool Resoudre(Robot r, const ValeursAxes& depart, Destination d, ValeursAxes& v) {
    Placer(r, depart);
    return ModeleInverseGeneral(r, d.p, d.orientation, v).resolution == Resolution::Atteinte;
}

struct Bilan {
    int poses = 0, proche = 0, base = 0;
};

// Round trips: configurations drawn within the limits, their tool frame asked
// from a start near them and from the base pose. Every answer must give the
// frame asked within the limits; all must be reached from near, nearly all
// from the base pose (a start on the wrong side of a joint limit can miss).
class AllerRetourGeneral : public testing::TestWithParam<Robot (*)()> {};

TEST_P(AllerRetourGeneral, ReachesTheToolFrameOfDrawnConfigurations) {
    const Robot robot = GetParam()();
    std::mt19937 alea(4242);
    Bilan b;
    for (; b.poses < 300; ++b.poses) {
        const ValeursAxes v = Tirer(robot, alea);
        const Repere o = RepereOutilPour(robot, v);
        const Destination d = DestinationPour(robot, o);
        for (bool proche : {true, false}) {
            const ValeursAxes depart = proche ? Troubler(robot, v, 3, alea) : Base(robot);
            ValeursAxes r{};
            if (!Resoudre(robot, depart, d, r)) continue;
            (proche ? b.proche : b.base)++;
            EXPECT_TRUE(MemeRepere(RepereOutilPour(robot, r), o)) << "pose " << b.poses << (proche ? " (near)" : "");
            EXPECT_TRUE(DansLesLimites(robot, r)) << "pose " << b.poses;
        }
    }
    std::cout << robot.Nom << ": reached " << b.proche << "/" << b.poses << " from near, " << b.base << "/" << b.poses
              << " from the base pose\n";
    EXPECT_EQ(b.proche, b.poses);
    EXPECT_GE(b.base, 0.95 * b.poses);
}

INSTANTIATE_TEST_SUITE_P(RobotsGeneraux, AllerRetourGeneral,
                         testing::Values(&BrasDecale, &ScaraGeneral, &BrasOblique, &PortiqueCalcule),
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
            if (!Resoudre(general, depart, d, vg)) {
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
