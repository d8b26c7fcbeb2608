/*
 * Sends an inverse-kinematics request to the solver for the robot's kind, passing each solver only
 * the parts of the orientation it uses.
 */
#include "kinematics/ModeleInverse.h"

#include "kinematics/ModeleInverse6Axes.h"
#include "kinematics/ModeleInverseGeneral.h"
#include "kinematics/ModeleInverseType1.h"
#include "kinematics/ModeleInverseType3.h"

namespace tarvel {

ReponseModele ResoudreDestination(const Robot& robot, Vecteur& p, const OrientationCible& orientation,
                                  ConfigurationBras configuration, ValeursAxes& resultat) {
    switch (robot.Type) {
        case 1:
            return ModeleInverseType1(robot, p, orientation.C, configuration, resultat);
        case 2:
            return ModeleInverse6Axes(robot, p, orientation, configuration, resultat);
        case 3:
            // Kind 3 takes C alone and ignores the arm configuration.
            return ModeleInverseType3(robot, p, orientation.C, resultat);
        case 4:
            return ModeleInverseGeneral(robot, p, orientation, resultat);
        default:
            // Kinds other than 1 to 4 have no solver: resultat and p are left untouched.
            return {Resolution::SansModele, Refus::Aucun, false};
    }
}

}  // namespace tarvel
