#include "ui/app/FenetrePrincipale.h"

#include <QApplication>
#include <QCursor>
#include <QMenuBar>
#include <QMessageBox>
#include <QResizeEvent>
#include <QTimer>
#include <algorithm>

#include "kinematics/ValeursDependantes.h"
#include "ui/app/MessageLog.h"
#include "ui/app/Ressources.h"
#include "ui/app/VerrousActivite.h"
#include "ui/cell/DialogueCellule.h"
#include "ui/chooser/PreVisu.h"
#include "ui/commun/Disposition.h"
#include "ui/motion/CommandesDestination.h"
#include "ui/motion/CommandesJog.h"
#include "ui/motion/PanneauDestination.h"
#include "ui/motion/PanneauJog.h"
#include "ui/motion/PanneauPosition.h"
#include "ui/program/AidesProgramme.h"
#include "ui/program/EditeurProgramme.h"
#include "ui/program/ExecuteurFenetre.h"
#include "ui/program/FenetreCourbes.h"
#include "ui/program/PanneauCommandes.h"
#include "ui/view/PanneauAffichage.h"
#include "ui/view/VueGL.h"
#include "ui/workpiece/CommandesPiece.h"
#include "ui/workpiece/CommandesPince.h"
#include "ui/workpiece/PanneauPince.h"

namespace tarvel {

FenetrePrincipale::FenetrePrincipale(const std::string& dossierProgramme) {
    InitialiserRessources();
    etat_.DossierProgramme = dossierProgramme;
    setObjectName("TARVEL_FRM");
    setWindowTitle("Tarvel");
    setWindowIcon(QIcon(":/images/icone.xpm"));
    menus_ = CreerMenus(menuBar());
    auto* centre = new QWidget(this);
    setCentralWidget(centre);
    resize(Twips(16065), Twips(9705));
    programme_ = Creer<QTextEdit>(centre, "Programme", RectTwips(120, 120, 4695, 3375));
    programme_->setAcceptRichText(false);
    CreerSupport();
    pic_ = new VueGL(
        etat_,
        [this] {
            OptionsScene o{Camera(vue_->Choisie()), affichage_->CHK->isChecked(),
                           affichage_->Optiontracer->isChecked()};
            o.trajectoire = affichage_->ChkTrajectoire->isChecked();
            return o;
        },
        centre);
    pic_->setGeometry(RectTwips(4920, 120, 5490, 3555));
    connect(pic_, &VueGL::ContexteIndisponible, this,
            [this] { QMessageBox::warning(this, windowTitle(), "format de pixels inconnu"); });
    ConnecterMenus();
    ConnecterAffichage();
    editeur_ = new EditeurProgramme(*this, menus_.programme, *programme_, etat_, *this);
    controleurs_ = {editeur_,
                    new ExecuteurFenetre(*this, menus_.programme, *programme_, *commandes_, etat_, *this),
                    new AidesProgramme(*this, menus_.programme, *programme_, etat_, *this),
                    new CommandesJog(*jog_, etat_, *this),
                    new CommandesDestination(*destination_, *transformation_, *simulation_, etat_, *this),
                    new CommandesPiece(*this, menus_.piece, *pince_, *pic_, etat_, *this),
                    new CommandesPince(*pince_, etat_, *this)};
    // Watching its own close after the controllers do, the window is asked
    // first: a close the user cancels reaches none of them (a run goes on).
    installEventFilter(this);
    previsu_ = new PreVisu(*this, etat_, *this);
    connect(previsu_, &PreVisu::Choisi, this, &FenetrePrincipale::InstallerRobotChoisi);
    cellule_ = new DialogueCellule(this, etat_, *this, *pic_);
    courbes_ = new FenetreCourbes(this, etat_, *this);
    verrous_ = std::make_unique<VerrousActivite>(
        menus_, CommandesManuelles{*jog_, *destination_, *transformation_, *pince_}, *previsu_);
}

// Qt would destroy the controls after the state, and before the objects that
// watch their events: a control's last events would reach a half-destroyed
// panel. So the watchers go first, then the controls, while the state is whole.
FenetrePrincipale::~FenetrePrincipale() {
    for (QObject* controleur : controleurs_) delete controleur;
    delete previsu_;
    delete cellule_;
    delete courbes_;
    delete centralWidget();
}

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
    log_->setGeometry(RectTwips(9840 + kElargissementPosition, 1200, 3135, 2325));
    log_->raise();
}

void FenetrePrincipale::EcrireLog(const std::string& texte, int16_t voyant) {
    log_->Ecrire(texte, voyant);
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

void FenetrePrincipale::Voyant(int16_t voyant, bool visible) {
    log_->journal().Voyant(voyant, visible);
    MontrerVoyants();
    destination_->update();  // reaches the screen with the next frame of the view
}

// Jacks, associated and computed elements follow the axes only where they are
// seen: a run without a view does not pay for them at every step. The time
// shown is the frame's, a real-time frame's between two steps included.
void FenetrePrincipale::Redessiner() {
    ActualiserValeursDependantes(etat_.robot);
    simulation_->AfficherTemps(etat_.chrono.instant);
    pic_->Pic_Paint();
}

void FenetrePrincipale::AfficherRepereOutil(const RepereOutil& repere) {
    absolu_->AfficherRepereOutil(repere);
}

void FenetrePrincipale::EcrireAxe(int axe, const std::string& texte) {
    if (axe >= 1 && axe <= kAxesMax) jog_->AxeRobot[axe]->setText(QString::fromStdString(texte));
}

ConfigurationBras FenetrePrincipale::Configuration() {
    return {destination_->PositionHaute->isChecked(), destination_->PositionGauche->isChecked()};
}

void FenetrePrincipale::SurbrillanceReprise(bool visible) {
    commandes_->ImageReturn[1]->setVisible(visible);
}

// On the centre of the continue button, wherever the layout has put it.
void FenetrePrincipale::PointeurSurReprise() {
    const QLabel* bouton = commandes_->ImageReturn[0];
    QCursor::setPos(bouton->mapToGlobal(bouton->rect().center()));
}

void FenetrePrincipale::TraiterEvenements() {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void FenetrePrincipale::LaisserPasserEvenements() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The events that come during the wait run, a stop request among them.
void FenetrePrincipale::Patienter(double secondes) {
    QEventLoop attente;
    QTimer::singleShot(std::max(1, static_cast<int>(secondes * 1000)), &attente, &QEventLoop::quit);
    attente.exec();
}

// The curves left open follow the run or check that ends, once its timing
// is in the state: a check hands it over after it has given the window back.
void FenetrePrincipale::ActiviteChangee(Activite activite) {
    verrous_->Appliquer(activite);
    if (activite == Activite::Libre && courbes_->isVisible()) {
        QTimer::singleShot(0, courbes_, [this] { courbes_->Actualiser(); });
    }
}

void FenetrePrincipale::MontrerVoyants() {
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
    const int largeurPic = W - 30 - programme_->width();
    if (largeurPic >= 0) pic_->resize(largeurPic, pic_->height());
    if (W - 15 >= 0) support_->resize(W - 15, support_->height());
    support_->move(support_->x(), H - support_->height() - 5);
    const int hauteurPic = H - support_->height() - 20;
    if (hauteurPic >= 0) {
        pic_->resize(pic_->width(), hauteurPic);
        programme_->resize(programme_->width(), hauteurPic);
    }
    commandes_->CacherSurbrillances();
}

}  // namespace tarvel
