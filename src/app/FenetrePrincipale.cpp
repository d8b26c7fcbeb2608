/*
 * Builds the main window and keeps it laid out. The constructor makes the menus, the program
 * editor, the view area "Pic" and the support that holds every panel and the log, then wires the
 * menu actions. Charger must follow: it shows the window, sets the panels' first state and reads
 * the current robot file when one exists. The window is the Ihm the core reports to: log lines go
 * to the log widget, which then decides the two lights. Each resize puts the support at the bottom
 * and stretches the view and editor over the height left.
 */
#include "app/FenetrePrincipale.h"

#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScreen>

#include "app/APropos.h"
#include "app/Demarrage.h"
#include "app/Disposition.h"
#include "app/Ini.h"
#include "app/Menus.h"
#include "app/MessageLog.h"
#include "app/Ressources.h"
#include "motion/PanneauDestination.h"
#include "motion/PanneauJog.h"
#include "motion/PanneauPosition.h"
#include "program/PanneauCommandes.h"
#include "robot/LireFichierRobot.h"
#include "view/PanneauAffichage.h"
#include "workpiece/PanneauPince.h"

namespace tarvel {

FenetrePrincipale::FenetrePrincipale(const std::string& dossierProgramme) {
    InitialiserRessources();
    etat_.DossierProgramme = dossierProgramme;
    setObjectName("TARVEL_FRM");
    setWindowTitle("Tarvel");
    setWindowIcon(QIcon(":/images/icone.xpm"));
    CreerMenus(menuBar());
    auto* centre = new QWidget(this);
    setCentralWidget(centre);
    resize(Twips(16065), Twips(9705));
    programme_ = Creer<QTextEdit>(centre, "Programme", RectTwips(120, 120, 4695, 3375));
    programme_->setAcceptRichText(false);
    pic_ = Creer<QWidget>(centre, "Pic", RectTwips(4920, 120, 5490, 3555));
    pic_->setAutoFillBackground(true);
    pic_->setPalette(QPalette(Qt::black));
    CreerSupport();
    // Connecter finds the actions by object name in the menu bar, so CreerMenus must have run
    // first.
    Connecter();
}

// Every panel is a child of the support, so moving the support in Disposer moves them with it.
void FenetrePrincipale::CreerSupport() {
    support_ = Creer<QWidget>(centralWidget(), "Support_BTN", RectTwips(0, 4320, 15975, 5295));
    affichage_ = new PanneauAffichage(support_);
    vue_ = new PanneauVue(support_);
    simulation_ = new PanneauSimulation(support_);
    jog_ = new PanneauJog(support_);
    absolu_ = new PanneauAbsolu(support_);
    transformation_ = new PanneauTransformation(support_);
    destination_ = new PanneauDestination(support_);
    pince_ = new PanneauPince(support_);
    commandes_ = new PanneauCommandes(support_);
    // The log lies over the background picture of the command panel.
    log_ = new MessageLog(support_);
    log_->setGeometry(RectTwips(9840, 1200, 3135, 2325));
    log_->raise();
}

void FenetrePrincipale::Connecter() {
    auto action = [this](const char* nom) { return menuBar()->findChild<QAction*>(nom); };
    connect(action("mnuQuiter"), &QAction::triggered, qApp, &QApplication::quit);
    connect(action("mnuRazLog"), &QAction::triggered, this, [this] { EffacerLog(); });
    // Each click makes a new about box owned by the window.
    connect(action("mnuVersion"), &QAction::triggered, this, [this] { (new APropos(this))->show(); });
}

void FenetrePrincipale::Charger() {
    etat_.VitesseSimulation = 50;
    simulation_->SliderIncrement->setValue(50);
    etat_.ModeAffichage = affichage_->ModeChoisi();
    // Without a window manager (a virtual screen) maximising does nothing: fill the screen first.
    setGeometry(screen()->availableGeometry());
    showMaximized();
    // Pending show and resize events are handled here, before the lights and jog boxes are set up.
    QCoreApplication::processEvents();
    destination_->EmpilerVoyants();
    // All seven jog boxes get image 3, then axes 4 to 7 are hidden.
    for (int i = 1; i <= 7; ++i) jog_->ImageAxe(i, 3);
    for (int i = 4; i <= 7; ++i) jog_->AfficherAxe(i, false);
    etat_.FichierRobot = FichierRobotCourant(etat_, *this);
    if (!FichierExiste(etat_.FichierRobot)) return;  // no robot yet: the window stays empty
    // The log is cleared only when the file exists, so a Robot_Act message logged just above is
    // wiped before the robot is read.
    EffacerLog();
    LireFichierRobot(etat_.FichierRobot, etat_.robot, etat_, *this);
}

void FenetrePrincipale::EcrireLog(const std::string& texte, int16_t voyant) {
    log_->journal().Ecrire(texte, voyant);
    log_->update();
    MontrerVoyants();
}

void FenetrePrincipale::EffacerLog() {
    log_->journal().Effacer();
    log_->update();
}

void FenetrePrincipale::MessageErreur(const std::string& titre, const std::string& texte) {
    QMessageBox::critical(this, QString::fromStdString(titre), QString::fromStdString(texte));
}

void FenetrePrincipale::MontrerVoyants() {
    // Light 1 is green and light 2 red; each is shown exactly when the journal says so.
    for (int16_t i = 1; i <= 2; ++i) destination_->PictureVoyant[i]->setVisible(log_->journal().VoyantVisible(i));
}

void FenetrePrincipale::resizeEvent(QResizeEvent* evenement) {
    QMainWindow::resizeEvent(evenement);
    Disposer();
}

// Each step that would give a negative size is skipped and the next one runs.
void FenetrePrincipale::Disposer() {
    if (isMinimized()) return;
    const int W = centralWidget()->width(), H = centralWidget()->height();
    // W = 1000 with an editor 300 wide gives a view 670 wide.
    const int largeurPic = W - 30 - programme_->width();
    if (largeurPic >= 0) pic_->resize(largeurPic, pic_->height());
    if (W - 15 >= 0) support_->resize(W - 15, support_->height());
    support_->move(support_->x(), H - support_->height() - 5);
    // H = 800 with a support 350 high gives the view and editor 430; below H = 370 both keep their
    // heights.
    const int hauteurPic = H - support_->height() - 20;
    if (hauteurPic >= 0) {
        pic_->resize(pic_->width(), hauteurPic);
        programme_->resize(programme_->width(), hauteurPic);
    }
    commandes_->CacherSurbrillances();
}

}  // namespace tarvel
