// The tool frame and the solver of each sample robot's kind, per call, with
// the heap allocations each call makes. The tool frame is set against the way
// a rendering library's matrix stack composes the same chain (a 4x4 product
// for every translation and every turn, zero turns included); a solve against
// the tool frame of the same robot, the cheapest thing a move does per step.
#include <array>
#include <benchmark/benchmark.h>
#include <cmath>
#include <string>
#include <vector>

#include "ComparaisonParAppel.h"
#include "CompteurAllocations.h"
#include "base/Conventions.h"
#include "base/Ini.h"
#include "kinematics/AllersRetours.h"

namespace {

using namespace tarvel;

// Each index pairs a drawn joint set in valeurs with the destination built from it in demandes;
// Preparer fills both to 256 entries in step.
struct Jeu {
    Robot robot;
    std::vector<ValeursAxes> valeurs;
    std::vector<essai::Demande> demandes;
};

// Only poses the solver answers.
Jeu Preparer(const std::string& fichier) {
    // A fixed seed, so that every run and both benchmarks of a robot draw the same 256 poses.
    Jeu jeu{essai::RobotExemple(fichier), {}, {}};
    std::mt19937 alea(20261213);
    while (jeu.valeurs.size() < 256) {
        ValeursAxes v = essai::Tirer(jeu.robot, alea), solution{};
        essai::Demande d = essai::DemandePour(jeu.robot, v);
        // The solve is tried on a copy placed at the drawn joints; jeu.robot itself is left as
        // loaded, and the timed loops place it before each call.
        Robot place = jeu.robot;
        essai::Placer(place, v);
        // Poses the solver refuses are dropped rather than kept, so the timed loops measure only
        // answered solves and the per-call counts divide by answered poses.
        if (!essai::Resoudre(place, d, solution)) continue;
        jeu.valeurs.push_back(v);
        jeu.demandes.push_back(d);
    }
    return jeu;
}

// Column-major 4x4 matrices; each call multiplies on the right.
class PileMatrices {
public:
    // The translation goes in the fourth column, entries 12 to 14 of the column-major array.
    void Translater(const Vecteur& t) { Multiplier({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, t.x, t.y, t.z, 1}); }

    // Rodrigues' rotation about the normalised axis, the angle taken in degrees, written column by
    // column to match Multiplier's layout.
    void Tourner(double degres, double x, double y, double z) {
        double n = std::sqrt(x * x + y * y + z * z);
        x /= n, y /= n, z /= n;
        double c = std::cos(degres * DegEnRad), s = std::sin(degres * DegEnRad), t = 1 - c;
        Multiplier({t * x * x + c, t * x * y + s * z, t * x * z - s * y, 0, t * x * y - s * z, t * y * y + c,
                    t * y * z + s * x, 0, t * x * z + s * y, t * y * z - s * x, t * z * z + c, 0, 0, 0, 0, 1});
    }

    // The point comes from the fourth column and the three axes from the first three, in the order
    // Repere takes them: point, Vx, Vy, Vz.
    Repere Lire() const {
        return {{m_[12], m_[13], m_[14]}, {m_[0], m_[1], m_[2]}, {m_[4], m_[5], m_[6]}, {m_[8], m_[9], m_[10]}};
    }

private:
    // Sets m_ to m_ times b; entry (row lig, column col) sits at col*4+lig, and the product goes
    // into r first because m_ is read until the last term.
    void Multiplier(const std::array<double, 16>& b) {
        std::array<double, 16> r{};
        for (int col = 0; col < 4; ++col)
            for (int lig = 0; lig < 4; ++lig)
                for (int k = 0; k < 4; ++k) r[col * 4 + lig] += m_[k * 4 + lig] * b[col * 4 + k];
        m_ = r;
    }

