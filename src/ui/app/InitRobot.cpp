#include "ui/app/InitRobot.h"

#include "base/Conventions.h"
#include "gl/InitOpenGL.h"
#include "gl/ListesAffichage.h"
#include "session/ChargementRobot.h"
#include "ui/motion/PanneauDestination.h"
#include "ui/motion/PanneauJog.h"
#include "ui/motion/PanneauPosition.h"
#include "ui/view/VueGL.h"
#include "ui/workpiece/PanneauPince.h"

namespace tarvel {

namespace {

// Every element's list, from the mesh the loader read.
void CompilerListes(Etat& etat, VueGL& vue, const std::function<void()>& etape) {
    for (int i = 0; i <= etat.robot.DernierElement(); ++i) {
        Element& e = etat.robot.Elt(i);
        e.NumeroListe = static_cast<int16_t>(i + 1);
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

// The jog boxes show the pose the loader noted in the undo pair: a jog
// takes its targets from every box.
void EcrireAxes(const Etat& etat, Ihm& ihm) {
    for (int k = 1; k <= etat.robot.NB_axe; ++k) ihm.EcrireAxe(k, TexteNombre(etat.PositionDepart[k]));
}

}  // namespace

bool Init_robot(const std::string& fichier, Etat& etat, Ihm& ihm, CommandesRobot& c,
                const std::function<void()>& etape) {
    if (!ChargerRobot(fichier, etat, ihm, {UsageMaillages::Dessin, etape, std::nullopt})) return false;
    // The file's own grid and workpiece colour, and the robot's cell, in the
    // lists the view calls.
    c.vue.AvecContexte([&etat] {
        Init_Grille(etat.grille);
        Creer_Liste_Element(etat.Piece, etat.ModeAffichage);
        Creer_Listes_Cellule(etat.cellule, etat.ModeAffichage);
    });
    CompilerListes(etat, c.vue, etape);
    c.jog.PreparerAxes(etat.robot);
    EcrireAxes(etat, ihm);
    c.destination.PreparerChamps(etat.robot.Type);
    PreparerPinceOuMatrice(etat.robot, c);
    return true;
}

}  // namespace tarvel
