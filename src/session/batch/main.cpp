// tarvel-batch: runs a robot program file without a window, as the menu
// command "S&imulation Fichier" would, and prints what each line did.
#include <cstdio>
#include <filesystem>

#include "base/Fichiers.h"
#include "session/Collisions.h"
#include "session/batch/ChargerRobotBatch.h"
#include "session/batch/ExecutionConsole.h"
#include "session/batch/OptionsBatch.h"
#include "session/program/FichierProgramme.h"

namespace {

using namespace tarvel;

// A run that stopped early, one that stopped on a collision; then the exit
// codes of the BSD sysexits convention.
constexpr int kInterrompu = 2;
constexpr int kCollision = 3;
// 64, 66, 70 and 73 are the sysexits EX_USAGE, EX_NOINPUT, EX_SOFTWARE and EX_CANTCREAT.
constexpr int kUsage = 64;
constexpr int kIllisible = 66;
constexpr int kImprevu = 70;
constexpr int kNonEcrit = 73;

// Returns the code, so each failure path fits in one return statement.
int Erreur(int code, const std::string& texte) {
    std::fprintf(stderr, "tarvel-batch : %s\n", texte.c_str());
    return code;
}

std::string DossierExecutable(const char* argv0) {
    std::error_code erreur;
    // On Linux /proc/self/exe resolves to the running executable; where it does not exist, argv[0]
    // made absolute against the current directory is used instead.
    std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", erreur);
    if (erreur) exe = std::filesystem::absolute(argv0, erreur);
    return exe.parent_path().string();
}

int Executer(Etat& etat, ExecutionConsole& console, const LecteurProgramme& lecteur) {
    // The console serves both as the window and as the source of program lines.
    const FinExecution fin = ExecuterProgramme(etat, console, console);
    if (fin == FinExecution::Collision) {
        // A collision also gets its own line (line, step, pair) on stdout, ahead of the end
        // report.
        const std::string texte = "collision : ligne " + std::to_string(console.DerniereLigne()) + ", pas " +
                                  std::to_string(etat.collisions.pasCollision) + " : " +
                                  NomsPaire(etat, etat.collisions.paireCollision) + '\n';
        std::fputs(texte.c_str(), stdout);
    }
    console.EcrireFin(fin);
    // The checks run in order: a failed CSV gives 73 even after a good run, then a program-file
    // read error gives 66, and only then does the run's end decide between 0, 2 and 3.
    if (std::string erreur = console.TerminerCsv(); !erreur.empty()) return Erreur(kNonEcrit, erreur);
    if (!lecteur.Erreur().empty()) return Erreur(kIllisible, lecteur.Erreur());
    if (fin == FinExecution::FinDuTexte || fin == FinExecution::InstructionEnd) return 0;
    return Erreur(fin == FinExecution::Collision ? kCollision : kInterrompu,
                  TexteFin(fin) + " à la ligne " + std::to_string(console.DerniereLigne()));
}

int Lancer(int argc, char** argv) {
    std::string erreur;
    const std::optional<OptionsBatch> options = LireOptions(argc, argv, erreur);
    if (!options) return Erreur(kUsage, erreur + " (tarvel-batch --help)");
    if (options->aide) {
        std::fputs(kAideBatch, stdout);
        return 0;
    }
    std::optional<LecteurProgramme> lecteur = LecteurProgramme::Ouvrir(options->programme, erreur);
    if (!lecteur) return Erreur(kIllisible, erreur);
    // The CSV file is opened before the robot is loaded, so an unwritable path fails before any
    // work is done.
    std::optional<FichierAtomique> csv;
    if (!options->csv.empty()) {
        csv.emplace(options->csv);
        if (!csv->Erreur().empty()) return Erreur(kNonEcrit, csv->Erreur());
    }
    Etat etat;
    etat.DossierProgramme = options->dossier.empty() ? DossierExecutable(argv[0]) : options->dossier;
    etat.VitesseSimulation = static_cast<int16_t>(options->vitesse);
    ExecutionConsole console(
        etat, [&lecteur] { return lecteur->LigneSuivante(); }, options->configuration, csv ? &*csv : nullptr, stdout);
    console.EcrireTemps(options->temps);
    etat.collisions.actif = options->collisions;
    etat.collisions.marge = options->marge;
    etat.LigneDroite = options->ligneDroite;
    // The robot is loaded after the console exists, because loading reports through it; the CSV
    // header waits for the first row, so it still follows this robot's axes.
    if (!ChargerRobotBatch(etat, options->robot, options->cellule, console, erreur)) return Erreur(kIllisible, erreur);
    if (!options->piece.empty() && !ChargerPieceBatch(etat, options->piece, console, erreur)) {
        return Erreur(kIllisible, erreur);
    }
    return Executer(etat, console, *lecteur);
}

}  // namespace

// Whatever escapes the run (memory, the file system) ends in a message and a
// status; the CSV file is not left half written.
int main(int argc, char** argv) {
    try {
        // Any exception escaping the run becomes status 70, with its message when it derives from
        // std::exception.
        return Lancer(argc, argv);
    } catch (const std::exception& e) {
        return Erreur(kImprevu, std::string("erreur imprévue : ") + e.what());
    } catch (...) {
        return Erreur(kImprevu, "erreur imprévue");
    }
}
