#pragma once
// Round trips of the general solver (kind 4): configurations drawn within the
// limits, their tool frame asked from a start near them and from the base
// pose. Every answer must give the frame asked within the limits; all must be
// reached from near, nearly all from the base pose (a start on the wrong side
// of a joint limit can miss). Shared by the chains written here and the
// robots imported from URDF.
#include <gtest/gtest.h>
#include <iostream>
#include <random>

#include "AllersRetours.h"
#include "RobotsGeneraux.h"
#include "kinematics/ModeleInverseGeneral.h"

namespace tarvel::essai {

// What a reached answer must give: the point within the solver's tolerance,
// the axes within it as an angle (the axes' distance is the angle for small
// turns); a hair more for the rounding of the frame's own walk.
inline constexpr double kPoint = kTolerancePositionGenerale + 1e-9;
inline constexpr double kAxes = kToleranceOrientationGenerale + 1e-12;

inline bool MemeRepere(const Repere& a, const Repere& b) {
    return Distance(a.Pt, b.Pt) <= kPoint && Distance(a.Vx, b.Vx) <= kAxes && Distance(a.Vy, b.Vy) <= kAxes &&
           Distance(a.Vz, b.Vz) <= kAxes;
}

inline bool DansLesLimites(const Robot& r, const ValeursAxes& v) {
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
inline ValeursAxes Troubler(const Robot& r, ValeursAxes v, double ecart, std::mt19937& alea) {
    std::uniform_real_distribution<double> trouble(-ecart, ecart);
    for (int k = 1; k <= r.NB_axe; ++k) {
        const Element& e = r.Elt(k);
        if (e.Type_axe != AxeRotatif && e.Type_axe != AxeLineaire) continue;
        v[k] = std::fmin(std::fmax(v[k] + trouble(alea), e.Mini_axe), e.Maxi_axe);
    }
    return v;
}

inline ValeursAxes Base(const Robot& r) {
    ValeursAxes v{};
    for (int k = 1; k <= r.NB_axe; ++k) v[k] = r.Elt(k).Valeur_Base;
    return v;
}

// Solves d on r placed at `depart`; the tool frame reached, if any.
inline bool ResoudreDepuis(Robot r, const ValeursAxes& depart, Destination d, ValeursAxes& v) {
    Placer(r, depart);
    return ModeleInverseGeneral(r, d.p, d.orientation, v).resolution == Resolution::Atteinte;
}

inline void VerifierAllersRetours(const Robot& robot, int poses = 300) {
    std::mt19937 alea(4242);
    int proches = 0, bases = 0;
    for (int i = 0; i < poses; ++i) {
        const ValeursAxes v = Tirer(robot, alea);
        const Repere o = RepereOutilPour(robot, v);
        const Destination d = DestinationPour(robot, o);
        for (bool proche : {true, false}) {
            const ValeursAxes depart = proche ? Troubler(robot, v, 3, alea) : Base(robot);
            ValeursAxes r{};
            if (!ResoudreDepuis(robot, depart, d, r)) continue;
            (proche ? proches : bases)++;
            EXPECT_TRUE(MemeRepere(RepereOutilPour(robot, r), o)) << "pose " << i << (proche ? " (near)" : "");
            EXPECT_TRUE(DansLesLimites(robot, r)) << "pose " << i;
        }
    }
    std::cout << robot.Nom << ": reached " << proches << "/" << poses << " from near, " << bases << "/" << poses
              << " from the base pose\n";
    EXPECT_EQ(proches, poses);
    EXPECT_GE(bases, 0.95 * poses);
}

}  // namespace tarvel::essai
