// The main window's menu commands and display options.
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWindow>

#include "session/Collisions.h"
#include "session/motion/MouvementDroit.h"
#include "session/view/Navigation.h"
#include "ui/app/APropos.h"
#include "ui/app/FenetrePrincipale.h"
#include "ui/app/ImportUrdf.h"
#include "ui/cell/DialogueCellule.h"
#include "ui/chooser/PreVisu.h"
#include "ui/commun/FinSaisie.h"
#include "ui/program/EditeurProgramme.h"
#include "ui/program/FenetreCourbes.h"
#include "ui/program/PanneauCommandes.h"
#include "ui/view/PanneauAffichage.h"
#include "ui/view/VueGL.h"

namespace tarvel {

void FenetrePrincipale::ConnecterMenus() {
    // Connected first, so that the edit in progress is complete before any command runs.
    for (QAction* action : menuBar()->findChildren<QAction*>()) {
        connect(action, &QAction::triggered, this, [this] { TerminerSaisie(*this); });
    }
    auto menu = [this](QAction* action, auto&& faire) { connect(action, &QAction::triggered, this, faire); };
    const ActionsMenus& m = menus_;
    menu(m.mnuQuiter, [this] { close(); });
    menu(m.mnuRazLog, [this] { EffacerLog(); });
    menu(m.mnuVersion, [this] { APropos::Montrer(this); });
    menu(m.mnuChargerRobot, [this] { previsu_->Ouvrir(); });
    // The set-up clears the log: the import's report comes after it.
    menu(m.mnuImporterUrdf, [this] {
        if (const std::optional<ImportReussi> importe = ImporterRobotUrdf(this, etat_, *this)) {
            InstallerRobotChoisi(importe->robot);
            for (const std::string& ligne : importe->rapport) EcrireLog(ligne, SansVoyant);
        }
    });
    menu(m.mnuCollisions, [this](bool coche) {
        ActiverCollisions(etat_, *this, coche);
        if (!EnregistrerCollisions(etat_)) {
            EcrireLog("Collisions non enregistré : écriture impossible de " + etat_.FichierSettings(), VoyantRouge);
        }
        Pic_Paint();
    });
    menu(m.programme.mnuLigneDroite, [this](bool coche) {
        etat_.LigneDroite = coche;
        if (!EnregistrerLigneDroite(etat_)) {
            EcrireLog("Ligne droite non enregistré : écriture impossible de " + etat_.FichierSettings(), VoyantRouge);
        }
    });
    menu(m.mnuMarge, [this] { DemanderMarge(); });
    menu(m.mnuCellule, [this] { cellule_->Ouvrir(); });
    menu(m.programme.mnuCourbes, [this] { courbes_->Ouvrir(); });
    menu(m.mnuVueDessous, [this] {
        VueVerticale(etat_.vue, -90, etat_.FichierRobot);
        Pic_Paint();
    });
    menu(m.mnuVueDessus, [this] {
        VueVerticale(etat_.vue, 90, etat_.FichierRobot);
        Pic_Paint();
    });
    menu(m.mnuVueAuxilliaire, [this] {
        etat_.vue = LireVueFichier(etat_.FichierRobot, VueEnregistree::Auxiliaire);
        Pic_Paint();
    });
    menu(m.mnuVueBase, [this] {
        etat_.vue = LireVueFichier(etat_.FichierRobot, VueEnregistree::Base);
        Pic_Paint();
    });
    menu(m.mnuInfoVue, [this] { InfoVue(etat_.vue, *this); });
    // A view is saved only into the file of a robot that is set up.
    auto enregistrer = [this](VueEnregistree laquelle) {
        if (etat_.RobotCharge) {
            EnregistrerVue(etat_.vue, laquelle, etat_.FichierRobot, *this);
        } else {
            EcrireLog("Vous devez charger un Robot", VoyantRouge);
        }
    };
    menu(m.mnuUpdateInfoVue, [enregistrer] { enregistrer(VueEnregistree::Base); });
    menu(m.mnuUpdateInfoVueAuxiliaire, [enregistrer] { enregistrer(VueEnregistree::Auxiliaire); });
}

// The margin decides which pairs touch, at the base pose too: with the
// control on it is built again and says the pairs in contact now, as when it
// is switched on.
void FenetrePrincipale::DemanderMarge() {
    constexpr double kMargeMax = 10000;  // mm: far beyond any sample cell
    bool accepte = false;
    const double marge = QInputDialog::getDouble(
        this, "Distance de sécurité", "Distance de sécurité (mm) :", etat_.collisions.marge, 0, kMargeMax, 2, &accepte);
    if (!accepte) return;
    etat_.collisions.marge = marge;
    if (!EnregistrerMarge(etat_)) {
        EcrireLog("Distance de sécurité non enregistrée : écriture impossible de " + etat_.FichierSettings(),
                  VoyantRouge);
    }
    if (!etat_.collisions.actif) return;
    ActiverCollisions(etat_, *this, true);
    Pic_Paint();
}

void FenetrePrincipale::ConnecterAffichage() {
    for (QRadioButton* option : affichage_->OPT) {
        connect(option, &QRadioButton::clicked, this, [this] {
            etat_.ModeAffichage = affichage_->ModeChoisi();
            pic_->RecompilerListes();
            Pic_Paint();
        });
    }
    connect(affichage_->CHK, &QCheckBox::clicked, this, [this] { Pic_Paint(); });
    connect(affichage_->Optiontracer, &QCheckBox::clicked, this, [this] { Pic_Paint(); });
    connect(affichage_->ChkTrajectoire, &QCheckBox::clicked, this, [this] { Pic_Paint(); });
    for (QRadioButton* option : vue_->OptionVue) {
        connect(option, &QRadioButton::clicked, this, [this] { Pic_Paint(); });
    }
}

namespace {

// The key codes the navigation knows.
int CodeTouche(int touche) {
    switch (touche) {
        case Qt::Key_Escape:
            return ToucheEchap;
        case Qt::Key_Left:
            return ToucheGauche;
        case Qt::Key_Up:
            return ToucheHaut;
        case Qt::Key_Right:
            return ToucheDroite;
        case Qt::Key_Down:
            return ToucheBas;
        default:
            return 0;
    }
}

}  // namespace

bool FenetrePrincipale::eventFilter(QObject* cible, QEvent* evenement) {
    if (cible == this && evenement->type() == QEvent::Close && !editeur_->AbandonAccepte()) {
        evenement->ignore();
        return true;
    }
    // The window's surface gets each key once, before it goes to the focused control.
    if (evenement->type() == QEvent::KeyPress && cible == windowHandle()) {
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        NaviguerClavier(etat_.vue, etat_.Arret, CodeTouche(touche));
        // Escape stops as the stop image does, a stepping between two steps included.
        if (touche == Qt::Key_Escape) Q_EMIT commandes_->ArretDemande();
        Pic_Paint();
    }
    return QMainWindow::eventFilter(cible, evenement);
}

}  // namespace tarvel
