/*
 * Wraps each side's closure in a timer that adds its wall time, in seconds, to that side's total,
 * hands the wrapped pair to MesurerContreReference, then divides each total by the calls made over
 * all iterations.
 */
#pragma once
// MesurerContreReference for batches of calls: besides the ratio, each side's
// time per call, in nanoseconds.
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

#include "Ratio.h"

namespace tarvel {

template <typename Sujet, typename Reference>
void ComparerParAppel(benchmark::State& state, const std::string& nom, double appelsParIteration, Sujet sujet,
                      Reference reference) {
    using Horloge = std::chrono::steady_clock;
    double tempsSujet = 0, tempsReference = 0;
    auto chronometrer = [](auto& f, double& total) {
        auto debut = Horloge::now();
        f();
        total += std::chrono::duration<double>(Horloge::now() - debut).count();
    };
    MesurerContreReference(
        state, nom, [&] { chronometrer(sujet, tempsSujet); }, [&] { chronometrer(reference, tempsReference); });
    double appels = static_cast<double>(state.iterations()) * appelsParIteration;
    // Seconds to nanoseconds over the call count: 0.002 s over 10 iterations of 200 calls gives
    // 1e9 × 0.002 / 2000 = 1000 ns.
    state.counters["ns_par_appel"] = 1e9 * tempsSujet / appels;
    state.counters["ns_par_appel_reference"] = 1e9 * tempsReference / appels;
}

}  // namespace tarvel
