// Sines and cosines in degrees: after the same exact reduction by quarter
// turns, the short series against the library's std::cos and std::sin of the
// rest. Each pass computes 1,024 angles, either independent of one another
// (as when a frame's turns are all known) or each waiting for the last one's
// result (as along a chain).
#include <benchmark/benchmark.h>
#include <cmath>
#include <random>
#include <vector>

#include "Ratio.h"
#include "geometry/TrigoDegres.h"

namespace tarvel {
namespace {

std::vector<double> Angles(double etendue) {
    std::mt19937_64 alea(20261214);
    std::uniform_real_distribution<double> loi(-etendue, etendue);
    std::vector<double> angles(1024);
    for (double& a : angles) a = loi(alea);
    return angles;
}

CosSin AvecBibliotheque(double degres) {
    interne::AngleReduit a = interne::ReduireDegres(degres);
    return interne::PlacerQuart(a.quart, std::cos(a.x), std::sin(a.x));
}

// Every angle on its own; the results are stored.
template <typename Fonction>
void Independants(const std::vector<double>& angles, std::vector<CosSin>& sorties, Fonction f) {
    for (std::size_t i = 0; i < angles.size(); ++i) sorties[i] = f(angles[i]);
    benchmark::DoNotOptimize(sorties.data());
    benchmark::ClobberMemory();
}

// Each angle needs the previous result: 0 * sin is not folded away, but adds
// nothing.
template <typename Fonction>
void Enchaines(const std::vector<double>& angles, Fonction f) {
    double lien = 0;
    for (double a : angles) {
        CosSin t = f(a + lien);
        lien = 0 * (t.cos + t.sin);
    }
    benchmark::DoNotOptimize(lien);
}

void SerieContreBibliotheque(benchmark::State& state, double etendue, bool enchaines) {
    const std::vector<double> angles = Angles(etendue);
    std::vector<CosSin> sorties(angles.size());
    auto serie = [](double d) { return CosSinDegres(d); };
    if (enchaines) {
        MesurerContreReference(
            state, "vs_bibliotheque", [&] { Enchaines(angles, serie); }, [&] { Enchaines(angles, AvecBibliotheque); });
    } else {
        MesurerContreReference(
            state, "vs_bibliotheque", [&] { Independants(angles, sorties, serie); },
            [&] { Independants(angles, sorties, AvecBibliotheque); });
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(angles.size()));
}
BENCHMARK_CAPTURE(SerieContreBibliotheque, independants_720, 720.0, false)->UseManualTime();
BENCHMARK_CAPTURE(SerieContreBibliotheque, enchaines_720, 720.0, true)->UseManualTime();
BENCHMARK_CAPTURE(SerieContreBibliotheque, independants_1e6, 1e6, false)->UseManualTime();

}  // namespace
}  // namespace tarvel

BENCHMARK_MAIN();
