#pragma once
// Speed shown as a ratio against a baseline timed in the same process: each
// iteration runs the subject and the baseline one after the other, so both
// see the same machine load.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace tarvel {

// Reports ratio_<nom> = baseline time / subject time (above 1: the subject is
// faster) and times the subject alone as the benchmark's own time.
template <typename Sujet, typename Reference>
void MesurerContreReference(benchmark::State& state, const std::string& nom, Sujet sujet, Reference reference) {
    using Horloge = std::chrono::steady_clock;
    double tempsSujet = 0, tempsReference = 0;
    for (auto _ : state) {
        auto t0 = Horloge::now();
        sujet();
        auto t1 = Horloge::now();
        reference();
        auto t2 = Horloge::now();
        tempsSujet += std::chrono::duration<double>(t1 - t0).count();
        tempsReference += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    state.counters["ratio_" + nom] = tempsSujet > 0 ? tempsReference / tempsSujet : 0;
}

}  // namespace tarvel
