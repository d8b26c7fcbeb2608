/*
 * Loads the robot for a batch run: the file given, or with none the current robot taken from the
 * settings, then its definition, then the tool frame; each failure fills erreur and returns false.
 */
#include "program/batch/ChargerRobotBatch.h"

#include "app/Demarrage.h"
#include "app/Ini.h"
#include "kinematics/Chaine.h"
#include "robot/LireFichierRobot.h"

namespace tarvel {

bool ChargerRobotBatch(Etat& etat, const std::string& fichierRobot, ExecutionConsole& console, std::string& erreur) {
    if (fichierRobot.empty() && !FichierExiste(etat.FichierSettings())) {
        erreur = "fichier de réglages introuvable : " + etat.FichierSettings();
        return false;
    }
    etat.FichierRobot = fichierRobot.empty() ? FichierRobotCourant(etat, console) : fichierRobot;
    if (!FichierExiste(etat.FichierRobot)) {
        erreur = "fichier robot introuvable : " + etat.FichierRobot;
        return false;
    }
    if (!LireFichierRobot(etat.FichierRobot, etat.robot, etat, console)) {
        // The reader writes its reason to the log, so the last log line is the error.
        erreur = console.DerniereLigneJournal();
        return false;
    }
    etat.RobotCharge = true;
    etat.repereOutil = CalculRepereOutil(etat.robot);
    return true;
}

}  // namespace tarvel
