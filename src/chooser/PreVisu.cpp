/*
 * Builds the chooser window, fills its list from the settings file at each fresh opening and
 * passes each click to ChoisirRobot, which reads the robot into robotPrevisu_ for PicPrevisu to
 * show. When the user closes it, the window is hidden and the chosen robot is set up in the main
 * window: Robot_Act is saved, the grid and workpiece lists are rebuilt in the main view's GL
 * context, then the robot and its tool frame are set up. An event filter on the whole application
 * notes Quit, so that the closing at the program's end sets nothing up.
 */
#include "chooser/PreVisu.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include "app/Disposition.h"
#include "app/FenetrePrincipale.h"
#include "chooser/ChoixRobot.h"
#include "chooser/VuePrevisu.h"
#include "kinematics/Chaine.h"
#include "view/InitOpenGL.h"
#include "view/ListesAffichage.h"
#include "view/VueGL.h"

namespace tarvel {

namespace {

constexpr Vue kVueOuverture{45, 0, 45, 0.0018f, 0, 0};

QFont PoliceListe() {
    QFont police("DejaVu Sans");
    police.setPointSizeF(9.75);
    police.setBold(true);
    police.setItalic(true);
    return police;
}

}  // namespace

PreVisu::PreVisu(FenetrePrincipale& fenetre, VueGL& pic)
    : QWidget(&fenetre, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint),
      fenetre_(fenetre),
      pic_(pic) {
    setObjectName("PreVisu");
    setWindowTitle("Chargement Robot");
    setWindowIcon(QIcon(":/images/icone.xpm"));
    // Sizes are in twips: 120 margins around the 4605-wide preview, with the 1740-high list below
    // it at 3840.
    setFixedSize(Twips(120 + 4605 + 120), Twips(3840 + 1740 + 120));
    PicPrevisu = new VuePrevisu(robotPrevisu_, fenetre_.etat().vue, this);
    PicPrevisu->setGeometry(RectTwips(120, 120, 4605, 3615));
    List1 = Creer<QListWidget>(this, "List1", RectTwips(120, 3840, 4575, 1740));
    List1->setFont(PoliceListe());
    QPalette gris = List1->palette();
    gris.setColor(QPalette::Text, QColor(0x80, 0x80, 0x80));
    List1->setPalette(gris);
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* ligne) { Cliquer(List1->row(ligne)); });
    // Installed on the application, not on the widget, so that the Quit event is seen.
    QCoreApplication::instance()->installEventFilter(this);
}

void PreVisu::Ouvrir() {
    // When the chooser is already open, the view and the list are not reset.
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    fenetre_.EffacerLog();
    PlacerSurFenetre();
    fenetre_.etat().vue = kVueOuverture;
    // Kept for the clicks and for saving Robot_Act on close.
    fichierIni_ = fenetre_.etat().FichierSettings();
    Init_Liste_robot(fichierIni_);
    show();
    PicPrevisu->update();
}

// Its top 150 twips below the main window's, its left a third of the way across.
void PreVisu::PlacerSurFenetre() {
    const QRect f = fenetre_.frameGeometry();
    move(f.left() + f.width() / 3, f.top() + Twips(150));
}

void PreVisu::Init_Liste_robot(const std::string& fichier) {
    List1->clear();
    for (const std::string& nom : ListeRobots(fichier, fenetre_)) List1->addItem(QString::fromStdString(nom));
}

void PreVisu::Cliquer(int ligne) {
    ChoisirRobot(fenetre_.etat(), fichierIni_, ligne, robotPrevisu_, fenetre_);
    PicPrevisu->RobotChange();
}

void PreVisu::closeEvent(QCloseEvent* evenement) {
    evenement->accept();
    hide();
    // At the program's end the chooser is only hidden; nothing is saved or set up.
    if (!finDuProgramme_) InstallerRobotChoisi();
}

bool PreVisu::eventFilter(QObject* cible, QEvent* evenement) {
    if (cible == QCoreApplication::instance() && evenement->type() == QEvent::Quit) finDuProgramme_ = true;
    return QWidget::eventFilter(cible, evenement);
}

// The main view's grid and workpiece lists take the values the clicks read;
// the robot's lists come with its set-up.
void PreVisu::InstallerRobotChoisi() {
    Etat& etat = fenetre_.etat();
    // Saved before the log is cleared; the failure is logged last so that it stays visible.
    const bool enregistre = EnregistrerRobotActif(etat, fichierIni_);
    fenetre_.EffacerLog();
    // The lists are built with the main view's GL context made current.
    pic_.AvecContexte([&etat] {
        Init_Grille(etat.grille);
        Creer_Liste_Element(etat.Piece, etat.ModeAffichage);
    });
    fenetre_.Init_robot(etat.FichierRobot);
    fenetre_.Pic_Paint();
    // Computed again after Init_robot, since the robot in the state has just changed.
    etat.repereOutil = CalculRepereOutil(etat.robot);
    fenetre_.AfficherRepereOutil(etat.repereOutil);
    fenetre_.Voyant(VoyantVert, false);
    fenetre_.Voyant(VoyantRouge, false);
    if (!enregistre) {
        fenetre_.EcrireLog("Robot_Act non enregistré : écriture impossible de " + fichierIni_, VoyantRouge);
    }
}

}  // namespace tarvel
