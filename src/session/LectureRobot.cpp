#include "session/LectureRobot.h"

#include <optional>
#include <utility>

#include "robot/LireFichierRobot.h"
#include "robot/LireRobotExistant.h"

namespace tarvel {

namespace {

void AdopterDefinition(DefinitionRobot&& definition, Robot& robot, Etat& etat) {
    robot = std::move(definition.robot);
    etat.vueBase = definition.vueBase;
    etat.vue = definition.vueBase;
    etat.grille = definition.grille;
    etat.Piece.Couleur = definition.couleurPiece;
}

bool Adopter(std::optional<DefinitionRobot>&& lue, Robot& robot, Etat& etat) {
    if (!lue) return false;
    AdopterDefinition(std::move(*lue), robot, etat);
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
