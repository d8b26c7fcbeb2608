// The general solver of kind 4 against Orocos KDL's numerical solvers on the
// same chains: the six-axis sample arm Bras6 declared kind 4, and the
// six-axis arm with shoulder and wrist offsets of the tests (BrasDecale), both
// with axes along unit vectors, where KDL's chain is ours. On 1,000 poses
// drawn within the limits (fixed seed):
// - from a warm seed (the true joints each moved by up to 3 degrees), ours
//   against ChainIkSolverPos_LMA (its defaults: 500 iterations, 1e-5 on the
//   chain in metres), `ratio_vs_kdl_lma`;
// - from the base pose, ours against ChainIkSolverPos_NR_JL (its defaults:
//   100 iterations, 1e-6, within the joint limits) and LMA, each one's share
//   of poses reached (`reussite_*`).
// A pose counts as reached when the tool frame is within 1e-3 mm and 1e-3 on
// its unit axes (what KDL's tolerances give) and the joints, brought within
// their limits by whole turns where one fits, lie within them.
#include <benchmark/benchmark.h>
#include <cmath>
#include <kdl/chainfksolverpos_recursive.hpp>
#include <kdl/chainiksolverpos_lma.hpp>
#include <kdl/chainiksolverpos_nr_jl.hpp>
#include <kdl/chainiksolvervel_pinv.hpp>
#include <random>
#include <string>
#include <vector>

#include "ChaineKdl.h"
#include "ComparaisonParAppel.h"
#include "kinematics/ModeleInverseGeneral.h"
#include "kinematics/RobotsGeneraux.h"
#include "kinematics/SolveurCommun.h"

namespace {

using namespace tarvel;

constexpr int kPoses = 1000;
constexpr double kTolerancePose = 1e-3;

struct Poses {
    Robot robot;
    std::vector<ValeursAxes> valeurs, chaudes;
    std::vector<essai::Destination> destinations;
    std::vector<KDL::Frame> cibles;
    std::vector<KDL::JntArray> chaudesKdl;
    ValeursAxes froide{};
    KDL::JntArray froideKdl;
};

Robot RobotNomme(const std::string& nom) {
    if (nom == "BrasDecale") return essai::BrasDecale();
    Robot r = essai::RobotExemple(nom + ".dat");
    r.Type = 4;
    return r;
}

Poses Preparer(const std::string& nom) {
    Poses p{RobotNomme(nom), {}, {}, {}, {}, {}, {}, {}};
    const Robot& r = p.robot;
    std::mt19937 alea(20261214);
    std::uniform_real_distribution<double> trouble(-3, 3);
    for (int i = 0; i < kPoses; ++i) {
        ValeursAxes v{}, chaude{};
        for (int k = 1; k <= r.NB_axe; ++k) {
            const Element& e = r.Elt(k);
            v[k] = std::uniform_real_distribution<double>(e.Mini_axe, e.Maxi_axe)(alea);
            chaude[k] = std::clamp(v[k] + trouble(alea), double(e.Mini_axe), double(e.Maxi_axe));
        }
        const Repere o = essai::RepereOutilPour(r, v);
        p.valeurs.push_back(v);
        p.chaudes.push_back(chaude);
        p.destinations.push_back(essai::DestinationPour(r, o));
        p.cibles.push_back(CadreKdl(o));
        p.chaudesKdl.push_back(EnRadians(r, chaude));
    }
    for (int k = 1; k <= r.NB_axe; ++k) p.froide[k] = r.Elt(k).Valeur_Base;
    p.froideKdl = EnRadians(r, p.froide);
    return p;
}

// Poses reached, as the header says.
struct Bilan {
    int reussites = 0;

    void Noter(const Robot& r, const ValeursAxes& attendues, ValeursAxes obtenues) {
        RamenerDansLimites(r, obtenues, 1, r.NB_axe);
        const Repere a = essai::RepereOutilPour(r, attendues), o = essai::RepereOutilPour(r, obtenues);
        if (Distance(a.Pt, o.Pt) > kTolerancePose || Distance(a.Vx, o.Vx) > kTolerancePose ||
            Distance(a.Vz, o.Vz) > kTolerancePose) {
            return;
        }
        for (int k = 1; k <= r.NB_axe; ++k) {
            if (obtenues[k] < r.Elt(k).Mini_axe - 1e-9 || obtenues[k] > r.Elt(k).Maxi_axe + 1e-9) return;
        }
        ++reussites;
    }

