// A cell as a user's CAD gives it, loaded as the set-up loads it (the file,
// every mesh, and the collision tree of each) against reading its mesh files
// alone.
#include <benchmark/benchmark.h>
#include <string>

#include "CelluleGeneree.h"
#include "Ratio.h"
#include "collision/Hierarchie.h"

namespace tarvel {
namespace {

void ChargementCellule(benchmark::State& state) {
    const CelluleGeneree& g = CelluleGeneree::Instance();
    std::size_t facettes = 0, noeuds = 0;
    // Subject and baseline swapped, so that the ratio reads as the cost of
    // loading over that of reading.
    MesurerContreReference(
        state, "vs_lecture",
        [&] {
            for (int k = 0; k < CelluleGeneree::Objets; ++k)
                facettes += ChargerMaillage(g.Maillage(k), {}).maillage->NbVertex / 3;
        },
        [&] {
            const LectureCellule lecture = LireCellule(g.Fichier());
            if (!lecture.cellule) state.SkipWithError(lecture.erreur.c_str());
            if (!lecture.cellule) return;
            for (const ObjetCellule& o : lecture.cellule->objets)
                noeuds += ConstruireHierarchie(*o.maillage).noeuds.size();
        });
    state.counters["facettes"] = static_cast<double>(facettes) / static_cast<double>(state.iterations());
    state.counters["noeuds"] = static_cast<double>(noeuds) / static_cast<double>(state.iterations());
}
BENCHMARK(ChargementCellule)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace tarvel
BENCHMARK_MAIN();
