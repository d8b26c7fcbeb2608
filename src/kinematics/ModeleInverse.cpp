#include "kinematics/ModeleInverse.h"

#include "kinematics/ModeleInverse6Axes.h"
#include "kinematics/ModeleInverseType1.h"
#include "kinematics/ModeleInverseType3.h"

namespace tarvel {

Resolution ResoudreDestination(const Robot& robot, Vecteur& p, double A, double B, double C, bool direction,
                               bool positionHaute, bool positionGauche, ValeursAxes& resultat, SortieLog& ihm) {
    bool atteinte = false;
    switch (robot.Type) {
        case 1:
            atteinte = ModeleInverseType1(robot, p, C, positionGauche, resultat, ihm);
            break;
        case 2:
            atteinte = ModeleInverse6Axes(robot, p, A, B, C, direction, positionHaute, positionGauche, resultat, ihm);
            break;
        case 3:
            atteinte = ModeleInverseType3(robot, p, C, resultat, ihm);
            break;
        default:
            return Resolution::SansModele;
    }
    return atteinte ? Resolution::Atteinte : Resolution::Refusee;
}

}  // namespace tarvel
