// The general solver of kind 4 measured the way numerical inverse-kinematics
// solvers are usually compared, against Orocos KDL's in the same run, on three
// arms typed from their makers' published figures
// (tests/kinematics/BrasPublies.h). 10,000 configurations drawn within the
// limits (fixed seed) give the tool frames asked; every solver starts from the
// middle of the joint ranges. A query succeeds when the answer lies within the
// limits and its tool frame is within 1e-5 m of the point and 1e-5 rad of the
// orientation asked, in at most 5 ms.
// - ours: ModeleInverseGeneral, the robot's values at the middle;
// - KDL's ChainIkSolverPos_NR_JL, one Newton step per call, each call going on
//   from the last answer until it stops within its tolerance or the budget is
//   spent (its tolerance is per component of the error twist: 1e-5 / sqrt(3)
//   makes its own stop a success);
// - KDL's ChainIkSolverPos_LMA, one call (500 iterations), position and
//   orientation weighed alike; it ignores the limits, so its answer is
//   brought within them by whole turns where that fits.
// Counters per solver: `reussite_*` (share of queries), `us_moyen_*` (mean time
// per query, all queries), `ratio_*` (KDL's mean time over ours); and where
// our answers lie, against the values drawn for the same queries (one answer
// among others on a seven-axis arm): `ecart_graine`, `ecart_graine_tiree`
// (mean distance from the seed, essai::Eloignement), `marge_limites`,
// `marge_limites_tiree` (mean smallest distance of an axis to a limit, as a
// share of its range); `ecart_des_modeles_mm`, how far KDL's chain puts the
// tool from ours at the values drawn.
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <kdl/chainfksolverpos_recursive.hpp>
#include <kdl/chainiksolverpos_lma.hpp>
#include <kdl/chainiksolverpos_nr_jl.hpp>
#include <kdl/chainiksolvervel_pinv.hpp>
#include <random>
#include <string>
#include <vector>

#include "ChaineKdl.h"
#include "kinematics/BrasPublies.h"
#include "kinematics/ModeleInverseGeneral.h"
#include "kinematics/RobotsGeneraux.h"
#include "kinematics/SolveurCommun.h"

namespace {

using namespace tarvel;
using Horloge = std::chrono::steady_clock;

constexpr int kRequetes = 10000;
constexpr double kBudget = 5e-3;    // seconds per query
constexpr double kPointMax = 1e-2;  // mm, that is 1e-5 m
constexpr double kAngleMax = 1e-5;  // radians

struct Requete {
    Repere cible;
    essai::Destination destination;
    KDL::Frame cadre;
    ValeursAxes tiree;
};

std::vector<Requete> Tirer(const Robot& r) {
    std::mt19937 alea(20261215);
    std::vector<Requete> requetes;
    requetes.reserve(kRequetes);
    for (int i = 0; i < kRequetes; ++i) {
        ValeursAxes v{};
        for (int k = 1; k <= r.NB_axe; ++k)
            v[k] = std::uniform_real_distribution<double>(r.Elt(k).Mini_axe, r.Elt(k).Maxi_axe)(alea);
        const Repere o = essai::RepereOutilPour(r, v);
        requetes.push_back({o, essai::DestinationPour(r, o), CadreKdl(o), v});
    }
    return requetes;
}

ValeursAxes Milieu(const Robot& r) {
    ValeursAxes v{};
    for (int k = 1; k <= r.NB_axe; ++k) v[k] = (r.Elt(k).Mini_axe + r.Elt(k).Maxi_axe) / 2.0;
    return v;
}

// The angle of the turn from a to b: the axes' differences make a matrix of
// Frobenius norm 2 sqrt(2) sin(angle / 2), exact for small angles.
double AngleEntre(const Repere& a, const Repere& b) {
    const double d = std::hypot(Distance(a.Vx, b.Vx), Distance(a.Vy, b.Vy), Distance(a.Vz, b.Vz));
    return 2 * std::asin(std::fmin(1, d / (2 * std::sqrt(2))));
}

bool DansLesLimites(const Robot& r, const ValeursAxes& v) {
    for (int k = 1; k <= r.NB_axe; ++k) {
        if (!(v[k] >= r.Elt(k).Mini_axe && v[k] <= r.Elt(k).Maxi_axe)) return false;
    }
    return true;
}

// What a solver did over the queries.
struct Bilan {
    int reussites = 0;
    double secondes = 0, ecartGraine = 0, margeLimites = 0;
    double tireeEcartGraine = 0, tireeMargeLimites = 0;  // of the values drawn, for the same queries

    // Success as the header says; for ours, where the answer lies.
    bool Noter(const Robot& r, const Requete& q, ValeursAxes v, double duree) {
        secondes += duree;
        RamenerDansLimites(r, v, 1, r.NB_axe);
        const Repere o = essai::RepereOutilPour(r, v);
        if (duree > kBudget || !DansLesLimites(r, v) || !(Distance(o.Pt, q.cible.Pt) <= kPointMax) ||
            !(AngleEntre(o, q.cible) <= kAngleMax)) {
            return false;
        }
        ++reussites;
        ecartGraine += essai::Eloignement(r, v, Milieu(r));
        margeLimites += essai::Marge(r, v);
        tireeEcartGraine += essai::Eloignement(r, q.tiree, Milieu(r));
        tireeMargeLimites += essai::Marge(r, q.tiree);
        return true;
    }

