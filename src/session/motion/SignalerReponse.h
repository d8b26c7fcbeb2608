#pragma once
// What the user reads in the log of a solver's answer.
#include "base/SortieLog.h"
#include "kinematics/ReponseModele.h"
#include "robot/Robot.h"

namespace tarvel {

// The lines `reponse`, the answer of the solver of `robot`'s kind, calls for:
// reached leaning back, "Configuration arrière : base retournée d'un
// demi-tour" without a light; out of reach, " Attention point inaccessible"
// with the red light, after clearing the log unless the robot is of kind 1;
// a robot the solver cannot compute with, " Modèle inverse impossible : " and
// the reason, with the red light. Nothing otherwise.
void SignalerReponse(SortieLog& log, const Robot& robot, const ReponseModele& reponse);

}  // namespace tarvel
