// The time of a joint move against times worked out by hand.
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "kinematics/ProfilMouvement.h"

namespace tarvel {
namespace {

struct Axe {
    int16_t type;
    double vitesse, acceleration, course;
};

struct Cas {
    const char* nom;
    std::vector<Axe> axes;
    double pourcent;
    double duree, acceleration;  // T and t_a by hand
};

ProfilMouvement Profil(const Cas& c) {
    Robot r;
    r.Elements.resize(c.axes.size() + 1);
    r.NB_axe = static_cast<int16_t>(c.axes.size());
    ValeursAxes depart{}, cible{};
    for (int k = 1; k <= r.NB_axe; ++k) {
        const Axe& a = c.axes[static_cast<std::size_t>(k - 1)];
        Element& e = r.Elt(k);
        e.Type_axe = a.type;
        e.Vitesse_axe = a.vitesse;
        e.Acceleration_axe = a.acceleration;
        depart[k] = 10;
        cible[k] = 10 - a.course;  // the direction of travel does not count
    }
    return ProfilArticulaire(r, depart, cible, c.pourcent);
}

TEST(ProfilMouvement, MovesTimedAsWorkedOutByHand) {
    const int16_t r = AxeRotatif, l = AxeLineaire;
    const Cas cas[] = {
        // d / v + v / a = 0.5 + 0.25; the speed is reached after v / a
        {"trapeze", {{r, 180, 720, 90}}, 100, 0.75, 0.25},
        // 2 sqrt(d / a): 20° never reach 180°/s
        {"triangle", {{r, 180, 720, 20}}, 100, 2 * std::sqrt(20.0 / 720), std::sqrt(20.0 / 720)},
        // axis 2 travels less but sets V = 1 s; axis 1 sets A = 0.125 s²
        {"axe lent", {{r, 200, 800, 100}, {r, 60, 600, 60}}, 100, 1.125, 0.125},
        {"lineaire", {{l, 1000, 4000, 500}}, 100, 0.75, 0.25},
        // half the speed, the same acceleration: V = 1, A = 0.125
        {"SPEED 50", {{r, 180, 720, 90}}, 50, 1.125, 0.125},
        // one axis's speed and another's acceleration make a triangle: V = 0.01, A = 1
        {"V et A de deux axes", {{r, 1000, 1e6, 10}, {r, 1e6, 10, 10}}, 100, 2, 1},
        {"immobile", {{r, 180, 720, 0}, {l, 1000, 4000, 0}}, 100, 0, 0},
        // a computed axis has no motor: its travel sets no limit
        {"axe calcule", {{r, 180, 720, 90}, {AxeCalcule, 1, 1, 90}}, 100, 0.75, 0.25},
    };
    for (const Cas& c : cas) {
        const ProfilMouvement p = Profil(c);
        EXPECT_NEAR(p.duree, c.duree, 1e-15 * (1 + c.duree)) << c.nom;
        EXPECT_NEAR(p.acceleration, c.acceleration, 1e-15 * (1 + c.duree)) << c.nom;
    }
}

// s(t), its speed and its acceleration at known times of a trapezoid
// (T = 0.75, t_a = 0.25, cruising at 2 per second) and a triangle.
TEST(ProfilMouvement, CurvesFollowTheAnalyticProfile) {
    const ProfilMouvement trapeze = ProfilTrapeze(0.5, 0.125);
    const double alpha = 2 / 0.25;
    struct Point {
        double t, s, v, a;
    };
    const Point points[] = {{0, 0, 0, 0},
                            {0.1, alpha * 0.01 / 2, alpha * 0.1, alpha},
                            {0.25, 0.25, 2, 0},
                            {0.4, 0.25 + 2 * 0.15, 2, 0},
                            {0.7, 1 - alpha * 0.0025 / 2, alpha * 0.05, -alpha},
                            {0.75, 1, 0, 0},
                            {2, 1, 0, 0}};
    for (const Point& p : points) {
        EXPECT_NEAR(trapeze.Fraction(p.t), p.s, 1e-15) << p.t;
        EXPECT_NEAR(trapeze.Vitesse(p.t), p.v, 1e-14) << p.t;
        EXPECT_NEAR(trapeze.Acceleration(p.t), p.a, 1e-14) << p.t;
    }
    const ProfilMouvement triangle = ProfilTrapeze(0.1, 1);
    EXPECT_DOUBLE_EQ(triangle.duree, 2);
    EXPECT_DOUBLE_EQ(triangle.Fraction(1), 0.5);
    EXPECT_DOUBLE_EQ(triangle.Vitesse(1), 1);
    EXPECT_DOUBLE_EQ(triangle.Acceleration(0.5), 1);
    EXPECT_DOUBLE_EQ(triangle.Acceleration(1.5), -1);
}

// Each step is reached when the profile reaches its fraction: Instant is the
// inverse of Fraction on every part of the profile.
TEST(ProfilMouvement, InstantInvertsFraction) {
    for (const ProfilMouvement p : {ProfilTrapeze(0.5, 0.125), ProfilTrapeze(0.1, 1), ProfilTrapeze(3, 0.001)}) {
        for (int i = 0; i <= 64; ++i) {
            const double s = i / 64.0;
            EXPECT_NEAR(p.Fraction(p.Instant(s)), s, 1e-14) << p.duree << " " << s;
        }
        EXPECT_EQ(p.Instant(0), 0);
        EXPECT_EQ(p.Instant(1), p.duree);
    }
    EXPECT_EQ(ProfilMouvement{}.Instant(1), 0);
    EXPECT_EQ(ProfilMouvement{}.Fraction(0.5), 1);
}

}  // namespace
}  // namespace tarvel
