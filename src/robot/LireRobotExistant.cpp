/*
 * Refuses a robot file that is not there before the plain reader, which would read it as a file
 * without keys, gets to it.
 */
#include "robot/LireRobotExistant.h"

#include "base/Conventions.h"
#include "base/Ini.h"

namespace tarvel {

std::string RefusFichierIntrouvable(const std::string& fichier) {
    // The added "/" gives the cut a separator even when fichier is a bare name.
    return "Robot refusé (" + TexteApresDernier("/" + fichier, '/') + ") : fichier introuvable";
}

std::optional<DefinitionRobot> LireDefinitionExistante(const std::string& fichier, const Robot& precedent,
                                                       SortieLog& ihm) {
    if (!FichierExiste(fichier)) {
        ihm.EcrireLog(RefusFichierIntrouvable(fichier), VoyantRouge);
        return std::nullopt;
    }
    return LireDefinitionAcceptee(fichier, precedent, ihm);
}

}  // namespace tarvel
