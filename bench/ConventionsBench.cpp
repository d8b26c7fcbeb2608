// The lenient number reading against std::from_chars on the same text: the
// reading skips blanks inside numbers and takes D exponents, and should cost
// little more than the plain conversion.
#include <benchmark/benchmark.h>

#include <charconv>
#include <random>
#include <string>
#include <vector>

#include "Ratio.h"
#include "base/Conventions.h"

namespace {

// Ten thousand numbers in [-1000, 1000), formatted by TexteNombre so that both readers parse text
// in the program's own format; the fixed seed keeps the set the same from run to run.
std::vector<std::string> Nombres() {
    std::mt19937 aleatoire(42);
    std::uniform_real_distribution<double> valeur(-1000, 1000);
    std::vector<std::string> textes;
    for (int i = 0; i < 10000; ++i) textes.push_back(tarvel::TexteNombre(valeur(aleatoire)));
    return textes;
}

void LireNombreContreFromChars(benchmark::State& state) {
    const std::vector<std::string> textes = Nombres();
    double somme = 0;
    // Both sides read the same strings, and each adds its value into one sum.
    tarvel::MesurerContreReference(
        state, "vs_fromchars",
        [&] {
            for (const std::string& t : textes) somme += tarvel::LireNombre(t);
        },
        [&] {
            for (const std::string& t : textes) {
                double v = 0;
                std::from_chars(t.data(), t.data() + t.size(), v);
                somme += v;
            }
        });
    benchmark::DoNotOptimize(somme);
    // Items are strings read by the subject per pass: 5 iterations count 50,000.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(textes.size()));
}
BENCHMARK(LireNombreContreFromChars)->UseManualTime();

void TexteNombreContreToChars(benchmark::State& state) {
    std::mt19937 aleatoire(7);
    std::uniform_real_distribution<double> valeur(-1000, 1000);
    std::vector<double> valeurs(10000);
    for (double& v : valeurs) v = valeur(aleatoire);
    std::size_t longueur = 0;
    tarvel::MesurerContreReference(
        state, "vs_tochars",
        [&] {
            // Only lengths are summed; the subject's strings are built and dropped on each call.
            for (double v : valeurs) longueur += tarvel::TexteNombre(v).size();
        },
        [&] {
            // 32 chars hold a 15-significant-digit double with its sign, point and exponent.
            char tampon[32];
            for (double v : valeurs) {
                // The length comes from the returned end pointer, since to_chars writes no
                // terminator.
                auto r = std::to_chars(tampon, tampon + sizeof tampon, v, std::chars_format::general, 15);
                longueur += static_cast<std::size_t>(r.ptr - tampon);
            }
        });
    benchmark::DoNotOptimize(longueur);
}
BENCHMARK(TexteNombreContreToChars)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
