// The time of a straight line: the tool's trapezoid along the segment, and
// the stretch that keeps each axis within its speed.
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "AidesCinematique.h"
#include "kinematics/ProfilLigne.h"

namespace tarvel {
namespace {

Robot DeuxAxes() {
    return essai::RobotEssai(2, 2,
                             {essai::Elt(AxeFixe, {0, 0, 0}), essai::Elt(AxeRotatif, {0, 0, 100}, {0, 0, 1}),
                              essai::Elt(AxeRotatif, {300, 0, 0}, {0, 0, 1}), essai::Elt(AxeFixe, {200, 0, 0})});
}

// Four steps in which axis 1 travels `course` degrees each.
std::vector<ValeursAxes> Pas(double course) {
    std::vector<ValeursAxes> poses;
    for (int i = 1; i <= 4; ++i) poses.push_back({0, course * i, 1.0 * i});
    return poses;
}

// 100 mm at 250 mm/s and 1000 mm/s² take L / v + v / a = 0.4 + 0.25 =
// 0.65 s; at 50 % the speed is 125 mm/s: 0.8 + 0.125 = 0.925 s.
TEST(ProfilLigne, TheToolsTrapezoidScaledBySpeed) {
    const Robot r = DeuxAxes();
    const std::vector<ValeursAxes> poses = Pas(1);
    ProfilLigneDroite p = ProfilLigne(r, {}, poses, 100, 100);
    EXPECT_NEAR(p.profil.duree, 0.65, 1e-12);
    EXPECT_EQ(p.axeLimitant, 0);
    p = ProfilLigne(r, {}, poses, 100, 50);
    EXPECT_NEAR(p.profil.duree, 0.925, 1e-12);
}

// Axis 1 turning 60 degrees a step cannot follow the tool's pace at 180
// degrees per second: the whole profile stretches until its fastest step
// takes it at exactly its speed, no step faster.
TEST(ProfilLigne, StretchedUntilEveryAxisKeepsItsSpeed) {
    const Robot r = DeuxAxes();
    for (double pourcent : {100.0, 40.0}) {
        const std::vector<ValeursAxes> poses = Pas(60);
        const ProfilLigneDroite p = ProfilLigne(r, {}, poses, 100, pourcent);
        EXPECT_EQ(p.axeLimitant, 1);
        const double vmax = r.Elt(1).Vitesse_axe * pourcent / 100;
        double plusVite = 0;
        for (int i = 0; i < 4; ++i) {
            const double dt = p.profil.Instant((i + 1) / 4.0) - p.profil.Instant(i / 4.0);
            plusVite = std::max(plusVite, 60 / dt);
        }
        EXPECT_NEAR(plusVite, vmax, 1e-9 * vmax);
    }
}

// No travel: the axes' own profile from the start to the last step.
TEST(ProfilLigne, APureTurnTakesTheAxesOwnProfile) {
    const Robot r = DeuxAxes();
    const std::vector<ValeursAxes> poses = Pas(5);
    const ProfilLigneDroite p = ProfilLigne(r, {}, poses, 0, 100);
    const ProfilMouvement articulaire = ProfilArticulaire(r, {}, poses.back(), 100);
    EXPECT_EQ(p.profil.duree, articulaire.duree);
    EXPECT_EQ(p.axeLimitant, 0);
}

}  // namespace
}  // namespace tarvel
