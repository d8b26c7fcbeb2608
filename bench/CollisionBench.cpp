// Checking whole poses of the largest sample robot with its workpiece against
// FCL with its hierarchies built beforehand, on the sample workpiece and on a
// generated million-facet one; the distances of its pairs against FCL's; and
// building the hierarchies against reading the same meshes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>
#include <string>

#include "CompteurAllocations.h"
#include "GenerateurSTL.h"
#include "MaillagesGeneres.h"
#include "Ratio.h"
#include "collision/ScenesExemples.h"
#include "collision/Distance.h"

namespace tarvel {
namespace {

// The sample robot with the most facets.
const char* kRobot = "Palettiseur.dat";
// Poses drawn per scene; each timed pass runs through all of them.
constexpr int kPoses = 64;

// For pose i, placements[i] holds one frame per scene object and transformees[i] the same frames
// in FCL's form, index for index with scene.objets and scene.fcl.
struct Poses {
    std::vector<std::vector<Repere>> placements;
    std::vector<std::vector<fcl::Transform3d>> transformees;
};

// Seed 7, so every benchmark drawing from the same scene gets the same poses; the FCL transforms
// are converted here, so that neither timed side pays for the conversion.
Poses TirerPoses(essai::SceneExemple& scene) {
    std::mt19937 gen(7);
    Poses p;
    PlacementsRobot travail;
    for (int i = 0; i < kPoses; ++i) {
        scene.PoseAuHasard(gen);
        std::vector<Repere> placements;
        PlacerObjets(scene.robot, scene.piece, false, travail, placements);
        std::vector<fcl::Transform3d> t;
        for (const Repere& r : placements) t.push_back(essai::TransformeeFcl(r));
        p.placements.push_back(std::move(placements));
        p.transformees.push_back(std::move(t));
    }
    return p;
}

// Our side checks every pair of every pose with no early stop, counting pairs in contact; FCL's
// side moves each object and then collides each pair. The contact buffer is sized once to the pair
// count and reused across poses.
void PoseEntiereContreFcl(benchmark::State& state, essai::SceneExemple& scene, const std::string& nom = "vs_fcl") {
    const Poses poses = TirerPoses(scene);
    std::vector<ContactPaire> contacts(scene.paires.size());
    std::size_t nous = 0, fcl = 0;
    std::uint64_t allocations = 0, requetes = 0;
    MesurerContreReference(
        state, nom,
        [&] {
            // Allocations are counted around our side only, so requetes counts poses checked and
            // the counter reads as allocations per whole pose.
            const std::uint64_t avant = NombreAllocations();
            for (const auto& placements : poses.placements) {
                nous += ControlerPaires(scene.objets, placements, scene.paires, ModeControle::ToutesLesPaires, contacts);
            }
            allocations += NombreAllocations() - avant;
            requetes += poses.placements.size();
        },
        [&] {
            for (const auto& t : poses.transformees) {
                for (std::size_t i = 0; i < scene.fcl.size(); ++i) {
                    // Objects without a mesh have no FCL object and are skipped.
                    if (scene.fcl[i]) scene.fcl[i]->setTransform(t[i]);
                }
                for (const PaireObjets& p : scene.paires) fcl += scene.CollisionFcl(p);
            }
        });
    state.counters["allocations_par_requete"] = static_cast<double>(allocations) / static_cast<double>(requetes);
    state.counters["paires_en_contact_par_pose"] = static_cast<double>(nous) / static_cast<double>(requetes);
    state.counters["paires_en_contact_fcl"] = static_cast<double>(fcl) / static_cast<double>(requetes);
    state.counters["paires"] = static_cast<double>(scene.paires.size());
}

void PoseExemple(benchmark::State& state) {
    essai::SceneExemple scene(kRobot, "Cylindre_D30x60.stl", true);
    PoseEntiereContreFcl(state, scene);
}
BENCHMARK(PoseExemple)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same against FCL over OBB hierarchies, its quickest for a yes or no.
void PoseExempleObb(benchmark::State& state) {
    // Built without FCL objects, which are added here over OBB hierarchies, one per object in
    // order, with null for empty meshes, so index i still matches each pose's transforms.
    essai::SceneExemple scene(kRobot, "Cylindre_D30x60.stl", false);
    for (const ObjetCollision& o : scene.objets) {
        scene.fcl.push_back(o.maillage->NbVertex > 0
                                ? std::make_shared<fcl::CollisionObjectd>(essai::ModeleFcl<fcl::OBBd>(*o.maillage))
                                : nullptr);
    }
    PoseEntiereContreFcl(state, scene, "vs_fcl_obb");
}
BENCHMARK(PoseExempleObb)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A million small facets scattered through a cube of about 940 units: the
// workpiece reaches into the robot, so both sides go deep into its tree.
void PoseMillionDeFacettes(benchmark::State& state) {
    essai::SceneExemple scene(kRobot, "Cylindre_D30x60.stl", false);
    Maillage m;
    for (uint64_t i = 0; i < 1000000; ++i) {
        // Facet i of the generator with seed 1: its first three numbers are the normal, then three
        // vertices of three numbers each, at offsets 3, 6 and 9.
        const generateur::Facette f = generateur::FacetteNumero(1, i);
        for (int s = 0; s < 3; ++s) {
            const auto k = static_cast<std::size_t>(3 + 3 * s);
            // Each new vertex goes in front of the array's last element, which stays last.
            m.Vertex.insert(m.Vertex.end() - 1, Vecteur{f[k], f[k + 1], f[k + 2]});
        }
        m.Normales.insert(m.Normales.end() - 1, Vecteur{f[0], f[1], f[2]});
    }
    // Set by hand to three vertices per facet, as the loop above added them.
    m.NbVertex = 3000000;
    m.NbFacettes = 1000000;
    scene.piece.maillage = Partager(std::move(m));
    // The last collision object is pointed at the new mesh and its hierarchy rebuilt before the
    // FCL models below are made from the objects, so both sides see the million facets.
    scene.objets.back().maillage = scene.piece.maillage.get();
    scene.hierarchiePiece = ConstruireHierarchie(*scene.piece.maillage);
    for (const ObjetCollision& o : scene.objets) {
        scene.fcl.push_back(o.maillage->NbVertex > 0
                                ? std::make_shared<fcl::CollisionObjectd>(essai::ModeleFcl(*o.maillage))
                                : nullptr);
    }
    PoseEntiereContreFcl(state, scene);
}
BENCHMARK(PoseMillionDeFacettes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The distance of each checked pair at each pose, against FCL's distance
// over its RSS hierarchies (the volume its distance query is built for). With
// a ceiling, ours answers only what a caller that stops below it needs.
void DistanceContreFcl(benchmark::State& state, double plafond, const std::string& nom) {
    essai::SceneExemple scene(kRobot, "Cylindre_D30x60.stl", false);
    const Poses poses = TirerPoses(scene);
    std::vector<std::shared_ptr<fcl::CollisionObjectd>> rss;
    for (const ObjetCollision& o : scene.objets) {
        rss.push_back(o.maillage->NbVertex > 0
                          ? std::make_shared<fcl::CollisionObjectd>(essai::ModeleFcl<fcl::RSSd>(*o.maillage))
                          : nullptr);
    }
    double nous = 0, fcl = 0, ecart = 0;
    std::uint64_t allocations = 0, requetes = 0;
    MesurerContreReference(
        state, nom,
        [&] {
            const std::uint64_t avant = NombreAllocations();
            // Reset each pass, so that nous holds one pass's sum over every pose and pair, the
            // same span as fcl.
            nous = 0;
            for (const auto& placements : poses.placements) {
                for (const PaireObjets& p : scene.paires) {
                    const auto a = std::size_t(p.a), b = std::size_t(p.b);
                    nous += DistanceObjets(scene.objets[a], placements[a], scene.objets[b], placements[b], plafond);
                }
            }
            allocations += NombreAllocations() - avant;
            // Counted per pair and pose, so the allocation counter reads per distance query rather
            // than per pose.
            requetes += poses.placements.size() * scene.paires.size();
        },
        [&] {
            fcl = 0;
            for (const auto& t : poses.transformees) {
                for (std::size_t i = 0; i < rss.size(); ++i) {
                    if (rss[i]) rss[i]->setTransform(t[i]);
                }
                for (const PaireObjets& p : scene.paires) {
                    // A fresh request and result for each pair, so that no minimum carries over
                    // from the previous pair.
                    fcl::DistanceRequestd requete;
                    fcl::DistanceResultd resultat;
                    fcl::distance(rss[std::size_t(p.a)].get(), rss[std::size_t(p.b)].get(), requete, resultat);
                    fcl += resultat.min_distance;
                }
            }
            // Only the uncapped run compares sums: with a ceiling, our side answers only what a
            // caller stopping below it needs, so its distances need not match FCL's.
            if (plafond == HUGE_VAL) ecart = std::max(ecart, std::fabs(nous - fcl));
        });
    state.counters["allocations_par_requete"] = static_cast<double>(allocations) / static_cast<double>(requetes);
    if (plafond == HUGE_VAL) state.counters["ecart_des_sommes"] = ecart;
    state.counters["paires"] = static_cast<double>(scene.paires.size());
}
BENCHMARK_CAPTURE(DistanceContreFcl, exacte, HUGE_VAL, "vs_fcl_distance")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// The same query with a ceiling of 10, for the cost of distances that may stop below it.
BENCHMARK_CAPTURE(DistanceContreFcl, plafond_10, 10.0, "vs_fcl_distance_plafond_10")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Building every hierarchy of the robot against reading its meshes.
void ConstructionContreLecture(benchmark::State& state) {
    essai::SceneExemple scene(kRobot, "Cylindre_D30x60.stl", false);
    const std::string dossier = std::string(TARVEL_DONNEES) + "/Robot_def/";
    essai::SortieMuette muet;
    std::size_t noeuds = 0, memoire = 0, memoireMaillages = 0;
    for (const Element& e : scene.robot.Elements) {
        // Capacity rather than size, so the ratio compares the memory each side actually holds.
        memoireMaillages += (e.maillage->Vertex.capacity() + e.maillage->Normales.capacity()) * sizeof(Vecteur);
    }
    MesurerContreReference(
        state, "vs_lecture",
        [&] {
            // The last pass's memory is kept for the counter; noeuds only accumulates, so that the
            // building work is not optimised away.
            std::vector<Hierarchie> h = ConstruireHierarchies(scene.robot);
            memoire = 0;
            for (const Hierarchie& x : h) memoire += MemoireHierarchie(x);
            noeuds += h.size();
        },
        [&] {
            for (const Element& e : scene.robot.Elements) {
                Maillage m;
                // The reading side rereads each element's STL from the robot definition folder,
                // with its output muted.
                LireSTL(dossier + e.Fichier, m, 0, muet);
                benchmark::DoNotOptimize(m.NbVertex);
            }
        });
    benchmark::DoNotOptimize(noeuds);
    state.counters["memoire_sur_maillages"] = static_cast<double>(memoire) / static_cast<double>(memoireMaillages);
}
BENCHMARK(ConstructionContreLecture)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same for the million facets of the ASCII file of the mesh benchmarks.
void ConstructionMillionContreLecture(benchmark::State& state) {
    essai::SortieMuette muet;
    Maillage m;
    // Read once before timing: the subject builds the hierarchy from this mesh, while the
    // reference rereads the whole file each pass.
    LireSTL(MaillagesGeneres::Instance().Texte(), m, 0, muet);
    std::size_t memoire = 0;
    MesurerContreReference(
        state, "vs_lecture", [&] { memoire = MemoireHierarchie(ConstruireHierarchie(m)); },
        [&] {
            Maillage lu;
            LireSTL(MaillagesGeneres::Instance().Texte(), lu, 0, muet);
            benchmark::DoNotOptimize(lu.NbVertex);
        });
    // Hierarchy bytes over the bytes the mesh's vertex and normal arrays reserve; 0.5 would mean
    // the hierarchy takes half as much as the mesh.
    state.counters["memoire_sur_maillage"] =
        static_cast<double>(memoire) / static_cast<double>((m.Vertex.capacity() + m.Normales.capacity()) * sizeof(Vecteur));
}
BENCHMARK(ConstructionMillionContreLecture)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace tarvel

BENCHMARK_MAIN();
