// What a check of a program costs in memory when the workpiece has a million
// facets and the collision control is on: the bytes the check allocates and
// how far the resident set grows above where it stood (Linux: the peak is
// reset through /proc/self/clear_refs before the check). The check runs on a
// copy of the state; the meshes and the collision trees read at loading are
// shared by the copy, not copied.
#include <benchmark/benchmark.h>
#include <fstream>
#include <string>

#include "CompteurAllocations.h"
#include "IhmEnregistreur.h"
#include "MaillagesGeneres.h"
#include "SourceLignes.h"
#include "base/Conventions.h"
#include "kinematics/Chaine.h"
#include "session/Collisions.h"
#include "session/LectureRobot.h"
#include "session/program/FichierProgramme.h"
#include "session/program/Verification.h"
#include "session/workpiece/Piece.h"

namespace {

using namespace tarvel;

// A line "VmRSS:   1234 kB" of /proc/self/status, in MB; 0 where there is none.
double MegaOctets(const std::string& cle) {
    std::ifstream statut("/proc/self/status");
    for (std::string ligne; std::getline(statut, ligne);) {
        if (ligne.rfind(cle, 0) == 0) return LireNombre(ligne.substr(cle.size())) / 1024;
    }
    return 0;
}

void VerificationPieceMillion(benchmark::State& state) {
    Etat etat;
    etat.DossierProgramme = TARVEL_DONNEES;
    etat.FichierRobot = etat.DossierRobots() + "Bras6.dat";
    IhmEnregistreur ihm;
    if (!LireFichierRobot(etat.FichierRobot, etat.robot, etat, ihm)) {
        state.SkipWithError("Bras6.dat refused");
        return;
    }
    etat.RobotCharge = true;
    etat.repereOutil = CalculRepereOutil(etat.robot);
    ActiverCollisions(etat, ihm, true);
    NouvellePiece(etat, MaillagesGeneres::Instance().Binaire(), ihm);
    std::string erreur;
    const std::optional<std::string> texte =
        LireProgramme(std::string(TARVEL_DONNEES) + "/Programmes/Bras6_demo.v+", erreur);
    if (!texte) {
        state.SkipWithError(erreur.c_str());
        return;
    }
    SourceLignes source(DecouperLignes(*texte));
    for (auto _ : state) {
        std::ofstream("/proc/self/clear_refs") << "5";
        const double avant = MegaOctets("VmRSS:");
        const std::uint64_t octets = OctetsAlloues();
        BilanVerification bilan = VerifierProgramme(etat, {}, source);
        benchmark::DoNotOptimize(bilan);
        state.counters["Mo_alloues"] = static_cast<double>(OctetsAlloues() - octets) / (1024 * 1024);
        state.counters["Mo_pic_resident"] = MegaOctets("VmHWM:") - avant;
        state.counters["ligne_en_echec"] = bilan.ligneEnEchec + 1;
        state.counters["fins_de_ligne"] = static_cast<double>(bilan.trajectoire.fins.Points().size());
    }
    state.counters["Mo_resident_etat"] = MegaOctets("VmRSS:");
}

BENCHMARK(VerificationPieceMillion)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
