#include "session/LectureRobot.h"

#include <optional>
#include <utility>

#include "robot/LireFichierRobot.h"
#include "robot/LireRobotExistant.h"

namespace tarvel {

namespace {

// The definition read, when it was accepted, becomes the robot and gives the
// state its views, grid and workpiece colour.
bool Adopter(std::optional<DefinitionRobot>&& lue, Robot& robot, Etat& etat) {
    if (!lue) return false;
    robot = std::move(lue->robot);
    etat.vueBase = lue->vueBase;
    etat.vue = lue->vueBase;
    etat.grille = lue->grille;
    etat.Piece.Couleur = lue->couleurPiece;
    return true;
}

}  // namespace

bool LireFichierRobot(const std::string& fichier, Robot& robot, Etat& etat, SortieLog& ihm) {
    return Adopter(LireDefinitionAcceptee(fichier, robot, ihm), robot, etat);
}

bool LireRobotExistant(const std::string& fichier, Robot& robot, Etat& etat, SortieLog& ihm) {
    return Adopter(LireDefinitionExistante(fichier, robot, ihm), robot, etat);
}

}  // namespace tarvel
