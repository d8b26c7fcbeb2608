/*
 * Finds and writes the cell file that the settings file remembers for the current robot. Both
 * public functions go through SectionRobot, which scans the sections Robot1 to Robot<NB_robot> for
 * the first one whose Fichier resolves to etat.FichierRobot. CelluleRetenue reads that section's
 * Cellule key and resolves it against DossierProgramme, and RetenirCellule writes it back relative
 * to the same folder.
 */
#include "session/CelluleRetenue.h"

#include <filesystem>
#include <system_error>

#include "base/Conventions.h"
#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Ini.h"
#include "session/CelluleCourante.h"

namespace tarvel {

namespace {

namespace fs = std::filesystem;

// Two paths match when the file system reports the same file. When that check is false or fails,
// for example on a file that does not exist, their absolute, lexically normalised forms are
// compared instead.
bool MemeFichier(const std::string& a, const std::string& b) {
    std::error_code e;
    if (fs::equivalent(a, b, e)) return true;
    return fs::absolute(a, e).lexically_normal() == fs::absolute(b, e).lexically_normal();
}

// The first [RobotN] (N from 1 to NB_robot) whose Fichier is the current
// robot's file; "" when none.
std::string SectionRobot(const Etat& etat, const FichierIni& ini) {
    // With no robot file no section can match, so the settings are not searched.
    if (etat.FichierRobot.empty()) return "";
    int n = 0;
    try {
        // A count that LireNombre or VersInt16 refuses throws ErreurTarvel, and this is taken as
        // no section rather than passed on.
        n = VersInt16(LireNombre(ini.Lire("TARVEL", "NB_robot")));
    } catch (const ErreurTarvel&) {
        return "";
    }
    for (int i = 1; i <= n; ++i) {
        const std::string section = "Robot" + std::to_string(i);
        const std::string fichier = ini.Lire(section, "Fichier");
        // An empty Fichier is skipped so it never matches. The others are joined to the robots'
        // folder before they are compared.
        if (!fichier.empty() && MemeFichier(JoindreChemin(etat.DossierRobots(), fichier), etat.FichierRobot)) {
            return section;
        }
    }
    return "";
}

}  // namespace

std::string CelluleRetenue(const Etat& etat) {
    const FichierIni ini(etat.FichierSettings());
    const std::string section = SectionRobot(etat, ini);
    const std::string valeur = section.empty() ? "" : ini.Lire(section, "Cellule");
    if (valeur.empty()) return "";
    const std::string chemin = JoindreChemin("", valeur);
    return fs::path(chemin).is_absolute() ? chemin : JoindreChemin(etat.DossierProgramme, chemin);
}

bool RetenirCellule(const Etat& etat) {
    const std::string section = SectionRobot(etat, FichierIni(etat.FichierSettings()));
    if (section.empty()) return false;
    // With no cell an empty value is written, which CelluleRetenue then reads back as no cell.
    const std::string valeur =
        etat.FichierCellule.empty() ? "" : CheminRelatif(etat.FichierCellule, etat.DossierProgramme);
    return EcrireProfil(section, "Cellule", valeur, etat.FichierSettings()) != 0;
}

}  // namespace tarvel
