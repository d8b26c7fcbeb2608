// The STL readers on a million facets. The ASCII reader against a minimal pass
// that only splits the same bytes into lines and converts their numbers with
// std::from_chars, and against Assimp's import when it is installed; the binary
// reader against a plain read of the file; and the memory a loaded mesh holds.
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <charconv>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "IhmEnregistreur.h"
#include "MaillagesGeneres.h"
#include "Ratio.h"
#include "mesh/LireSTL.h"

#ifdef TARVEL_AVEC_ASSIMP
#include <assimp/scene.h>

#include <assimp/Importer.hpp>
#endif

namespace tarvel {
namespace {

double TailleFichier(const std::string& chemin) {
    return static_cast<double>(std::filesystem::file_size(chemin));
}

// The numbers of a block of whole lines, summed so that none is skipped.
double NombresDesLignes(const char* p, const char* fin) {
    double somme = 0;
    while (p < fin) {
        auto* finLigne = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(fin - p)));
        if (!finLigne) finLigne = fin;
        while (p < finLigne) {
            if (!((*p >= '0' && *p <= '9') || *p == '-' || *p == '.')) {
                ++p;
                continue;
            }
            double v = 0;
            auto r = std::from_chars(p, finLigne, v);
            somme += v;
            p = r.ptr == p ? p + 1 : r.ptr;
        }
        p = finLigne + 1;
    }
    return somme;
}

// Read in the same blocks as the reader, a partial last line carried over.
double DecouperEtConvertir(const std::string& chemin) {
    int fd = ::open(chemin.c_str(), O_RDONLY);
    std::vector<char> tampon(1 << 20);
    std::size_t restants = 0;
    double somme = 0;
    for (;;) {
        ssize_t lus = ::read(fd, tampon.data() + restants, tampon.size() - restants);
        if (lus <= 0) break;
        const char* debut = tampon.data();
        const char* fin = debut + restants + static_cast<std::size_t>(lus);
        const char* finLignes = fin;
        while (finLignes > debut && finLignes[-1] != '\n') --finLignes;
        somme += NombresDesLignes(debut, finLignes);
        restants = static_cast<std::size_t>(fin - finLignes);
        std::memmove(tampon.data(), finLignes, restants);
    }
    somme += NombresDesLignes(tampon.data(), tampon.data() + restants);
    ::close(fd);
    return somme;
}

int32_t Lire(const std::string& chemin) {
    IhmEnregistreur ihm;
    Maillage m;
    LireSTL(chemin, m, -1, ihm);
    return m.NbFacettes;
}

void LireSTLTexteContreFromChars(benchmark::State& state) {
    const std::string& chemin = MaillagesGeneres::Instance().Texte();
    double somme = 0;
    MesurerContreReference(
        state, "vs_fromchars", [&] { benchmark::DoNotOptimize(Lire(chemin)); },
        [&] { somme += DecouperEtConvertir(chemin); });
    benchmark::DoNotOptimize(somme);
    state.SetBytesProcessed(static_cast<int64_t>(TailleFichier(chemin) * static_cast<double>(state.iterations())));
}
BENCHMARK(LireSTLTexteContreFromChars)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

