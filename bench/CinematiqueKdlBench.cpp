// The six-axis sample arm solved by ModeleInverse6Axes and by Orocos KDL's
// numerical ChainIkSolverPos_NR_JL (Newton-Raphson within the joint limits,
// its default 100 iterations and 1e-6 tolerance, the chain in metres) on the
// same poses: from a warm seed (the true joints each disturbed by up to 3
// degrees) and from a cold seed (the arm's base position). Besides the time
// ratio, each side's success rate (the pose reached within the joint limits)
// and its largest position and axis errors over the poses it solved. The tool
// frame is also set against KDL's recursive forward kinematics.
#include <benchmark/benchmark.h>
#include <cmath>
#include <kdl/chain.hpp>
#include <kdl/chainfksolverpos_recursive.hpp>
#include <kdl/chainiksolverpos_nr_jl.hpp>
#include <kdl/chainiksolvervel_pinv.hpp>
#include <kdl/frames.hpp>
#include <kdl/jntarray.hpp>
#include <random>
#include <string>
#include <vector>

#include "ChaineKdl.h"
#include "ComparaisonParAppel.h"
#include "kinematics/AllersRetours.h"

namespace {

using namespace tarvel;

constexpr const char* kBras = "Bras6.dat";
constexpr double kTolerancePose = 1e-3;  // mm, and the same on unit axes: what KDL's 1e-6 m reaches

// The poses, each as the joints that give it, the destination our solver
// takes, the frame KDL takes and the two seeds.
struct Poses {
    Robot robot;
    std::vector<ValeursAxes> valeurs;
    std::vector<essai::Demande> demandes;
    std::vector<KDL::Frame> cibles;
    std::vector<KDL::JntArray> chaudes;
    KDL::JntArray froide;
};

Poses Preparer(int nombre) {
    Poses p{essai::RobotExemple(kBras), {}, {}, {}, {}, {}};
    std::mt19937 alea(20261213);
    std::uniform_real_distribution<double> trouble(-3, 3);
    for (int i = 0; i < nombre; ++i) {
        ValeursAxes v = essai::Tirer(p.robot, alea);
        RepereOutil o = essai::RepereOutilPour(p.robot, v);
        p.valeurs.push_back(v);
        p.demandes.push_back(essai::DemandePour(p.robot, v));
        p.cibles.push_back(CadreKdl(o));
        ValeursAxes chaude = v;
        for (int k = 1; k <= p.robot.NB_axe; ++k) {
            const Element& e = p.robot.Elt(k);
            double& a = chaude[static_cast<std::size_t>(k)];
            a = std::fmin(std::fmax(a + trouble(alea), e.Mini_axe), e.Maxi_axe);
        }
        p.chaudes.push_back(EnRadians(p.robot, chaude));
    }
    ValeursAxes base{};
    for (int k = 1; k <= p.robot.NB_axe; ++k)
        base[static_cast<std::size_t>(k)] = p.robot.Elt(k).Valeur_Base;
    p.froide = EnRadians(p.robot, base);
    return p;
}

struct Bilan {
    int reussites = 0;
    double ecartPoint = 0, ecartAxes = 0;

    void Noter(const Robot& r, const ValeursAxes& attendues, const ValeursAxes& obtenues) {
        RepereOutil a = essai::RepereOutilPour(r, attendues), o = essai::RepereOutilPour(r, obtenues);
        double point = Distance(a.Pt, o.Pt), axes = std::fmax(Distance(a.Vx, o.Vx), Distance(a.Vz, o.Vz));
        if (point > kTolerancePose || axes > kTolerancePose || !DansLesLimites(r, obtenues)) return;
        ++reussites;
        ecartPoint = std::fmax(ecartPoint, point);
        ecartAxes = std::fmax(ecartAxes, axes);
    }

    static bool DansLesLimites(const Robot& r, const ValeursAxes& v) {
        for (int k = 1; k <= r.NB_axe; ++k) {
            const Element& e = r.Elt(k);
            double a = v[static_cast<std::size_t>(k)];
            if (a < e.Mini_axe - 1e-9 || a > e.Maxi_axe + 1e-9) return false;
        }
        return true;
    }
};

// Both solvers, with what they need between calls.
class Solveurs {
public:
    explicit Solveurs(Poses& p)
        : p_(p),
          chaine_(ChaineKdl(p.robot)),
          fk_(chaine_),
          vitesse_(chaine_),
          kdl_(chaine_, Limite(p.robot, false), Limite(p.robot, true), fk_, vitesse_),
          sortie_(chaine_.getNrOfJoints()) {}

