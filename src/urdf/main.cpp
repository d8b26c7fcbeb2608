// tarvel-urdf: imports a robot described in URDF into Robot_def/ and
// Tarvel.ini's list, and says what it wrote and what it changed.
#include <cstdio>
#include <filesystem>

#include "urdf/ConversionUrdf.h"
#include "urdf/EcrireRobotImporte.h"
#include "urdf/OptionsUrdf.h"
#include "urdf/RefusImport.h"

namespace {

using namespace tarvel;

// These codes and 0 are the ones the help text lists.
constexpr int kRefus = 1;
constexpr int kUsage = 2;
constexpr int kImprevu = 3;

std::string DossierExecutable(const char* argv0) {
    std::error_code erreur;
    // On Linux, /proc/self/exe gives the executable itself. When that fails, argv[0] is made
    // absolute against the current folder, which gives the right folder only when the program was
    // started by a path.
    std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", erreur);
    if (erreur) exe = std::filesystem::absolute(argv0, erreur);
    return exe.parent_path().string();
}

void Rapport(const RobotImporte& importe, const BilanEcriture& bilan) {
    const Robot& r = importe.robot;
    // Elements are numbered from 0, so their count is DernierElement() + 1.
    std::printf("robot « %s » importé : %d axes, %d éléments%s\n", r.Nom.c_str(), r.NB_axe, r.DernierElement() + 1,
                r.Pince ? ", pince (éléments 7 et 8)" : "");
    for (const std::string& f : bilan.ecrits) std::printf("écrit : %s\n", f.c_str());
    // bilan.numero is the robot's number in the list both when it was added and when it was
    // already there.
    if (!bilan.ajoute)
        std::printf("déjà dans la liste de Tarvel.ini (robot %d)\n", bilan.numero);
    else
        std::printf("ajouté à la liste de Tarvel.ini (robot %d)\n", bilan.numero);
    for (const std::string& n : importe.notes) std::printf("note : %s\n", n.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    std::string erreur;
    const std::optional<OptionsUrdf> options = LireOptionsUrdf(argc, argv, erreur);
    if (!options) {
        // A usage error returns 2, and the message points to --help.
        std::fprintf(stderr, "tarvel-urdf : %s (tarvel-urdf --help)\n", erreur.c_str());
        return kUsage;
    }
    if (options->aide) {
        std::fputs(kAideUrdf, stdout);
        return 0;
    }
    try {
        // The conversion runs before the folder is chosen and before anything is written.
        const RobotImporte importe = ConvertirFichierUrdf(options->urdf, options->import);
        const std::string dossier = options->dossier.empty() ? DossierExecutable(argv[0]) : options->dossier;
        Rapport(importe, EcrireRobotImporte(importe, dossier, options->remplacer));
        return 0;
    } catch (const RefusImport& e) {
        std::fprintf(stderr, "tarvel-urdf : import refusé : %s\n", e.what());
        return kRefus;
    } catch (const std::exception& e) {
        // The writes undo themselves as the error passes: nothing is left.
        std::fprintf(stderr, "tarvel-urdf : erreur imprévue, rien n'a été importé : %s\n", e.what());
        return kImprevu;
    } catch (...) {
        std::fputs("tarvel-urdf : erreur imprévue, rien n'a été importé\n", stderr);
        return kImprevu;
    }
}
