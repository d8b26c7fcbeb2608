/*
 * Backs the robot chooser's logic without its window. It lists robot names from the settings
 * file's Robot sections, and loads a clicked robot into a preview Robot. The file is read into a
 * scratch Etat, so only its view reaches the current state, and then the main elements' meshes are
 * read. EnregistrerRobotActif writes Robot_Act back.
 */
#include "session/chooser/ChoixRobot.h"

#include "base/Conventions.h"
#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Ini.h"
#include "robot/LireMaillage.h"
#include "session/LectureRobot.h"

namespace tarvel {

namespace {

std::string Section(int numero) {
    return "Robot" + std::to_string(numero);
}

int NombreRobots(const FichierIni& ini, Ihm& ihm) {
    try {
        // VersInt16 throws for counts beyond int16; that case is logged in red and gives an empty
        // list.
        return VersInt16(LireNombre(ini.Lire("TARVEL", "NB_robot")));
    } catch (const ErreurTarvel& e) {
        ihm.EcrireLog("Tarvel.ini : NB_robot illisible (" + std::string(e.what()) + ")", VoyantRouge);
        return 0;
    }
}

void LireMaillagesPrincipaux(Robot& robot, const std::string& dossierRobots, Ihm& ihm) {
    // The bound is inclusive: with Element_Principaux 3, elements 0 to 3 get list numbers 1 to 4.
    for (int i = 0; i <= robot.Element_Principaux; ++i) {
        Element& e = robot.Elt(i);
        e.NumeroListe = static_cast<int16_t>(i + 1);
        LireMaillage(e, JoindreChemin(dossierRobots, e.Fichier), 1, ihm);
    }
}

}  // namespace

std::vector<std::string> ListeRobots(const std::string& fichierIni, Ihm& ihm) {
    const FichierIni ini(fichierIni);
    std::vector<std::string> noms;
    // The count is read once; a count of 0 or less adds no name.
    for (int i = 1, n = NombreRobots(ini, ihm); i <= n; ++i) noms.push_back(ini.Lire(Section(i), "Nom"));
    return noms;
}

RobotChoisi ChoisirRobot(Etat& etat, const std::string& fichierIni, int ligne, Robot& previsu, Ihm& ihm) {
    RobotChoisi choix;
    choix.numero = static_cast<int16_t>(ligne + 1);
    choix.fichier = JoindreChemin(etat.DossierRobots(), LireProfil(Section(choix.numero), "Fichier", fichierIni));
    // The file's view, grid and colour go to a state of its own: the current
    // robot keeps its own until the chooser sets the new one up.
    Etat lu;
    lu.DossierProgramme = etat.DossierProgramme;
    if (LireRobotExistant(choix.fichier, previsu, lu, ihm)) {
        etat.vue = lu.vue;
        LireMaillagesPrincipaux(previsu, etat.DossierRobots(), ihm);
    }
    return choix;
}

bool EnregistrerRobotActif(const Etat& etat, const std::string& fichierIni) {
    // NumeroRobot 0 means no robot was chosen, so nothing is written and the call succeeds.
    if (etat.NumeroRobot == 0) return true;
    return EcrireProfil("TARVEL", "Robot_Act", std::to_string(etat.NumeroRobot), fichierIni) != 0;
}

}  // namespace tarvel