    // Starts as the identity, so an empty chain reads back as the world frame.
    std::array<double, 16> m_{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

// A rotary or computed axis costs three turns, about x, then y, then z, each by Valeur scaled by
// that Vecteur component; with Vecteur (0,0,1) the x and y turns are by zero degrees but are still
// multiplied in. A linear axis is its origin, then Valeur along Vecteur; other types add nothing.
Repere RepereParPile(const Robot& robot) {
    PileMatrices pile;
    for (int i = 0; i <= robot.Element_Principaux; ++i) {
        const Element& e = robot.Elt(i);
        const Vecteur& V = e.vecteur;
        switch (e.Type_axe) {
            case AxeFixe:
                pile.Translater(e.Origine);
                break;
            case AxeRotatif:
            case AxeCalcule:
                pile.Translater(e.Origine);
                pile.Tourner(V.x * e.Valeur, 1, 0, 0);
                pile.Tourner(V.y * e.Valeur, 0, 1, 0);
                pile.Tourner(V.z * e.Valeur, 0, 0, 1);
                break;
            case AxeLineaire:
            case AxeLineaireOutil:
                pile.Translater(e.Origine);
                pile.Translater({e.Valeur * V.x, e.Valeur * V.y, e.Valeur * V.z});
                break;
            default:
                break;
        }
    }
    return pile.Lire();
}

// Counts heap allocations over appels calls and averages them; for example, 512 allocations over
// 256 calls give 2.
template <typename Appel>
double AllocationsParAppel(std::size_t appels, Appel appel) {
    std::uint64_t avant = NombreAllocations();
    for (std::size_t i = 0; i < appels; ++i) appel(i);
    return static_cast<double>(NombreAllocations() - avant) / static_cast<double>(appels);
}

void RepereOutilContrePile(benchmark::State& state, const std::string& fichier) {
    Jeu jeu = Preparer(fichier);
    Robot& r = jeu.robot;
    // Placing is inside the call, as it is in the matrix-stack loop, so both sides pay the same
    // placing cost.
    auto outil = [&](std::size_t i) {
        essai::Placer(r, jeu.valeurs[i]);
        RepereOutil o = CalculRepereOutil(r);
        benchmark::DoNotOptimize(o);
    };
    ComparerParAppel(
        state, "vs_pile_matrices", static_cast<double>(jeu.valeurs.size()),
        [&] {
            for (std::size_t i = 0; i < jeu.valeurs.size(); ++i) outil(i);
        },
        [&] {
            for (const ValeursAxes& v : jeu.valeurs) {
                essai::Placer(r, v);
                Repere o = RepereParPile(r);
                benchmark::DoNotOptimize(o);
            }
        });
    // A separate untimed pass, so that counting allocations adds nothing to the measured times.
    state.counters["allocations_par_appel"] = AllocationsParAppel(jeu.valeurs.size(), outil);
}

void ModeleInverseContreRepereOutil(benchmark::State& state, const std::string& fichier) {
    Jeu jeu = Preparer(fichier);
    Robot& r = jeu.robot;
    ValeursAxes resultat{};
    // The robot is placed at the pose's own joints before each solve, as Preparer did when it
    // accepted the pose.
    auto resoudre = [&](std::size_t i) {
        essai::Placer(r, jeu.valeurs[i]);
        benchmark::DoNotOptimize(essai::Resoudre(r, jeu.demandes[i], resultat));
    };
    ComparerParAppel(
        state, "vs_repere_outil", static_cast<double>(jeu.valeurs.size()),
        [&] {
            for (std::size_t i = 0; i < jeu.valeurs.size(); ++i) resoudre(i);
        },
        [&] {
            for (const ValeursAxes& v : jeu.valeurs) {
                essai::Placer(r, v);
                RepereOutil o = CalculRepereOutil(r);
                benchmark::DoNotOptimize(o);
            }
        });
    state.counters["allocations_par_appel"] = AllocationsParAppel(jeu.valeurs.size(), resoudre);
}

}  // namespace

int main(int argc, char** argv) {
    // The robots come from the NB_robot count and each RobotN section's Fichier entry in the data
    // folder's Tarvel.ini.
    const std::string settings = std::string(TARVEL_DONNEES) + "/Tarvel.ini";
    int nombre = tarvel::VersInt16(tarvel::LireNombre(tarvel::LireProfil("TARVEL", "NB_robot", settings)));
    for (int n = 1; n <= nombre; ++n) {
        std::string fichier = tarvel::LireProfil("Robot" + std::to_string(n), "Fichier", settings);
        // The appended dot puts at least one '.' in the text searched, even for a file name
        // without an extension.
        std::string nom = tarvel::TexteAvant(fichier + ".", '.');
        // Two benchmarks per robot, registered before Initialize so that command-line filters can
        // select them; manual time because ComparerParAppel reports the times itself.
        benchmark::RegisterBenchmark(("RepereOutil/" + nom).c_str(), RepereOutilContrePile, fichier)->UseManualTime();
        benchmark::RegisterBenchmark(("ModeleInverse/" + nom).c_str(), ModeleInverseContreRepereOutil, fichier)
            ->UseManualTime();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
