/*
 * Finds the current robot's file: the number under TARVEL/Robot_Act picks the section RobotN,
 * whose Fichier entry is joined to the robots folder.
 */
#include "app/Demarrage.h"

#include "app/Conventions.h"
#include "app/Erreurs.h"
#include "app/Fichiers.h"
#include "app/Ini.h"

namespace tarvel {

std::string FichierRobotCourant(const Etat& etat, Ihm& ihm) {
    const FichierIni settings(etat.FichierSettings());
    std::string texte = settings.Lire("TARVEL", "Robot_Act");
    int16_t numero = 0;
    try {
        // Text without a number reads as 0 with no message; only a thrown conversion error is
        // logged, and numero then stays 0.
        numero = VersInt16(LireNombre(texte));
    } catch (const ErreurTarvel& e) {
        ihm.EcrireLog("Tarvel.ini : Robot_Act illisible (" + std::string(e.what()) + ")", VoyantRouge);
    }
    std::string section = "Robot" + std::to_string(numero);
    return JoindreChemin(etat.DossierRobots(), settings.Lire(section, "Fichier"));
}

}  // namespace tarvel
