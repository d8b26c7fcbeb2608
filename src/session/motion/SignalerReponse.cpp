/*
 * Maps a solver's answer to log lines. A leaning-back note comes first, without a light. Then at
 * most one refusal message follows, in red, chosen by the kind of refusal. A refusal of kind Aucun
 * writes nothing more.
 */
#include "session/motion/SignalerReponse.h"

#include <string>

namespace tarvel {

namespace {

void SignalerPointInaccessible(SortieLog& log, const Robot& robot) {
    // Built once: a program may try many unreachable points.
    static const std::string message = " Attention point inaccessible";
    // The planar arm's refusal comes after what the log already holds.
    if (robot.Type != 1) log.EffacerLog();
    log.EcrireLog(message, VoyantRouge);
}

void SignalerModeleImpossible(SortieLog& log, const std::string& raison) {
    log.EcrireLog(" Modèle inverse impossible : " + raison, VoyantRouge);
}

}  // namespace

void SignalerReponse(SortieLog& log, const Robot& robot, const ReponseModele& reponse) {
    // The note is written even when a refusal follows, so both lines can appear together.
    if (reponse.arriere) {
        static const std::string message = "Configuration arrière : base retournée d'un demi-tour";
        log.EcrireLog(message, SansVoyant);
    }
    switch (reponse.refus) {
        case Refus::Aucun:
            return;
        case Refus::PointInaccessible:
            return SignalerPointInaccessible(log, robot);
        case Refus::SynchroAxeSansElement:
            // The message names the SynchroAxe value the robot holds.
            return SignalerModeleImpossible(
                log, "SynchroAxe " + std::to_string(robot.SynchroAxe) + " ne désigne aucun élément");
        case Refus::ElementsManquants:
            return SignalerModeleImpossible(log, "il faut les éléments 1 à 4");
        case Refus::BrasDeLongueurNulle:
            return SignalerModeleImpossible(log, "un bras de longueur nulle");
    }
}

}  // namespace tarvel
