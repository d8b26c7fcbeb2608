#include "session/batch/ChargerRobotBatch.h"

#include "base/Fichiers.h"
#include "base/Ini.h"
#include "kinematics/Chaine.h"
#include "kinematics/ValeursDependantes.h"
#include "robot/LireMaillage.h"
#include "session/Collisions.h"
#include "session/Demarrage.h"
#include "session/LectureRobot.h"

namespace tarvel {

namespace {

// The path as given when it names a file; otherwise a bare name is a file of
// the folder's Robot_def/, as the settings file's "Fichier" names robots.
std::string CheminRobot(const Etat& etat, const std::string& nom) {
    if (FichierExiste(nom) || nom.find_first_of("/\\") != std::string::npos) return nom;
    return JoindreChemin(etat.DossierRobots(), nom);
}

}  // namespace

void ActiverCollisionsBatch(Etat& etat, ExecutionConsole& console) {
    for (Element& e : etat.robot.Elements) {
        if (e.Fichier.empty()) {
            EffacerMaillage(e);
        } else {
            LireMaillage(e, JoindreChemin(etat.DossierRobots(), e.Fichier), 0, console);
        }
    }
    ActiverCollisions(etat, console, true);
}

bool ChargerRobotBatch(Etat& etat, const std::string& fichierRobot, ExecutionConsole& console, std::string& erreur) {
    if (fichierRobot.empty() && !FichierExiste(etat.FichierSettings())) {
        erreur = "fichier de réglages introuvable : " + etat.FichierSettings();
        return false;
    }
    etat.FichierRobot = fichierRobot.empty() ? FichierRobotCourant(etat, console) : CheminRobot(etat, fichierRobot);
    if (!FichierExiste(etat.FichierRobot)) {
        erreur = "fichier robot introuvable : " + (fichierRobot.empty() || etat.FichierRobot == fichierRobot
                                                       ? etat.FichierRobot
                                                       : fichierRobot + ", ni dans " + etat.DossierRobots());
        return false;
    }
    if (!LireFichierRobot(etat.FichierRobot, etat.robot, etat, console)) {
        erreur = console.DerniereLigneJournal();
        return false;
    }
    etat.RobotCharge = true;
    ActualiserValeursDependantes(etat.robot);
    etat.repereOutil = CalculRepereOutil(etat.robot);
    return true;
}

}  // namespace tarvel
