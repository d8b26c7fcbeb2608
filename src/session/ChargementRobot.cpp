#include "session/ChargementRobot.h"

#include "base/Fichiers.h"
#include "kinematics/ValeursDependantes.h"
#include "robot/LireMaillage.h"
#include "session/CelluleCourante.h"
#include "session/CelluleRetenue.h"
#include "session/Collisions.h"
#include "session/LectureRobot.h"

namespace tarvel {

namespace {

void LireMaillages(Etat& etat, SortieLog& log, const OptionsChargement& options) {
    const bool dessin = options.maillages == UsageMaillages::Dessin;
    if (!dessin && !etat.collisions.actif) return;
    for (Element& e : etat.robot.Elements) {
        if (!dessin && e.Fichier.empty()) {
            EffacerMaillage(e);
        } else {
            LireMaillage(e, JoindreChemin(etat.DossierRobots(), e.Fichier), dessin ? 1 : 0, log);
        }
        if (options.etape) options.etape();
    }
}

// The previous robot's cell never stays around this one.
void LireCellule(Etat& etat, SortieLog& log, const OptionsChargement& options) {
    AucuneCellule(etat);
    const std::string fichier = options.cellule ? *options.cellule : CelluleRetenue(etat);
    if (!fichier.empty()) ChargerCellule(fichier, etat, log);
}

// The pose as the file gives it, before the values that follow the axes are
// worked out: an undo right after the set-up stays on it.
void NoterPose(Etat& etat) {
    const Robot& r = etat.robot;
    ValeursAxes pose{};
    for (int k = 1; k <= kAxesMax && k <= r.DernierElement(); ++k) pose[k] = r.Elt(k).Valeur;
    etat.PositionDepart = pose;
    etat.PositionCible = pose;
}

}  // namespace

bool ChargerRobot(const std::string& fichier, Etat& etat, SortieLog& log, const OptionsChargement& options) {
    if (!LireRobotExistant(fichier, etat.robot, etat, log)) return false;
    etat.FichierRobot = fichier;
    etat.trajectoire.Effacer();
    etat.chrono.Oublier();
    LireMaillages(etat, log, options);
    LireCellule(etat, log, options);
    NoterPose(etat);
    ActualiserValeursDependantes(etat.robot);
    etat.RobotCharge = true;
    PreparerCollisions(etat, log);
    return true;
}

}  // namespace tarvel
