/*
 * The chooser window. Its constructor places a preview view and a list, both sized in twips, and
 * watches the whole application for its Quit event. Ouvrir saves the main view, switches it to a
 * fixed opening view and fills the list from the settings file. Each click or keyed move previews
 * a robot through ChoisirRobot, which is remembered in choix_. Closing hides the window and,
 * unless the program is ending, installs that robot through the main window. When installing
 * fails, the view saved at opening comes back.
 */
#include "ui/app/PreVisu.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <functional>
#include <utility>

#include "session/chooser/ChoixRobot.h"
#include "ui/app/FenetrePrincipale.h"
#include "ui/chooser/VuePrevisu.h"
#include "ui/commun/Disposition.h"

namespace tarvel {

namespace {

// Put in the main state while the chooser is open; vueAvant_ replaces it when nothing new is set
// up.
constexpr Vue kVueOuverture{45, 0, 45, 0.0018f, 0, 0};

// A list that tells which line its keys made current; a click, or the focus
// coming in, is not a key.
class ListeAuClavier : public QListWidget {
public:
    ListeAuClavier(QWidget* parent, std::function<void(int)> ligneAuClavier)
        : QListWidget(parent), ligneAuClavier_(std::move(ligneAuClavier)) {}

protected:
    void keyPressEvent(QKeyEvent* evenement) override {
        // The key is handled first and the row compared after. A key that does not move the
        // current row, or leaves none (-1), previews nothing.
        const int avant = currentRow();
        QListWidget::keyPressEvent(evenement);
        if (currentRow() != avant && currentRow() >= 0) ligneAuClavier_(currentRow());
    }

private:
    std::function<void(int)> ligneAuClavier_;
};

QFont PoliceListe() {
    QFont police("DejaVu Sans");
    police.setPointSizeF(9.75);
    police.setBold(true);
    police.setItalic(true);
    return police;
}

}  // namespace

PreVisu::PreVisu(FenetrePrincipale& fenetre)
    : QWidget(&fenetre, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint),
      fenetre_(fenetre) {
    setObjectName("PreVisu");
    setWindowTitle("Chargement Robot");
    setWindowIcon(QIcon(":/images/icone.xpm"));
    // Twips turns each size: margins of 120 around the 4605-wide view, with the list's 1740 at
    // 3840 below it.
    setFixedSize(Twips(120 + 4605 + 120), Twips(3840 + 1740 + 120));
    PicPrevisu = new VuePrevisu(robotPrevisu_, fenetre_.etat().vue, this);
    PicPrevisu->setGeometry(RectTwips(120, 120, 4605, 3615));
    List1 = new ListeAuClavier(this, [this](int ligne) { Cliquer(ligne); });
    List1->setObjectName("List1");
    List1->setGeometry(RectTwips(120, 3840, 4575, 1740));
    List1->setFont(PoliceListe());
    QPalette gris = List1->palette();
    gris.setColor(QPalette::Text, QColor(0x80, 0x80, 0x80));
    List1->setPalette(gris);
    // Clicks preview too, including a click on the row already current, which the key handler
    // would skip.
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* ligne) { Cliquer(List1->row(ligne)); });
    // Installed on the application so that eventFilter sees its Quit event.
    QCoreApplication::instance()->installEventFilter(this);
}

void PreVisu::Ouvrir(bool effacerLog) {
    // When already open, it is only raised, so vueAvant_ and choix_ are not overwritten by a
    // second call.
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    if (effacerLog) fenetre_.EffacerLog();
    PlacerSurFenetre();
    // The view is saved before the opening view replaces it. choix_ is emptied so that a close
    // without a click reinstalls the current robot.
    vueAvant_ = fenetre_.etat().vue;
    choix_ = {};
    fenetre_.etat().vue = kVueOuverture;
    // Kept so that the list, each choice and the save of Robot_Act all use the same settings file.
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
    // choix_ takes whatever ChoisirRobot returns for the row. A numero of 0 sends the close back
    // to the current robot.
    choix_ = ChoisirRobot(fenetre_.etat(), fichierIni_, ligne, robotPrevisu_, fenetre_);
    PicPrevisu->RobotChange();
}

void PreVisu::closeEvent(QCloseEvent* evenement) {
    evenement->accept();
    hide();
    if (!finDuProgramme_) InstallerRobotChoisi();
}

bool PreVisu::eventFilter(QObject* cible, QEvent* evenement) {
    // The base result is returned, so the Quit event still goes on to the application.
    if (cible == QCoreApplication::instance() && evenement->type() == QEvent::Quit) finDuProgramme_ = true;
    return QWidget::eventFilter(cible, evenement);
}

// The robot previewed, or the current one again when none was. Refused, it
// leaves the current robot, its number in the settings and its lights as
// they are, and the main view as it was before the chooser opened.
void PreVisu::InstallerRobotChoisi() {
    Etat& etat = fenetre_.etat();
    // exchange empties choix_, so a later close with no new click does not install the same choice
    // again.
    const RobotChoisi choix = std::exchange(choix_, {});
    fenetre_.EffacerLog();
    // With numero 0 (nothing previewed since opening) the current robot's file is installed again.
    const std::string fichier = choix.numero != 0 ? choix.fichier : etat.FichierRobot;
    // An empty file name is not installed. In either failure the view saved at opening comes back
    // and is drawn.
    if (fichier.empty() || !fenetre_.InstallerRobot(fichier)) {
        if (fichier.empty()) fenetre_.EcrireLog("Aucun robot choisi", SansVoyant);
        etat.vue = vueAvant_;
        fenetre_.Pic_Paint();
        return;
    }
    // The current robot was installed again, so there is no new number to record.
    if (choix.numero == 0) return;
    etat.NumeroRobot = choix.numero;
    // A failed save is only logged; the robot stays installed and NumeroRobot keeps its new value.
    if (!EnregistrerRobotActif(etat, fichierIni_)) {
        fenetre_.EcrireLog("Robot_Act non enregistré : écriture impossible de " + fichierIni_, VoyantRouge);
    }
}

}  // namespace tarvel
