// A whole sample program checked for collisions along every step, against
// the check of each step's end alone, and against what a planner does to be
// safe with FCL: its discrete check at poses close enough that no point of the
// robot moves more than 1 mm from one to the next.
#include <benchmark/benchmark.h>
#include <cmath>
#include <fstream>
#include <sstream>

#include "CompteurAllocations.h"
#include "IhmEnregistreur.h"
#include "Ratio.h"
#include "SourceLignes.h"
#include "collision/ScenesExemples.h"
#include "kinematics/BornesMouvement.h"
#include "kinematics/ValeursDependantes.h"
#include "motion/ExactitudeContinue.h"
#include "session/Collisions.h"
#include "session/program/Execution.h"
#include "session/program/FichierProgramme.h"

namespace tarvel {
namespace {

const char* kRobot = "Palettiseur.dat";
const char* kProgramme = "/Programmes/Palettiseur_demo.v+";

// Every pose the run draws: the values of all elements at each step's end.
class Releve : public IhmEnregistreur {
public:
    explicit Releve(const Etat& etat) : etat_(etat) {}
    void Redessiner() override {
        std::vector<double> v;
        for (const Element& e : etat_.robot.Elements) v.push_back(e.Valeur);
        poses.push_back(std::move(v));
    }
    std::vector<std::vector<double>> poses;

private:
    const Etat& etat_;
};

// The poses of the sample program's run, the control off.
std::vector<std::vector<double>> PosesProgramme(const Etat& scene) {
    Etat etat = scene;
    etat.collisions.actif = etat.collisions.pret = false;
    std::ifstream f(std::string(TARVEL_DONNEES) + kProgramme, std::ios::binary);
    std::stringstream texte;
    texte << f.rdbuf();
    Releve releve(etat);
    releve.poses.push_back({});
    for (const Element& e : etat.robot.Elements) releve.poses.back().push_back(e.Valeur);
    // A PAUSE would wait for the user: the moves alone.
    std::vector<std::string> lignes = DecouperLignes(texte.str());
    std::erase_if(lignes, [](const std::string& l) { return l.find("PAUSE") != std::string::npos; });
    SourceLignes source(std::move(lignes));
    ExecuterProgramme(etat, releve, source);
    return releve.poses;
}

void Poser(Etat& etat, const std::vector<double>& valeurs) {
    for (std::size_t i = 0; i < valeurs.size(); ++i) etat.robot.Elements[i].Valeur = valeurs[i];
}

struct Programme {
    IhmEnregistreur ihm;
    Etat etat = essai::SceneControle(kRobot, ihm, "Cylindre_D30x60.stl");
    std::vector<std::vector<double>> poses = PosesProgramme(etat);
};

Programme& LeProgramme() {
    static Programme p;
    return p;
}

// The step's end alone, as the control checked before: the yes/no query of
// every pair at each pose.
std::size_t FinsDePas(Etat& etat, const std::vector<std::vector<double>>& poses) {
    EtatCollisions& c = etat.collisions;
    const std::vector<ObjetCollision> objets =
        ObjetsCollision(etat.robot, *c.hierarchies, etat.Piece, *c.hierarchiePiece);
    std::vector<ContactPaire> trouves(c.paires.size());
    std::size_t contacts = 0;
    for (const auto& pose : poses) {
        Poser(etat, pose);
        PlacerObjets(etat.robot, etat.Piece, etat.PieceSaisie, c.travail, c.placements);
        contacts += ControlerPaires(objets, c.placements, c.paires, ModeControle::PremierePaire, trouves);
    }
    return contacts;
}

void ContinuContreFinDePas(benchmark::State& state) {
    Programme& p = LeProgramme();
    Etat etat = p.etat;
    essai::SortieMuette muet;
    std::size_t arrets = 0, contacts = 0;
    std::uint64_t allocations = 0, pas = 0;
    // Subject and baseline swapped, so that the ratio reads as the cost of the
    // continuous check over the end-of-step one.
    MesurerContreReference(
        state, "continu_vs_fin_de_pas", [&] { contacts += FinsDePas(etat, p.poses); },
        [&] {
            Poser(etat, p.poses.front());
            DebutMouvement(etat);
            const std::uint64_t avant = NombreAllocations();
            for (std::size_t k = 1; k < p.poses.size(); ++k) {
                Poser(etat, p.poses[k]);
                arrets += CollisionAuPas(etat, static_cast<int>(k), muet) ? 1 : 0;
            }
            allocations += NombreAllocations() - avant;
            pas += p.poses.size() - 1;
        });
    state.counters["pas"] = static_cast<double>(p.poses.size() - 1);
    state.counters["allocations_par_pas"] = static_cast<double>(allocations) / static_cast<double>(pas);
    state.counters["arrets"] = static_cast<double>(arrets);
    state.counters["contacts_fin_de_pas"] = static_cast<double>(contacts);
}
BENCHMARK(ContinuContreFinDePas)->UseManualTime()->Unit(benchmark::kMillisecond);

// FCL at poses no more than 1 mm of travel apart for any point: each step cut
// by the motion bound of its fastest element.
void ContinuContreFclDense(benchmark::State& state) {
    Programme& p = LeProgramme();
    Etat etat = p.etat;
    EtatCollisions& c = etat.collisions;
    essai::SortieMuette muet;
    std::vector<std::shared_ptr<fcl::CollisionObjectd>> fcl;
    std::vector<ObjetCollision> objets = ObjetsCollision(etat.robot, *c.hierarchies, etat.Piece, *c.hierarchiePiece);
    for (const ObjetCollision& o : objets) {
        fcl.push_back(o.maillage->NbVertex > 0 ? std::make_shared<fcl::CollisionObjectd>(essai::ModeleFcl(*o.maillage))
                                               : nullptr);
    }
    // The cut of each step, worked out beforehand: the planner's own cost is not timed.
    BornesMouvement bornes;
    PreparerBornes(etat.robot, bornes);
    std::vector<int> coupes;
    std::size_t souspas = 0;
    for (std::size_t k = 1; k < p.poses.size(); ++k) {
        BornerMouvement(etat.robot, p.poses[k - 1], p.poses[k], bornes);
        double v = 0;
        for (double x : bornes.parElement) v = std::max(v, x);
        coupes.push_back(std::max(1, static_cast<int>(std::ceil(v / 1.0))));
        souspas += static_cast<std::size_t>(coupes.back());
    }
    std::vector<double> pose(p.poses.front().size());
    std::size_t arrets = 0, contactsFcl = 0;
    MesurerContreReference(
        state, "vs_fcl_dense",
        [&] {
            Poser(etat, p.poses.front());
            DebutMouvement(etat);
            for (std::size_t k = 1; k < p.poses.size(); ++k) {
                Poser(etat, p.poses[k]);
                arrets += CollisionAuPas(etat, static_cast<int>(k), muet) ? 1 : 0;
            }
        },
        [&] {
            for (std::size_t k = 1; k < p.poses.size(); ++k) {
                const int n = coupes[k - 1];
                for (int j = 1; j <= n; ++j) {
                    const double t = static_cast<double>(j) / n;
                    for (std::size_t i = 0; i < pose.size(); ++i) {
                        pose[i] = p.poses[k - 1][i] + t * (p.poses[k][i] - p.poses[k - 1][i]);
                    }
                    PlacerObjets(etat.robot, pose, etat.Piece, etat.PieceSaisie, c.travail, c.placements);
                    for (std::size_t i = 0; i < fcl.size(); ++i) {
                        if (fcl[i]) fcl[i]->setTransform(essai::TransformeeFcl(c.placements[i]));
                    }
                    for (const PaireObjets& q : c.paires) {
                        fcl::CollisionRequestd requete;
                        fcl::CollisionResultd resultat;
                        fcl::collide(fcl[std::size_t(q.a)].get(), fcl[std::size_t(q.b)].get(), requete, resultat);
                        contactsFcl += resultat.isCollision() ? 1 : 0;
                    }
                }
            }
        });
    state.counters["pas"] = static_cast<double>(p.poses.size() - 1);
    state.counters["poses_fcl"] = static_cast<double>(souspas);
    state.counters["arrets"] = static_cast<double>(arrets);
    state.counters["contacts_fcl"] = static_cast<double>(contactsFcl);
}
BENCHMARK(ContinuContreFclDense)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvel
BENCHMARK_MAIN();
