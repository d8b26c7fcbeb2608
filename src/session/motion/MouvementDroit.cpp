/*
 * Turns a straight-line plan into the runner's actions. PreparerLigneDroite plans the line with
 * PlanifierLigneDroite and logs a refusal through TexteRefusLigne. On success it aligns the target
 * with the last planned pose. DeplacerLigneDroite then times those poses with ProfilLigne and
 * plays them through DeplacerPoses. The menu choice for straight lines is read from and written to
 * the settings file.
 */
#include "session/motion/MouvementDroit.h"

#include "base/Conventions.h"
#include "base/Ini.h"
#include "geometry/Angles.h"
#include "kinematics/ProfilLigne.h"
#include "session/motion/DeplacerAxes.h"

namespace tarvel {

namespace {

// Gives the reason that follows the percentage; any defect not listed here reads as a jump of the
// named axis.
std::string Defaut(const RefusLigne& refus) {
    const std::string axe = "axe " + std::to_string(refus.axe);
    switch (refus.defaut) {
        case DefautLigne::PointInaccessible:
            return "point inaccessible";
        case DefautLigne::HorsLimites:
            return axe + " hors limites";
        case DefautLigne::SingularitePoignet:
            // The wrist angle is shown rounded to one decimal.
            return "singularité du poignet (" + axe + " = " + TexteNombre(ArrondiDecimales(refus.valeur, 1)) + "°)";
        default:
            return "saut de l'" + axe + " (changement de configuration)";
    }
}

}  // namespace

std::string TexteRefusLigne(const RefusLigne& refus) {
    if (refus.defaut == DefautLigne::TropDePas) return "Déplacement trop long pour être découpé en pas";
    // Gives the failure point as a whole percentage of the steps; for example, step 43 of 100
    // gives 43.
    const double pourcent = ArrondiDecimales(100.0 * refus.pas / refus.nbPas, 0);
    return "Ligne droite impossible à " + TexteNombre(pourcent) + " % : " + Defaut(refus);
}

bool PreparerLigneDroite(Etat& etat, Ihm& ihm, ValeursAxes& cible, ConfigurationBras configuration,
                         std::vector<ValeursAxes>& poses, double& longueur) {
    ihm.Voyant(VoyantVert, false);
    const RefusLigne refus = PlanifierLigneDroite(etat.robot, cible, configuration, poses);
    // The length is passed out even when the line is refused.
    longueur = refus.longueur;
    if (refus.defaut == DefautLigne::Aucun) {
        // Only axes 1 to NB_axe take the last pose's values; the others keep the values already in
        // cible.
        for (int k = 1; k <= etat.robot.NB_axe; ++k) cible[k] = poses.back()[k];
        return true;
    }
    ihm.EcrireLog(TexteRefusLigne(refus), VoyantRouge);
    return false;
}

bool LigneDroiteEnregistree(const Etat& etat) {
    return LireProfil("TARVEL", "LigneDroite", etat.FichierSettings()) == "1";
}

bool EnregistrerLigneDroite(const Etat& etat) {
    // A result of 0 from EcrireProfil is taken as a failed write.
    return EcrireProfil("TARVEL", "LigneDroite", etat.LigneDroite ? "1" : "0", etat.FichierSettings()) != 0;
}

bool DeplacerLigneDroite(Etat& etat, Ihm& ihm, const std::vector<ValeursAxes>& poses, double longueur) {
    // The time profile is scaled by the program's SPEED percentage held in chrono.
    const ProfilLigneDroite p = ProfilLigne(etat.robot, etat.PositionDepart, poses, longueur, etat.chrono.pourcent);
    if (p.axeLimitant != 0) {
        ihm.EcrireLog("Ligne droite ralentie par l'axe " + std::to_string(p.axeLimitant), SansVoyant);
    }
    return DeplacerPoses(etat, ihm, poses, p.profil);
}

}  // namespace tarvel
