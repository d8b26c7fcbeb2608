#include "ui/app/InitRobot.h"

#include "base/Conventions.h"
#include "base/Fichiers.h"
#include "gl/InitOpenGL.h"
#include "gl/ListesAffichage.h"
#include "kinematics/ValeursDependantes.h"
#include "robot/LireMaillage.h"
#include "session/Collisions.h"
#include "session/LectureRobot.h"
#include "ui/motion/PanneauDestination.h"
#include "ui/motion/PanneauJog.h"
#include "ui/motion/PanneauPosition.h"
#include "ui/view/VueGL.h"
#include "ui/workpiece/PanneauPince.h"

namespace tarvel {

namespace {

void LireMaillages(Etat& etat, Ihm& ihm, VueGL& vue, const std::function<void()>& etape) {
    for (int i = 0; i <= etat.robot.DernierElement(); ++i) {
        Element& e = etat.robot.Elt(i);
        e.NumeroListe = static_cast<int16_t>(i + 1);
        LireMaillage(e, JoindreChemin(etat.DossierRobots(), e.Fichier), 1, ihm);
        etape();
        vue.AvecContexte([&] { Creer_Liste_Element(e, etat.ModeAffichage); });
        etape();
    }
}

// The gripper slider takes the range of element 8, the second jaw.
void PreparerPinceOuMatrice(const Robot& robot, CommandesRobot& c) {
    const Element* machoire = robot.DernierElement() >= 8 ? &robot.Elt(8) : nullptr;
    if (robot.Pince != 0 && machoire) {
        c.pince.SliderPince->setRange(machoire->Mini_axe, machoire->Maxi_axe);
        c.transformation.hide();
        c.pince.show();
    } else {
        c.pince.hide();
    }
    if (robot.Matrice != 0 && machoire) {
        c.pince.SliderPince->setRange(machoire->Mini_axe, machoire->Maxi_axe);
        c.transformation.show();
        c.pince.hide();
        c.transformation.AfficherMatrice(robot);
    }
}

// The jog boxes show the pose, and an undo right after the set-up stays on it:
// a jog takes its targets from every box, an undo from the pair.
void PoseDeDepart(Etat& etat, Ihm& ihm) {
    const Robot& r = etat.robot;
    ValeursAxes pose{};
    for (int k = 1; k <= kAxesMax && k <= r.DernierElement(); ++k) pose[k] = r.Elt(k).Valeur;
    etat.PositionDepart = pose;
    etat.PositionCible = pose;
    for (int k = 1; k <= r.NB_axe; ++k) ihm.EcrireAxe(k, TexteNombre(pose[k]));
}

}  // namespace

bool Init_robot(const std::string& fichier, Etat& etat, Ihm& ihm, CommandesRobot& c,
                const std::function<void()>& etape) {
    if (!LireRobotExistant(fichier, etat.robot, etat, ihm)) return false;
    etat.FichierRobot = fichier;
    etat.trajectoire.Effacer();
    // The file's own grid and workpiece colour, in the lists the view calls.
    c.vue.AvecContexte([&etat] {
        Init_Grille(etat.grille);
        Creer_Liste_Element(etat.Piece, etat.ModeAffichage);
    });
    LireMaillages(etat, ihm, c.vue, etape);
    c.jog.PreparerAxes(etat.robot);
    PoseDeDepart(etat, ihm);
    c.destination.PreparerChamps(etat.robot.Type);
    PreparerPinceOuMatrice(etat.robot, c);
    ActualiserValeursDependantes(etat.robot);
    etat.RobotCharge = true;
    PreparerCollisions(etat, ihm);
    return true;
}

}  // namespace tarvel
