#include "robot/LireRobotExistant.h"

#include "app/Conventions.h"
#include "app/Ini.h"
#include "robot/LireFichierRobot.h"

namespace tarvel {

std::string RefusFichierIntrouvable(const std::string& fichier) {
    return "Robot refusé (" + TexteApresDernier("/" + fichier, '/') + ") : fichier introuvable";
}

bool LireRobotExistant(const std::string& fichier, Robot& robot, Etat& etat, Ihm& ihm) {
    if (!FichierExiste(fichier)) {
        ihm.EcrireLog(RefusFichierIntrouvable(fichier), VoyantRouge);
        return false;
    }
    return LireFichierRobot(fichier, robot, etat, ihm);
}

}  // namespace tarvel
