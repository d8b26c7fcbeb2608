// A cell as a user's CAD gives it: 50 objects, 2,000,000 facets in all, in
// ASCII STL. Loading it as the set-up does (the file, every mesh, and the
// collision tree of each) against reading its mesh files alone.
#include <stdlib.h>

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

#include "GenerateurSTL.h"
#include "Ratio.h"
#include "cell/FichierCellule.h"
#include "collision/Hierarchie.h"

namespace tarvel {
namespace {

constexpr int kObjets = 50;
constexpr uint64_t kFacettesParObjet = 40000;

// The cell and its meshes, written once into a temporary folder that goes
// with the program.
class CelluleGeneree {
public:
    static const CelluleGeneree& Instance() {
        static const CelluleGeneree instance;
        return instance;
    }
    const std::string& Fichier() const { return fichier_; }
    std::string Maillage(int k) const { return (dossier_ / ("objet" + std::to_string(k) + ".stl")).string(); }

    ~CelluleGeneree() {
        std::error_code ignore;
        std::filesystem::remove_all(dossier_, ignore);
    }
    CelluleGeneree(const CelluleGeneree&) = delete;
    CelluleGeneree& operator=(const CelluleGeneree&) = delete;

private:
    CelluleGeneree() {
        std::string modele = (std::filesystem::temp_directory_path() / "tarvel-cellule-XXXXXX").string();
        dossier_ = ::mkdtemp(modele.data());
        Cellule cellule;
        for (int k = 0; k < kObjets; ++k) {
            generateur::EcrireTexte(Maillage(k), kFacettesParObjet, static_cast<uint64_t>(k) + 1,
                                    generateur::Format::Scientifique);
            ObjetCellule o;
            o.Nom = "Objet " + std::to_string(k + 1);
            o.Fichier = "objet" + std::to_string(k) + ".stl";
            o.X = 1500.0 * (k % 10);
            o.Y = 1500.0 * (k / 10);
            cellule.objets.push_back(o);
        }
        fichier_ = (dossier_ / "grande.cel").string();
        EcrireCellule(cellule, fichier_);
    }

    std::filesystem::path dossier_;
    std::string fichier_;
};

void ChargementCellule(benchmark::State& state) {
    const CelluleGeneree& g = CelluleGeneree::Instance();
    std::size_t facettes = 0, noeuds = 0;
    // Subject and baseline swapped, so that the ratio reads as the cost of
    // loading over that of reading.
    MesurerContreReference(
        state, "vs_lecture",
        [&] {
            for (int k = 0; k < kObjets; ++k) facettes += ChargerMaillage(g.Maillage(k), {}).maillage->NbVertex / 3;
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
