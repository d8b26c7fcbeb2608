/*
 * Turns the settings file's Robot_Act into the path of a robot definition file. Each call opens
 * Tarvel.ini afresh. FichierRobotCourant always gives a path, falling back to robot 0 when the
 * number cannot be read. FichierRobotDemarrage builds the same path but gives it only when the
 * file exists, otherwise logging why it did not.
 */
#include "session/Demarrage.h"

#include <optional>

#include "base/Conventions.h"
#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Ini.h"
#include "robot/LireRobotExistant.h"

namespace tarvel {

namespace {

// Robot_Act as a number; one beyond the int16 range is reported and has none.
std::optional<int16_t> NumeroRobotAct(const std::string& texte, Ihm& ihm) {
    try {
        return VersInt16(LireNombre(texte));
    } catch (const ErreurTarvel& e) {
        ihm.EcrireLog("Tarvel.ini : Robot_Act illisible (" + std::string(e.what()) + ")", VoyantRouge);
        return std::nullopt;
    }
}

std::string FichierDuRobot(const Etat& etat, const FichierIni& settings, int16_t numero) {
    return JoindreChemin(etat.DossierRobots(), settings.Lire("Robot" + std::to_string(numero), "Fichier"));
}

}  // namespace

std::string FichierRobotCourant(const Etat& etat, Ihm& ihm) {
    const FichierIni settings(etat.FichierSettings());
    return FichierDuRobot(etat, settings, NumeroRobotAct(settings.Lire("TARVEL", "Robot_Act"), ihm).value_or(0));
}

std::string FichierRobotDemarrage(const Etat& etat, Ihm& ihm) {
    const FichierIni settings(etat.FichierSettings());
    const std::string texte = settings.Lire("TARVEL", "Robot_Act");
    const std::optional<int16_t> numero = NumeroRobotAct(texte, ihm);
    const std::string fichier = FichierDuRobot(etat, settings, numero.value_or(0));
    if (FichierExiste(fichier)) return fichier;
    // An unreadable number was already logged by NumeroRobotAct, and an empty Robot_Act is a first
    // start, so neither gets a second line.
    if (texte.empty() || !numero) return "";
    // A path equal to the robot folder means the robot's section named no file.
    if (fichier == etat.DossierRobots()) {
        ihm.EcrireLog("Tarvel.ini : Robot_Act " + texte + " ne désigne aucun robot", VoyantRouge);
    } else {
        ihm.EcrireLog(RefusFichierIntrouvable(fichier), VoyantRouge);
    }
    return "";
}

}  // namespace tarvel
