// The large random comparison of the continuous check with the oracle that
// tests 10,000 poses per step (the suite runs a small fixed table of it): every
// sample robot, each kind of move, moves drawn from a seed. It stops with an
// error at the first move where the control stops later than the oracle's
// first contact, or stops with its pair farther than the tolerance. Run by
// hand: its counters are the figures of tests/fuzz/README.md.
#include <benchmark/benchmark.h>

#include <random>

#include "IhmEnregistreur.h"
#include "motion/ExactitudeContinue.h"

namespace tarvel {
namespace {

using essai::GenreMouvement;

void Exactitude(benchmark::State& state) {
    const char* robots[] = {"Bras6.dat", "BrasRail7.dat", "Palettiseur.dat", "Scara4.dat"};
    const char* robot = robots[state.range(0)];
    const auto genre = static_cast<GenreMouvement>(state.range(1));
    const int mouvements = static_cast<int>(state.range(2));
    state.SetLabel(robot);
    IhmEnregistreur ihm;
    Etat etat = essai::SceneControle(robot, ihm);
    etat.VitesseSimulation = 1;
    const Allure allure = genre == GenreMouvement::Courte ? Allure::Courte : Allure::Normale;
    std::mt19937 gen(static_cast<unsigned>(1000 + 10 * state.range(0) + state.range(1)));
    int contactsOracle = 0, arrets = 0, fautes = 0, pas = 0;
    for (auto _ : state) {
        for (int n = 0; n < mouvements; ++n) {
            const essai::Mouvement m = essai::TirerMouvementEssai(etat, genre, n % 2 == 0, gen);
            const essai::Verdict v = essai::ComparerMouvement(etat, m, allure, 10000, ihm);
            pas += NombrePas(etat, allure);
            contactsOracle += v.contactOracle ? 1 : 0;
            arrets += v.arretControle ? 1 : 0;
            fautes += v.enRetard || v.troploin ? 1 : 0;
        }
    }
    state.counters["mouvements"] = mouvements;
    state.counters["pas"] = pas;
    state.counters["contacts_oracle"] = contactsOracle;
    state.counters["arrets_controle"] = arrets;
    state.counters["fautes"] = fautes;
    if (fautes > 0) state.SkipWithError("the control disagrees with the oracle");
}

void Cas(benchmark::internal::Benchmark* b) {
    for (int robot = 0; robot < 4; ++robot) {
        b->Args({robot, int(GenreMouvement::Poignet), 40});
        b->Args({robot, int(GenreMouvement::Courte), 20});
        b->Args({robot, int(GenreMouvement::TourAxe1), 4});
    }
    b->Args({1, int(GenreMouvement::Rail), 40});
}
BENCHMARK(Exactitude)->Apply(Cas)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tarvel

BENCHMARK_MAIN();
