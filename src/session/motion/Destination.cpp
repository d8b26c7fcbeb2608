/*
 * Carries out the destination panel's commands on the shared Etat. A Cartesian destination is read
 * from the boxes, solved by ResoudreDestination, reported through SignalerReponse and played by
 * DeplacerAxes. The undo swaps the last move's start and target and plays the move back. Both
 * commands refuse when no robot is loaded. The user frame's matrix and point are read into the
 * robot as typed.
 */
#include "session/motion/Destination.h"

#include "base/Conventions.h"
#include "kinematics/ModeleInverse.h"
#include "session/motion/DeplacerAxes.h"
#include "session/motion/SignalerReponse.h"

namespace tarvel {

namespace {

bool RobotPret(const Etat& etat, Ihm& ihm) {
    if (etat.RobotCharge) return true;
    ihm.EcrireLog("Vous devez charger un Robot", VoyantRouge);
    return false;
}

}  // namespace

bool AllerDestination(Etat& etat, Ihm& ihm, const SaisieDestination& saisie) {
    // Both lights are cleared first, so a refusal without a robot still leaves them off.
    ihm.Voyant(VoyantVert, false);
    ihm.Voyant(VoyantRouge, false);
    if (!RobotPret(etat, ihm)) return false;
    std::array<double, 6> v{};
    for (std::size_t i = 0; i < 6; ++i) v[i] = LireNombre(saisie.textes[i]);
    Vecteur point{v[0], v[1], v[2]};
    ValeursAxes cible{};
    const ReponseModele reponse =
        ResoudreDestination(etat.robot, point, {v[3], v[4], v[5]}, saisie.configuration, cible);
    SignalerReponse(ihm, etat.robot, reponse);
    if (reponse.resolution != Resolution::Atteinte) return false;
    // Only axes 1 to NB_axe take the current values as the start; any entries beyond keep what
    // they held.
    for (int k = 1; k <= etat.robot.NB_axe; ++k) {
        etat.PositionDepart[k] = etat.robot.Elt(k).Valeur;
    }
    etat.PositionCible = cible;
    if (!DeplacerAxes(etat, ihm)) return false;
    ihm.EcrireLog("Position atteinte :" + FormatDeuxDecimales(point.x) + "," + FormatDeuxDecimales(point.y) + "," +
                      FormatDeuxDecimales(point.z),
                  SansVoyant);
    return true;
}

bool AnnulerDeplacement(Etat& etat, Ihm& ihm) {
    if (!RobotPret(etat, ihm)) return false;
    // The old start becomes the target and the current values become the new start, so a second
    // call plays the move back the other way.
    etat.PositionCible = etat.PositionDepart;
    // Elements beyond the robot's last one are absent: their entries stay 0.
    for (int k = 1; k <= kAxesMax; ++k) {
        etat.PositionDepart[k] = k <= etat.robot.DernierElement() ? etat.robot.Elt(k).Valeur : 0;
    }
    return DeplacerAxes(etat, ihm);
}

void LireMatrice(Robot& robot, const std::array<std::string, 9>& mat) {
    for (std::size_t r = 0; r < 3; ++r) {
        // The matrix is read by columns: mat[3c+r] goes to M[r][c]. For example, mat[1] is M[1][0]
        // and mat[3] is M[0][1].
        for (std::size_t c = 0; c < 3; ++c) robot.MatriceRepere[r][c] = LireNombre(mat[3 * c + r]);
    }
}

void LirePoint(Robot& robot, const std::array<std::string, 3>& pt) {
    robot.Pt = {LireNombre(pt[0]), LireNombre(pt[1]), LireNombre(pt[2])};
}

}  // namespace tarvel