    double Part() const { return static_cast<double>(reussites) / kPoses; }
};

// The three solvers, with what they need between calls.
class Solveurs {
public:
    explicit Solveurs(Poses& p)
        : p_(p),
          chaine_(ChaineKdl(p.robot)),
          fk_(chaine_),
          vitesse_(chaine_),
          nrJl_(chaine_, Limite(p.robot, false), Limite(p.robot, true), fk_, vitesse_),
          lma_(chaine_),
          sortie_(chaine_.getNrOfJoints()) {}

    bool Tarvel(std::size_t i, const ValeursAxes& depart, ValeursAxes& v) {
        essai::Placer(p_.robot, depart);
        essai::Destination d = p_.destinations[i];
        return ModeleInverseGeneral(p_.robot, d.p, d.orientation, v).resolution == Resolution::Atteinte;
    }

    bool Lma(std::size_t i, const KDL::JntArray& graine, ValeursAxes& v) {
        return Kdl(lma_.CartToJnt(graine, p_.cibles[i], sortie_), v);
    }

    bool NrJl(std::size_t i, const KDL::JntArray& graine, ValeursAxes& v) {
        return Kdl(nrJl_.CartToJnt(graine, p_.cibles[i], sortie_), v);
    }

private:
    bool Kdl(int code, ValeursAxes& v) {
        if (code < 0) return false;
        v = EnDegres(p_.robot, sortie_);
        return true;
    }

    Poses& p_;
    KDL::Chain chaine_;
    KDL::ChainFkSolverPos_recursive fk_;
    KDL::ChainIkSolverVel_pinv vitesse_;
    KDL::ChainIkSolverPos_NR_JL nrJl_;
    KDL::ChainIkSolverPos_LMA lma_;
    KDL::JntArray sortie_;
};

void ContreLmaChaud(benchmark::State& state, const std::string& nom) {
    Poses p = Preparer(nom);
    Solveurs s(p);
    Bilan tarvel, lma;
    ValeursAxes v{};
    for (std::size_t i = 0; i < kPoses; ++i) {
        if (s.Tarvel(i, p.chaudes[i], v)) tarvel.Noter(p.robot, p.valeurs[i], v);
        if (s.Lma(i, p.chaudesKdl[i], v)) lma.Noter(p.robot, p.valeurs[i], v);
    }
    ComparerParAppel(
        state, "vs_kdl_lma", kPoses,
        [&] {
            for (std::size_t i = 0; i < kPoses; ++i) benchmark::DoNotOptimize(s.Tarvel(i, p.chaudes[i], v));
        },
        [&] {
            for (std::size_t i = 0; i < kPoses; ++i) benchmark::DoNotOptimize(s.Lma(i, p.chaudesKdl[i], v));
        });
    state.counters["reussite_tarvel"] = tarvel.Part();
    state.counters["reussite_lma"] = lma.Part();
}

void DepuisLaBase(benchmark::State& state, const std::string& nom) {
    Poses p = Preparer(nom);
    Solveurs s(p);
    Bilan tarvel, nrJl, lma;
    ValeursAxes v{};
    for (std::size_t i = 0; i < kPoses; ++i) {
        if (s.Tarvel(i, p.froide, v)) tarvel.Noter(p.robot, p.valeurs[i], v);
        if (s.NrJl(i, p.froideKdl, v)) nrJl.Noter(p.robot, p.valeurs[i], v);
        if (s.Lma(i, p.froideKdl, v)) lma.Noter(p.robot, p.valeurs[i], v);
    }
    ComparerParAppel(
        state, "vs_kdl_nr_jl", kPoses,
        [&] {
            for (std::size_t i = 0; i < kPoses; ++i) benchmark::DoNotOptimize(s.Tarvel(i, p.froide, v));
        },
        [&] {
            for (std::size_t i = 0; i < kPoses; ++i) benchmark::DoNotOptimize(s.NrJl(i, p.froideKdl, v));
        });
    state.counters["reussite_tarvel"] = tarvel.Part();
    state.counters["reussite_nr_jl"] = nrJl.Part();
    state.counters["reussite_lma"] = lma.Part();
}

BENCHMARK_CAPTURE(ContreLmaChaud, Bras6, std::string("Bras6"))
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ContreLmaChaud, BrasDecale, std::string("BrasDecale"))
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DepuisLaBase, Bras6, std::string("Bras6"))
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DepuisLaBase, BrasDecale, std::string("BrasDecale"))
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