    bool Tarvel(std::size_t i, ValeursAxes& v) {
        essai::Placer(p_.robot, p_.valeurs[i]);
        return essai::Resoudre(p_.robot, p_.demandes[i], v);
    }

    bool Kdl(std::size_t i, const KDL::JntArray& graine, ValeursAxes& v) {
        if (kdl_.CartToJnt(graine, p_.cibles[i], sortie_) < 0) return false;
        v = EnDegres(p_.robot, sortie_);
        return true;
    }

    const KDL::JntArray& Graine(std::size_t i, bool chaude) const { return chaude ? p_.chaudes[i] : p_.froide; }

    // How far KDL's chain is from ours, in mm, over the poses.
    double EcartDesModeles() {
        double ecart = 0;
        for (std::size_t i = 0; i < p_.valeurs.size(); ++i) {
            KDL::Frame f;
            fk_.JntToCart(EnRadians(p_.robot, p_.valeurs[i]), f);
            ecart = std::fmax(ecart, (f.p - p_.cibles[i].p).Norm() * 1000);
        }
        return ecart;
    }

private:
    Poses& p_;
    KDL::Chain chaine_;
    KDL::ChainFkSolverPos_recursive fk_;
    KDL::ChainIkSolverVel_pinv vitesse_;
    KDL::ChainIkSolverPos_NR_JL kdl_;
    KDL::JntArray sortie_;
};

void ContreKdl(benchmark::State& state, bool chaude) {
    Poses poses = Preparer(1000);
    Solveurs s(poses);
    const std::size_t n = poses.valeurs.size();
    Bilan tarvel, kdl;
    ValeursAxes v{};
    for (std::size_t i = 0; i < n; ++i) {
        if (s.Tarvel(i, v)) tarvel.Noter(poses.robot, poses.valeurs[i], v);
        if (s.Kdl(i, s.Graine(i, chaude), v)) kdl.Noter(poses.robot, poses.valeurs[i], v);
    }
    ComparerParAppel(
        state, chaude ? "vs_kdl_chaud" : "vs_kdl_froid", static_cast<double>(n),
        [&] {
            for (std::size_t i = 0; i < n; ++i) benchmark::DoNotOptimize(s.Tarvel(i, v));
        },
        [&] {
            for (std::size_t i = 0; i < n; ++i) benchmark::DoNotOptimize(s.Kdl(i, s.Graine(i, chaude), v));
        });
    state.counters["reussite_tarvel"] = static_cast<double>(tarvel.reussites) / static_cast<double>(n);
    state.counters["reussite_kdl"] = static_cast<double>(kdl.reussites) / static_cast<double>(n);
    state.counters["ecart_max_tarvel_mm"] = tarvel.ecartPoint;
    state.counters["ecart_max_kdl_mm"] = kdl.ecartPoint;
    state.counters["ecart_max_axes_tarvel"] = tarvel.ecartAxes;
    state.counters["ecart_max_axes_kdl"] = kdl.ecartAxes;
    state.counters["ecart_des_modeles_mm"] = s.EcartDesModeles();
}

void ModeleInverse6AxesContreKdlChaud(benchmark::State& state) {
    ContreKdl(state, true);
}
BENCHMARK(ModeleInverse6AxesContreKdlChaud)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void ModeleInverse6AxesContreKdlFroid(benchmark::State& state) {
    ContreKdl(state, false);
}
BENCHMARK(ModeleInverse6AxesContreKdlFroid)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

void RepereOutilContreKdl(benchmark::State& state) {
    Poses poses = Preparer(256);
    Robot& r = poses.robot;
    KDL::Chain chaine = ChaineKdl(r);
    KDL::ChainFkSolverPos_recursive fk(chaine);
    std::vector<KDL::JntArray> q;
    for (const ValeursAxes& v : poses.valeurs) q.push_back(EnRadians(r, v));
    KDL::Frame f;
    ComparerParAppel(
        state, "vs_kdl_fk", static_cast<double>(q.size()),
        [&] {
            for (const ValeursAxes& v : poses.valeurs) {
                essai::Placer(r, v);
                RepereOutil o = CalculRepereOutil(r);
                benchmark::DoNotOptimize(o);
            }
        },
        [&] {
            for (const KDL::JntArray& a : q) benchmark::DoNotOptimize(fk.JntToCart(a, f));
        });
}
BENCHMARK(RepereOutilContreKdl)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
