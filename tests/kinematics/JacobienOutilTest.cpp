#include <gtest/gtest.h>
#include <random>

#include "AidesCinematique.h"
#include "RobotsGeneraux.h"
#include "geometry/Angles.h"
#include "kinematics/JacobienOutil.h"

namespace tarvel {
namespace {

using namespace essai;

AxesLibres AxesMobiles(const Robot& r) {
    AxesLibres a;
    for (int k = 1; k <= r.NB_axe; ++k) {
        const int16_t t = r.Elt(k).Type_axe;
        if (t != AxeRotatif && t != AxeLineaire) continue;
        a.element[a.n] = k;
        a.libre[k] = a.n++;
    }
    return a;
}

Repere Outil(Robot r, const AxesLibres& a, const ValeursLibres& q) {
    for (int f = 0; f < a.n; ++f) r.Elt(a.element[f]).Valeur = q[f];
    return CalculRepereOutil(r);
}

// The turn from a to b, small, as a rotation vector: half the sum of the
// axes' cross products.
Vecteur PetiteRotation(const Repere& a, const Repere& b) {
    Vecteur w = ProduitVectoriel(a.Vx, b.Vx);
    w = AjouterMultiple(w, ProduitVectoriel(a.Vy, b.Vy), 1);
    w = AjouterMultiple(w, ProduitVectoriel(a.Vz, b.Vz), 1);
    return {w.x / 2, w.y / 2, w.z / 2};
}

class JacobienSurRobot : public testing::TestWithParam<Robot (*)()> {};

// The frame is CalculRepereOutil's to the last bit, and each column is the
// central difference of the tool frame (rotary axes in degrees, linear in
// length units). Oblique vectors and a computed axis are where a Jacobian
// taken about the Vecteur as a fixed line goes wrong.
TEST_P(JacobienSurRobot, MatchesTheToolFrameAndItsDifferences) {
    const Robot robot = GetParam()();
    const AxesLibres axes = AxesMobiles(robot);
    std::mt19937 alea(17);
    for (int essai = 0; essai < 50; ++essai) {
        ValeursLibres q{};
        for (int f = 0; f < axes.n; ++f) {
            const Element& e = robot.Elt(axes.element[f]);
            q[f] = std::uniform_real_distribution<double>(e.Mini_axe, e.Maxi_axe)(alea);
        }
        const JacobienOutil J = CalculerJacobienOutil(robot, axes, q);
        EXPECT_TRUE(Egal(J.outil, Outil(robot, axes, q), 0)) << "essai " << essai;
        for (int f = 0; f < axes.n; ++f) {
            constexpr double h = 1e-4;
            ValeursLibres plus = q, moins = q;
            plus[f] += h;
            moins[f] -= h;
            const Repere a = Outil(robot, axes, moins), b = Outil(robot, axes, plus);
            const Vecteur v = Combiner(DifferenceVecteurs(b.Pt, a.Pt), 1 / (2 * h), {}, 0);
            const Vecteur w = Combiner(PetiteRotation(a, b), 1 / (2 * h), {}, 0);
            EXPECT_TRUE(Egal(J.lineaire[f], v, 1e-6)) << "essai " << essai << ", axe " << axes.element[f];
            EXPECT_TRUE(Egal(J.angulaire[f], w, 1e-9)) << "essai " << essai << ", axe " << axes.element[f];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(RobotsGeneraux, JacobienSurRobot,
                         testing::Values(&BrasDecale, &ScaraGeneral, &BrasOblique, &PortiqueCalcule, &PoignetSuiveur));

}  // namespace
}  // namespace tarvel
