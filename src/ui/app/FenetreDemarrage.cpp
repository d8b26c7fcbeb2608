// The main window's start-up and robot set-up.
#include <QApplication>
#include <QScreen>
#include <QWindow>

#include "base/Version.h"
#include "kinematics/Chaine.h"
#include "session/Collisions.h"
#include "session/Demarrage.h"
#include "session/ReglageTempsReel.h"
#include "session/chooser/ChoixRobot.h"
#include "session/motion/MouvementDroit.h"
#include "ui/app/Accueil.h"
#include "ui/app/FenetrePrincipale.h"
#include "ui/app/InitRobot.h"
#include "ui/chooser/PreVisu.h"
#include "ui/motion/PanneauDestination.h"
#include "ui/motion/PanneauJog.h"
#include "ui/motion/PanneauPosition.h"
#include "ui/view/PanneauAffichage.h"
#include "ui/view/VueGL.h"
#include "ui/workpiece/PanneauPince.h"

namespace tarvel {

namespace {

// Lets only paints run: the splash and the view show progress, while clicks
// and keys wait until the robot is whole.
void Rafraichir() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

void FenetrePrincipale::Charger() {
    etat_.VitesseSimulation = 50;
    simulation_->SliderIncrement->setValue(50);
    etat_.ModeAffichage = affichage_->ModeChoisi();
    // Without a window manager (a virtual screen) maximising does nothing: fill the screen first.
    setGeometry(screen()->availableGeometry());
    showMaximized();
    windowHandle()->installEventFilter(this);
    Rafraichir();
    destination_->EmpilerVoyants();
    for (int i = 1; i <= kAxesMax; ++i) jog_->ImageAxe(i, 3);
    for (int i = 4; i <= kAxesMax; ++i) jog_->AfficherAxe(i, false);
    etat_.collisions.actif = CollisionsEnregistrees(etat_);
    etat_.collisions.marge = MargeEnregistree(etat_);
    menus_.mnuCollisions->setChecked(etat_.collisions.actif);
    etat_.TempsReel = TempsReelEnregistre(etat_);
    simulation_->ChkTempsReel->setChecked(etat_.TempsReel);
    etat_.LigneDroite = LigneDroiteEnregistree(etat_);
    menus_.programme.mnuLigneDroite->setChecked(etat_.LigneDroite);
    const std::string fichier = FichierRobotDemarrage(etat_, *this);
    // Over the empty window, keeping the log's reason; the robot is set up when it closes.
    if (fichier.empty() || !ChargerRobotCourant(fichier)) previsu_->Ouvrir(false);
}

bool FenetrePrincipale::ChargerRobotCourant(const std::string& fichier) {
    EffacerLog();
    accueil_ = new Accueil(this);
    accueil_->Centrer(*this);
    accueil_->show();
    accueil_->LabelTitre->setText(
        QString("%1 Version %2.%3").arg(kNomProduit).arg(kVersionMajeure).arg(kVersionMineure));
    Rafraichir();
    const bool installe = InstallerRobot(fichier);
    accueil_->hide();
    Rafraichir();
    return installe;
}

bool FenetrePrincipale::InstallerRobot(const std::string& fichier) {
    if (!Init_robot(fichier)) return false;
    Pic_Paint();
    EtapeAccueil();
    etat_.repereOutil = CalculRepereOutil(etat_.robot);
    EtapeAccueil();
    absolu_->AfficherRepereOutil(etat_.repereOutil);
    EtapeAccueil();
    for (int16_t i = 1; i <= 2; ++i) {
        EtapeAccueil();
        Voyant(i, false);
    }
    return true;
}

// The robot the chooser closed on, or the current one again when none was
// previewed. Refused, it leaves the current robot, its number in the settings
// and its lights as they are, and the view the chooser gave back. A chooser
// left open and closed while a program runs changes nothing.
void FenetrePrincipale::InstallerRobotChoisi(const RobotChoisi& choix) {
    if (etat_.activite != Activite::Libre) {
        EcrireLog("Un programme est en cours : le robot reste le même", VoyantRouge);
        Pic_Paint();
        return;
    }
    EffacerLog();
    const std::string fichier = choix.numero != 0 ? choix.fichier : etat_.FichierRobot;
    if (fichier.empty() || !InstallerRobot(fichier)) {
        if (fichier.empty()) EcrireLog("Aucun robot choisi", SansVoyant);
        Pic_Paint();
        return;
    }
    if (choix.numero == 0) return;
    etat_.NumeroRobot = choix.numero;
    const std::string fichierIni = etat_.FichierSettings();
    if (!EnregistrerRobotActif(etat_, fichierIni)) {
        EcrireLog("Robot_Act non enregistré : écriture impossible de " + fichierIni, VoyantRouge);
    }
}

// Only the splash is repainted: letting the whole window repaint at every
// step would compose the GL view each time and slow the start-up fourfold.
void FenetrePrincipale::EtapeAccueil() {
    if (!accueil_) return;
    accueil_->Label->setText(accueil_->Label->text() + ".");
    accueil_->repaint();
}

bool FenetrePrincipale::Init_robot(const std::string& fichier) {
    if (accueil_) {
        accueil_->Label->setText("Chargement");
        accueil_->repaint();
    }
    CommandesRobot commandes{*jog_, *destination_, *pince_, *transformation_, *pic_};
    return tarvel::Init_robot(fichier, etat_, *this, commandes, [this] { EtapeAccueil(); });
}

void FenetrePrincipale::Pic_Paint() {
    pic_->Pic_Paint();
}

}  // namespace tarvel
