// The arms typed from their makers' figures, and what the general solver
// makes of them: round trips, and on the seven-axis arms which of the many
// answers it gives.
#include <cmath>
#include <gtest/gtest.h>
#include <random>

#include "AllersRetoursGeneraux.h"
#include "BrasPublies.h"
#include "kinematics/Cholesky.h"
#include "kinematics/JacobienOutil.h"

namespace tarvel::essai {
namespace {

// The modified Denavit-Hartenberg product: before joint i, Rx(alpha) and a
// translation a along x, then the joint's turn about z and d along z.
struct LigneDH {
    double a, alpha, d;  // mm, degrees, mm
};

Repere ProduitDH(const LigneDH (&table)[8], const ValeursAxes& v) {
    Repere m = RepereIdentite;
    for (int i = 0; i < 8; ++i) {
        TournerX(m, table[i].alpha);
        m.Pt = AjouterMultiple(m.Pt, m.Vx, table[i].a);
        if (i < 7) TournerZ(m, v[static_cast<std::size_t>(i + 1)]);
        m.Pt = AjouterMultiple(m.Pt, m.Vz, table[i].d);
    }
    return m;
}

// Bras7Decale is its table, but for the flange's fixed turn: the table's
// flange points down where ours keeps the base's axes.
TEST(BrasPublies, TheOffsetSevenAxisArmIsItsDenavitHartenbergTable) {
    constexpr LigneDH table[8] = {{0, 0, 333},       {0, -90, 0}, {0, 90, 316}, {82.5, 90, 0},
                                  {-82.5, -90, 384}, {0, 90, 0},  {88, 90, 0},  {0, 0, 107}};
    const Robot r = Bras7Decale();
    std::mt19937 alea(333);
    for (int i = 0; i < 200; ++i) {
        const ValeursAxes v = Tirer(r, alea);
        const Repere dh = ProduitDH(table, v), nous = RepereOutilPour(r, v);
        EXPECT_LE(Distance(dh.Pt, nous.Pt), 1e-9) << "draw " << i;
        // Our flange is the table's turned by a half turn about x.
        EXPECT_LE(Distance(dh.Vx, nous.Vx), 1e-12) << "draw " << i;
        EXPECT_LE(Distance(dh.Vy, Combiner(nous.Vy, -1, {}, 0)), 1e-12) << "draw " << i;
        EXPECT_LE(Distance(dh.Vz, Combiner(nous.Vz, -1, {}, 0)), 1e-12) << "draw " << i;
    }
}

class AllerRetourPublie : public testing::TestWithParam<Robot (*)()> {};

TEST_P(AllerRetourPublie, ReachesTheToolFrameOfDrawnConfigurations) {
    VerifierAllersRetours(GetParam()());
}

INSTANTIATE_TEST_SUITE_P(BrasPublies, AllerRetourPublie, testing::Values(&Bras6Compact, &Bras7Vertical, &Bras7Decale),
                         [](const testing::TestParamInfo<Robot (*)()>& info) { return info.param().Nom; });

// A seed that already reaches the destination is the answer when every axis
// is clear of its limits; one with an axis crowding a limit moves away from
// it along the arm's self-motion, the tool staying where it is.
TEST(BrasPublies, ASevenAxisAnswerStaysAtTheSeedUnlessItCrowdsALimit) {
    const struct {
        Robot (*robot)();
        ValeursAxes graine;
        bool serre;  // an axis within a tenth of its range of a limit
    } cas[] = {
        {&Bras7Vertical, {0, 20, 40, -30, 60, -50, 70, 10}, false},
        {&Bras7Vertical, {0, 165, 30, 20, -60, 20, 45, 10}, true},
        {&Bras7Decale, {0, 10, 20, -30, -90, 40, 100, 20}, false},
        {&Bras7Decale, {0, 160, 20, 10, -100, 15, 100, 30}, true},
        {&Bras7Decale, {0, 20, -30, 40, -90, 10, 120, 160}, true},
    };
    for (const auto& c : cas) {
        const Robot r = c.robot();
        const Repere o = RepereOutilPour(r, c.graine);
        ValeursAxes v{};
        ASSERT_TRUE(ResoudreDepuis(r, c.graine, DestinationPour(r, o), v)) << r.Nom;
        EXPECT_TRUE(MemeRepere(RepereOutilPour(r, v), o)) << r.Nom;
        EXPECT_TRUE(DansLesLimites(r, v)) << r.Nom;
        if (c.serre) {
            EXPECT_GT(Marge(r, v), Marge(r, c.graine) + 0.01) << r.Nom;
        } else {
            for (int k = 1; k <= r.NB_axe; ++k) EXPECT_EQ(v[k], c.graine[k]) << r.Nom << " axis " << k;
        }
    }
}

// How much of the gradient of the squared distance to the seed lies along
// the arm's self-motion at v (the null space of its Jacobian), relative to
// the whole gradient: 0 where no motion that leaves the tool still brings v
// nearer the seed.
double PenteLeLongDuMouvementPropre(const Robot& r, const ValeursAxes& v, const ValeursAxes& graine) {
    AxesLibres axes;
    ValeursLibres q{}, g{};
    for (int k = 1; k <= r.NB_axe; ++k) {
        axes.element[axes.n] = k;
        axes.libre[k] = axes.n;
        q[axes.n] = v[k];
        g[axes.n++] = (v[k] - graine[k]) / std::pow(r.Elt(k).Maxi_axe - r.Elt(k).Mini_axe, 2);
    }
    const JacobienOutil J = CalculerJacobienOutil(r, axes, q);
    std::array<std::array<double, 6>, kAxesMax> c{};
    Symetrique<6> S{};
    std::array<double, 6> Jg{};
    for (int f = 0; f < axes.n; ++f) {
        c[f] = {J.lineaire[f].x,  J.lineaire[f].y,  J.lineaire[f].z,
                J.angulaire[f].x, J.angulaire[f].y, J.angulaire[f].z};
        for (int i = 0; i < 6; ++i) {
            Jg[i] += c[f][i] * g[f];
            for (int j = 0; j < 6; ++j) S[i][j] += c[f][i] * c[f][j];
        }
    }
    const std::array<double, 6> y = Cholesky<6>(S).Resoudre(Jg);
    double propre = 0, tout = 0;
    for (int f = 0; f < axes.n; ++f) {
        double p = g[f];
        for (int i = 0; i < 6; ++i) p -= c[f][i] * y[i];
        propre += p * p;
        tout += g[f] * g[f];
    }
    return std::sqrt(propre / tout);
}

// From a seed a few degrees off a configuration drawn, both clear of the
// limits: the answer is where the distance to the seed is least along the
// self-motion it lies on, and nearly always at least as near as the
// configuration drawn, which is one of the answers (near a singular pose the
// first convergence can reach another family of answers, which the slide
// along the self-motion does not leave).
TEST(BrasPublies, ASevenAxisAnswerIsTheNearestToTheSeedAlongItsSelfMotion) {
    for (Robot (*robot)() : {&Bras7Vertical, &Bras7Decale}) {
        const Robot r = robot();
        std::mt19937 alea(77);
        int essais = 0, plusProches = 0;
        while (essais < 200) {
            const ValeursAxes tiree = Tirer(r, alea), graine = Troubler(r, tiree, 5, alea);
            if (Marge(r, tiree) < 0.1 || Marge(r, graine) < 0.1) continue;
            ++essais;
            const Repere o = RepereOutilPour(r, tiree);
            ValeursAxes v{};
            ASSERT_TRUE(ResoudreDepuis(r, graine, DestinationPour(r, o), v)) << r.Nom << " " << essais;
            EXPECT_TRUE(MemeRepere(RepereOutilPour(r, v), o)) << r.Nom << " " << essais;
            if (Marge(r, v) >= 0.1) {
                EXPECT_LE(PenteLeLongDuMouvementPropre(r, v, graine), 1e-2) << r.Nom << " " << essais;
            }
            plusProches += Eloignement(r, v, graine) <= Eloignement(r, tiree, graine) + 1e-9;
        }
        EXPECT_GE(plusProches, 0.95 * essais) << r.Nom;
    }
}

}  // namespace
}  // namespace tarvel::essai
