// The partition of a million facets into its 64 boxes against the direct loop
// that puts every facet of the mesh through the full test for every box.
#include <benchmark/benchmark.h>

#include "IhmEnregistreur.h"
#include "MaillagesGeneres.h"
#include "Ratio.h"
#include "RepartitionDirecte.h"
#include "mesh/LireSTL.h"
#include "robot/BoitesFacettes.h"
#include "robot/LireMaillage.h"

namespace tarvel {
namespace {

void RepartirContreBoucleDirecte(benchmark::State& state) {
    IhmEnregistreur ihm;
    Element piece;
    LireMaillage(piece, MaillagesGeneres::Instance().Binaire(), 0, ihm);
    ConstruireBoites(piece, ihm);
    std::vector<Boite> boites;
    for (std::size_t i = 9; i <= 72; ++i) boites.push_back((*piece.Boites)[i].boite);
    std::size_t stockees = 0;
    MesurerContreReference(
        state, "vs_direct", [&] { ConstruireBoites(piece, ihm); },
        [&] {
            for (const Boite& b : boites) stockees += FacettesDansBoite(*piece.maillage, b).size();
        });
    benchmark::DoNotOptimize(stockees);
    state.SetItemsProcessed(state.iterations() * piece.maillage->NbFacettes);
}
BENCHMARK(RepartirContreBoucleDirecte)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace tarvel

BENCHMARK_MAIN();
