// One step of a straight line (the frame at its fraction, its angles, the
// solve from the previous step) against what any Cartesian step must do at
// least: one solve of the same destination and one tool frame, on each sample
// robot, with the heap allocations of a step.
#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>
#include <vector>

#include "ComparaisonParAppel.h"
#include "CompteurAllocations.h"
#include "kinematics/AidesCinematique.h"
#include "kinematics/Chaine.h"
#include "kinematics/DestinationOutil.h"
#include "kinematics/LigneDroite.h"
#include "kinematics/ModeleInverse.h"
#include "kinematics/Orientation.h"

namespace {

using namespace tarvel;

struct Ligne {
    const char* fichier;
    ValeursAxes depart, arrivee;  // joint values whose tool frames the line joins
};

// The solver's answer for the tool frame at `valeurs`, from the robot's values.
ValeursAxes Resoudre(Robot& r, const ValeursAxes& valeurs) {
    Robot copie = r;
    essai::Placer(copie, valeurs);
    const DestinationOutil d = DestinationDuRepere(copie, CalculRepereOutil(copie));
    Vecteur p = d.p;
    ValeursAxes v{};
    ResoudreDestination(r, p, {d.A, d.B, d.C, false}, {}, v);
    return v;
}

void PasContreResolution(benchmark::State& state, const Ligne& l) {
    Robot r = essai::RobotExemple(l.fichier);
    essai::Placer(r, l.depart);
    const ValeursAxes depart = Resoudre(r, l.depart);
    essai::Placer(r, depart);
    const ValeursAxes cible = Resoudre(r, l.arrivee);
    std::vector<ValeursAxes> poses;
    if (PlanifierLigneDroite(r, cible, {}, poses).defaut != DefautLigne::Aucun) {
        state.SkipWithError("line refused");
        return;
    }
    const LigneDroite ligne(r, cible);
    const auto pas = static_cast<int>(poses.size()) - 1;  // the last step is not solved
    // What the reference solves: each step's destination, read beforehand.
    std::vector<Vecteur> points;
    std::vector<OrientationCible> orientations;
    for (int i = 1; i <= pas; ++i) {
        const Repere o = ligne.RepereAuPas(i);
        const AnglesOrientation a = AnglesDuRepere(o);
        points.push_back(o.Pt);
        orientations.push_back({a.A, a.B, a.C, false});
    }
    ValeursAxes v{};
    auto etape = [&](int i) {
        const ValeursAxes& precedent = i == 1 ? depart : poses[static_cast<std::size_t>(i - 2)];
        benchmark::DoNotOptimize(ligne.ResoudrePas(r, i, {}, precedent, v));
    };
    ComparerParAppel(
        state, "vs_resolution_et_repere", pas,
        [&] {
            for (int i = 1; i <= pas; ++i) etape(i);
        },
        [&] {
            for (int i = 1; i <= pas; ++i) {
                Vecteur p = points[static_cast<std::size_t>(i - 1)];
                benchmark::DoNotOptimize(
                    ResoudreDestination(r, p, orientations[static_cast<std::size_t>(i - 1)], {}, v));
                RepereOutil o = CalculRepereOutil(r);
                benchmark::DoNotOptimize(o);
            }
        });
    const std::uint64_t avant = NombreAllocations();
    for (int i = 1; i <= pas; ++i) etape(i);
    state.counters["allocations_par_pas"] = static_cast<double>(NombreAllocations() - avant) / pas;
    state.counters["pas"] = pas;
}

}  // namespace

int main(int argc, char** argv) {
    static const Ligne lignes[] = {
        {"Bras6.dat", {0, 10, 20, 10, 20, -40, 10}, {0, -15, 35, 5, -10, -55, 40}},
        {"BrasRail7.dat", {0, 600, 10, 20, 10, 20, -40, 10}, {0, 600, -20, 30, 0, -10, -50, 60}},
        {"Palettiseur.dat", {0, 10, 20, -10, 0, 0, 30}, {0, -30, 40, 10, 0, 0, -20}},
        {"Scara4.dat", {0, 30, 60, -50, 20}, {0, -40, 90, -120, -60}},
    };
    for (const Ligne& l : lignes) {
        const std::string nom = std::string("PasLigneDroite/") + l.fichier;
        benchmark::RegisterBenchmark(nom.substr(0, nom.size() - 4).c_str(), PasContreResolution, l)->UseManualTime();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
