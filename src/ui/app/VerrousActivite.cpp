/*
 * Sorts the main window's actions and manual controls by the activity that allows them, then
 * enables each group from one Activite value. The constructor collects the pointers once.
 * Appliquer only switches them on or off, so it can run on every change of activity, in any order.
 */
#include "ui/app/VerrousActivite.h"

#include "ui/motion/PanneauDestination.h"
#include "ui/motion/PanneauJog.h"
#include "ui/motion/PanneauPosition.h"
#include "ui/workpiece/PanneauPince.h"

namespace tarvel {

namespace {

// The destination panel's inputs, without its lights.
void AjouterDestination(std::vector<QWidget*>& w, const PanneauDestination& d) {
    w.insert(w.end(), d.AxeDestination.begin(), d.AxeDestination.end());
    // The lights are left out, so Appliquer never touches them.
    w.insert(w.end(), {d.PositionHaute, d.PositionGauche, d.CommandUndo, d.CommandGoto, d.CommandRedo});
}

}  // namespace

// Only pointers and a reference are kept, so the menus, panels and chooser window must outlive
// this object.
VerrousActivite::VerrousActivite(const ActionsMenus& menus, const CommandesManuelles& manuelles, QWidget& choix)
    : pasAPas_(menus.programme.mnuPasAPas), collisions_{menus.mnuCollisions, menus.mnuMarge}, choix_(choix) {
    const MenusProgramme& p = menus.programme;
    horsExecution_ = {
        menus.mnuChargerRobot,    menus.mnuImporterUrdf, p.mnuOuvrir,       p.mnuNouveau,      p.mnuExecute,
        p.mnuExecuterCurseur,     p.mnuVerifier,         p.mnuInsererMOVEJ, p.mnuInsererMOVEA, menus.piece.mnuCharger,
        menus.piece.mnuDeCharger, menus.mnuCellule};
    manuelles_ = {&manuelles.jog, &manuelles.transformation, &manuelles.pince};
    AjouterDestination(manuelles_, manuelles.destination);
}

void VerrousActivite::Appliquer(Activite activite) {
    const bool libre = activite == Activite::Libre;
    // Jogs, and the collision control a move reads at every step, wait for the move's end.
    const bool sansMouvement = libre || activite == Activite::Pause;
    // At a Pause, libre is false and sansMouvement true: run commands and the chooser are off,
    // while jogs and collision items are on.
    for (QAction* action : horsExecution_) action->setEnabled(libre);
    // Step-by-step is also enabled between two steps, where every other run command stays locked.
    pasAPas_->setEnabled(libre || activite == Activite::EntrePas);
    for (QAction* action : collisions_) action->setEnabled(sansMouvement);
    for (QWidget* w : manuelles_) w->setEnabled(sansMouvement);
    choix_.setEnabled(libre);
}

}  // namespace tarvel