    void Ecrire(benchmark::State& state, const std::string& nom) const {
        state.counters["reussite_" + nom] = static_cast<double>(reussites) / kRequetes;
        state.counters["us_moyen_" + nom] = 1e6 * secondes / kRequetes;
    }
};

double Depuis(Horloge::time_point debut) {
    return std::chrono::duration<double>(Horloge::now() - debut).count();
}

// KDL's two solvers on our chain, in metres and radians.
class Kdl {
public:
    explicit Kdl(const Robot& r)
        : robot_(r),
          chaine_(ChaineKdl(r)),
          fk_(chaine_),
          vitesse_(chaine_),
          nrJl_(chaine_, Limite(r, false), Limite(r, true), fk_, vitesse_, 1, kAngleMax / std::sqrt(3)),
          lma_(chaine_, Eigen::Matrix<double, 6, 1>::Ones(), kAngleMax),
          graine_(EnRadians(r, Milieu(r))),
          q_(graine_),
          sortie_(graine_) {}

    ValeursAxes NrJl(const KDL::Frame& cadre) {
        const auto debut = Horloge::now();
        q_ = graine_;
        while (nrJl_.CartToJnt(q_, cadre, sortie_) < 0 && Depuis(debut) < kBudget) q_ = sortie_;
        return EnDegres(robot_, sortie_);
    }

    // How far KDL's chain puts the tool from ours at the values v (mm).
    double EcartDesModeles(const ValeursAxes& v, const KDL::Frame& cible) {
        KDL::Frame f;
        fk_.JntToCart(EnRadians(robot_, v), f);
        return 1000 * (f.p - cible.p).Norm();
    }

    ValeursAxes Lma(const KDL::Frame& cadre) {
        lma_.CartToJnt(graine_, cadre, sortie_);
        return EnDegres(robot_, sortie_);
    }

private:
    const Robot& robot_;
    KDL::Chain chaine_;
    KDL::ChainFkSolverPos_recursive fk_;
    KDL::ChainIkSolverVel_pinv vitesse_;
    KDL::ChainIkSolverPos_NR_JL nrJl_;
    KDL::ChainIkSolverPos_LMA lma_;
    KDL::JntArray graine_, q_, sortie_;
};

template <typename Solveur>
void Chronometrer(Bilan& bilan, const Robot& r, const Requete& q, Solveur solveur) {
    const auto debut = Horloge::now();
    const ValeursAxes v = solveur();
    bilan.Noter(r, q, v, Depuis(debut));
}

void Protocole(benchmark::State& state, Robot (*construire)()) {
    Robot robot = construire();
    essai::Placer(robot, Milieu(robot));
    const std::vector<Requete> requetes = Tirer(robot);
    Kdl kdl(robot);
    double ecartModeles = 0;
    for (const Requete& q : requetes) ecartModeles = std::fmax(ecartModeles, kdl.EcartDesModeles(q.tiree, q.cadre));
    Bilan tarvel, nrJl, lma;
    for (auto _ : state) {
        tarvel = nrJl = lma = Bilan{};
        for (const Requete& q : requetes) {
            Chronometrer(tarvel, robot, q, [&] {
                ValeursAxes v{};
                Vecteur p = q.destination.p;
                ModeleInverseGeneral(robot, p, q.destination.orientation, v);
                return v;
            });
            Chronometrer(nrJl, robot, q, [&] { return kdl.NrJl(q.cadre); });
            Chronometrer(lma, robot, q, [&] { return kdl.Lma(q.cadre); });
        }
    }
    tarvel.Ecrire(state, "tarvel");
    nrJl.Ecrire(state, "kdl_nr_jl");
    lma.Ecrire(state, "kdl_lma");
    state.counters["ratio_kdl_nr_jl"] = nrJl.secondes / tarvel.secondes;
    state.counters["ratio_kdl_lma"] = lma.secondes / tarvel.secondes;
    const double reussites = std::max(tarvel.reussites, 1);
    state.counters["ecart_graine"] = tarvel.ecartGraine / reussites;
    state.counters["ecart_graine_tiree"] = tarvel.tireeEcartGraine / reussites;
    state.counters["marge_limites"] = tarvel.margeLimites / reussites;
    state.counters["marge_limites_tiree"] = tarvel.tireeMargeLimites / reussites;
    state.counters["ecart_des_modeles_mm"] = ecartModeles;
}

BENCHMARK_CAPTURE(Protocole, Bras6Compact, &essai::Bras6Compact)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Protocole, Bras7Vertical, &essai::Bras7Vertical)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Protocole, Bras7Decale, &essai::Bras7Decale)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
