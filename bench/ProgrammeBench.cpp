// A 10,000-line program of joint and Cartesian moves run on the six-axis
// sample robot without a view, against what the run cannot do without: the
// same solves and the same tool-frame computations, one per frame a move
// would draw, replayed alone. The ratio is the share of the run spent in the
// solver and the chain; the rest is the runner's own work (parsing, the
// moves' bookkeeping, the texts of the jog boxes).
#include <benchmark/benchmark.h>

#include "IhmEnregistreur.h"
#include "ProgrammeLong.h"
#include "Ratio.h"
#include "kinematics/Chaine.h"
#include "kinematics/ProfilMouvement.h"
#include "session/Chronologie.h"
#include "session/LectureRobot.h"
#include "session/program/Execution.h"
#include "session/program/FichierProgramme.h"
#include "session/program/LigneProgramme.h"
#include "session/program/Verification.h"

namespace {

using namespace tarvel;

constexpr int kLignes = 10000;

// What one line asks of the solver and the chain.
struct Appels {
    bool resoudre = false;
    Vecteur p;
    double A = 0, B = 0, C = 0;
    int images = 0;
    ValeursAxes cible{};  // where the frames are computed: angles of zero would flatter the chain
};

class SourceLignes : public SourceProgramme {
public:
    SourceLignes(const std::vector<std::string>& lignes, const IhmEnregistreur& ihm) : lignes_(lignes), ihm_(ihm) {}
    std::optional<std::string> Ligne(int numero) override {
        if (static_cast<std::size_t>(numero) >= lignes_.size()) return std::nullopt;
        return lignes_[static_cast<std::size_t>(numero)];
    }
    void Peindre(int, int32_t) override { imagesAvant_ = ihm_.images; }
    void LigneExecutee(const CompteRenduLigne& compte, const Etat& etat) override {
        Appels a;
        a.images = ihm_.images - imagesAvant_;
        a.cible = etat.PositionCible;
        a.resoudre = compte.code == MOVEA || compte.code == MOVESA;
        ArgumentsLigne arg{};
        DecoderLigne(compte.texte, arg);
        a.p = {arg[1], arg[2], arg[3]};
        a.A = arg[4], a.B = arg[5], a.C = arg[6];
        appels.push_back(a);
    }
    std::vector<Appels> appels;

private:
    const std::vector<std::string>& lignes_;
    const IhmEnregistreur& ihm_;
    int imagesAvant_ = 0;
};

Etat EtatBras6() {
    Etat etat;
    etat.DossierProgramme = TARVEL_DONNEES;
    etat.FichierRobot = etat.DossierRobots() + "Bras6.dat";
    IhmEnregistreur ihm;
    LireFichierRobot(etat.FichierRobot, etat.robot, etat, ihm);
    etat.RobotCharge = true;
    return etat;
}

// The long program run once, what each line asked noted; `source` runs it again.
struct ProgrammeReleve {
    explicit ProgrammeReleve(benchmark::State& state)
        : depart(EtatBras6()),
          lignes(DecouperLignes(essai::ProgrammeLong(depart.robot, kLignes))),
          releve(lignes, ihm),
          source(lignes, ihm),
          etat(depart) {
        if (ExecuterProgramme(etat, ihm, releve) != FinExecution::FinDuTexte) state.SkipWithError("the run stopped");
    }
    const Etat depart;
    const std::vector<std::string> lignes;
    IhmEnregistreur ihm;
    SourceLignes releve, source;
    Etat etat;
};

void Programme10000(benchmark::State& state) {
    ProgrammeReleve p(state);
    const Etat& depart = p.depart;
    Etat& etat = p.etat;
    IhmEnregistreur& ihm = p.ihm;
    SourceLignes &releve = p.releve, &source = p.source;
    double tempsSujet = 0;
    MesurerContreReference(
        state, "vs_solveur_et_chaine",
        [&] {
            etat = depart;
            const auto t0 = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(ExecuterProgramme(etat, ihm, source));
            tempsSujet += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        },
        [&] {
            Robot robot = depart.robot;
            ValeursAxes v{};
            for (const Appels& a : releve.appels) {
                Vecteur p = a.p;
                if (a.resoudre) ResoudreDestination(robot, p, {a.A, a.B, a.C}, {}, v);
                essai::Placer(robot, a.cible);
                for (int i = 0; i < a.images; ++i) benchmark::DoNotOptimize(CalculRepereOutil(robot));
            }
        });
    state.counters["lignes_par_seconde"] = kLignes * static_cast<double>(state.iterations()) / tempsSujet;
    state.counters["part_hors_solveur_chaine"] = 1 - state.counters["ratio_vs_solveur_et_chaine"];
}

// What timing adds to the run: each move's profile and the time of each of
// its frames, replayed alone on the moves the run played, against the whole
// run. The share must stay under 5 %.
void Chronometrage10000(benchmark::State& state) {
    ProgrammeReleve p(state);
    const Etat& depart = p.depart;
    Chronologie chrono;
    MesurerContreReference(
        state, "vs_execution",
        [&] {
            p.etat = depart;
            benchmark::DoNotOptimize(ExecuterProgramme(p.etat, p.ihm, p.source));
        },
        [&] {
            chrono.Commencer();
            ValeursAxes avant{};
            for (int k = 1; k <= depart.robot.NB_axe; ++k) avant[k] = depart.robot.Elt(k).Valeur;
            for (const Appels& a : p.releve.appels) {
                chrono.NoterDebut(ProfilArticulaire(depart.robot, avant, a.cible, chrono.pourcent), avant, a.cible, 1);
                for (int i = 1; i <= a.images; ++i) chrono.NoterFraction(static_cast<double>(i) / a.images);
                avant = a.cible;
            }
            benchmark::DoNotOptimize(chrono.instant);
        });
    state.counters["part_du_chronometrage"] = state.counters["ratio_vs_execution"];
}

// The same program checked without moving, against the run itself: the
// check plays the same moves on a copy of the state, so the ratio shows what
// copying the state and keeping the lines' reports cost on top of a run.
void Verification10000(benchmark::State& state) {
    const Etat depart = EtatBras6();
    const std::vector<std::string> lignes = DecouperLignes(essai::ProgrammeLong(depart.robot, kLignes));
    IhmEnregistreur ihm;
    SourceLignes source(lignes, ihm);
    if (VerifierProgramme(depart, {}, source).fin != FinExecution::FinDuTexte) state.SkipWithError("a line fails");
    double tempsVerification = 0;
    Etat etat = depart;
    MesurerContreReference(
        state, "vs_execution",
        [&] {
            const auto t0 = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(VerifierProgramme(depart, {}, source));
            tempsVerification += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        },
        [&] {
            etat = depart;
            benchmark::DoNotOptimize(ExecuterProgramme(etat, ihm, source));
        });
    state.counters["secondes_par_verification"] = tempsVerification / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(Verification10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Programme10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Chronometrage10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