#ifdef TARVEL_AVEC_ASSIMP
void LireSTLTexteContreAssimp(benchmark::State& state) {
    const std::string& chemin = MaillagesGeneres::Instance().Texte();
    MesurerContreReference(
        state, "vs_assimp", [&] { benchmark::DoNotOptimize(Lire(chemin)); },
        [&] {
            Assimp::Importer importeur;
            const aiScene* scene = importeur.ReadFile(chemin, 0);
            if (!scene || scene->mNumMeshes == 0) state.SkipWithError("Assimp n'a pas lu le fichier");
            benchmark::DoNotOptimize(scene);
        });
    state.SetBytesProcessed(static_cast<int64_t>(TailleFichier(chemin) * static_cast<double>(state.iterations())));
}
BENCHMARK(LireSTLTexteContreAssimp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
#endif

// The whole file into a buffer of its size, as a program reading it at once
// would; and the file through one reused 1 MiB buffer, the bare cost of its bytes.
std::size_t LectureEntiere(const std::string& chemin) {
    int fd = ::open(chemin.c_str(), O_RDONLY);
    std::string octets(static_cast<std::size_t>(TailleFichier(chemin)), '\0');
    std::size_t total = 0;
    for (ssize_t lus; (lus = ::read(fd, octets.data() + total, octets.size() - total)) > 0;) {
        total += static_cast<std::size_t>(lus);
    }
    ::close(fd);
    return total;
}

std::size_t LectureParBlocs(const std::string& chemin) {
    int fd = ::open(chemin.c_str(), O_RDONLY);
    static std::vector<char> tampon(1 << 20);
    std::size_t total = 0;
    for (ssize_t lus; (lus = ::read(fd, tampon.data(), tampon.size())) > 0;) total += static_cast<std::size_t>(lus);
    ::close(fd);
    return total;
}

void LireSTLBinaire(benchmark::State& state, const std::string& nom, std::size_t (*lecture)(const std::string&)) {
    const std::string& chemin = MaillagesGeneres::Instance().Binaire();
    MesurerContreReference(
        state, nom, [&] { benchmark::DoNotOptimize(Lire(chemin)); },
        [&] { benchmark::DoNotOptimize(lecture(chemin)); });
    state.SetBytesProcessed(static_cast<int64_t>(TailleFichier(chemin) * static_cast<double>(state.iterations())));
}
BENCHMARK_CAPTURE(LireSTLBinaire, contre_lecture_entiere, "vs_lecture_entiere", LectureEntiere)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(LireSTLBinaire, contre_lecture_par_blocs, "vs_lecture_par_blocs", LectureParBlocs)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// Resident memory in kB from /proc/self/status ("VmRSS", "VmHWM").
double Memoire(const std::string& cle) {
    std::ifstream status("/proc/self/status");
    std::string ligne;
    while (std::getline(status, ligne)) {
        if (ligne.rfind(cle + ":", 0) == 0) return std::stod(ligne.substr(cle.size() + 1));
    }
    return 0;
}

// The peak of resident memory while a mesh is read, against what its vertices
// and normals take as doubles.
void MemoireDUnMaillage(benchmark::State& state, bool binaire) {
    const MaillagesGeneres& fichiers = MaillagesGeneres::Instance();
    const std::string& chemin = binaire ? fichiers.Binaire() : fichiers.Texte();
    IhmEnregistreur ihm;
    // Large blocks always mapped afresh, and the heap given back first: the
    // allocator must neither reuse memory that an earlier benchmark left
    // resident nor give it back during the read, or the peak would miss it.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    malloc_trim(0);
    for (auto _ : state) {
        std::ofstream("/proc/self/clear_refs") << "5";  // resets the peak to the current size
        double avant = Memoire("VmRSS");
        Maillage m;
        LireSTL(chemin, m, -1, ihm);
        double pic = (Memoire("VmHWM") - avant) * 1024;
        double doubles = static_cast<double>(m.Vertex.size() + m.Normales.size()) * sizeof(Vecteur);
        double reserve = static_cast<double>(m.Vertex.capacity() + m.Normales.capacity()) * sizeof(Vecteur);
        state.counters["pic_Mo"] = pic / 1e6;
        state.counters["ratio_pic_vs_doubles"] = pic / doubles;
        state.counters["ratio_reserve_vs_doubles"] = reserve / doubles;
    }
}
BENCHMARK_CAPTURE(MemoireDUnMaillage, texte, false)->Iterations(1);
BENCHMARK_CAPTURE(MemoireDUnMaillage, binaire, true)->Iterations(1);

}  // namespace
}  // namespace tarvel
