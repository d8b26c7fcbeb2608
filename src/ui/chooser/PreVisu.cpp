/*
 * Runs the robot chooser window. Ouvrir fills the list from the settings file and lends the
 * state's view to the preview. Each click, or each key that moves the selection, loads that robot
 * into robotPrevisu_ and redraws it. A close by the user gives the view back and then emits the
 * last choice. An application-wide event filter notes the quit, so that the final close emits
 * nothing.
 */
#include "ui/chooser/PreVisu.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <functional>
#include <utility>

#include "ui/chooser/VuePrevisu.h"
#include "ui/commun/Disposition.h"

namespace tarvel {

namespace {

// The preview's starting view, set at each opening.
constexpr Vue kVueOuverture{45, 0, 45, 0.0018f, 0, 0};

// A list that tells which line its keys made current; a click, or the focus
// coming in, is not a key.
class ListeAuClavier : public QListWidget {
public:
    ListeAuClavier(QWidget* parent, std::function<void(int)> ligneAuClavier)
        : QListWidget(parent), ligneAuClavier_(std::move(ligneAuClavier)) {}

protected:
    void keyPressEvent(QKeyEvent* evenement) override {
        // The row is compared before and after the key, so keys that do not move the selection, or
        // leave none, preview nothing.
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

PreVisu::PreVisu(QWidget& fenetre, Etat& etat, Ihm& ihm)
    : QWidget(&fenetre, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint),
      etat_(etat),
      ihm_(ihm) {
    setObjectName("PreVisu");
    setWindowTitle("Chargement Robot");
    setWindowIcon(QIcon(":/images/icone.xpm"));
    // Sizes are in twips: a 120 margin around the 4605-wide preview, and the 1740-high list below
    // its 3840 top. For example, 4845 twips wide is 323 px.
    setFixedSize(Twips(120 + 4605 + 120), Twips(3840 + 1740 + 120));
    PicPrevisu = new VuePrevisu(robotPrevisu_, etat_.vue, this);
    PicPrevisu->setGeometry(RectTwips(120, 120, 4605, 3615));
    List1 = new ListeAuClavier(this, [this](int ligne) { Cliquer(ligne); });
    List1->setObjectName("List1");
    List1->setGeometry(RectTwips(120, 3840, 4575, 1740));
    List1->setFont(PoliceListe());
    QPalette gris = List1->palette();
    gris.setColor(QPalette::Text, QColor(0x80, 0x80, 0x80));
    List1->setPalette(gris);
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* ligne) { Cliquer(List1->row(ligne)); });
    // Filters every application event in order to catch Quit.
    QCoreApplication::instance()->installEventFilter(this);
}

void PreVisu::Ouvrir(bool effacerLog) {
    // When already open, the window is only brought forward; its choice and borrowed view are left
    // as they are.
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    if (effacerLog) ihm_.EffacerLog();
    PlacerSurFenetre();
    // The state's view is saved before the preview's view replaces it; closeEvent puts it back.
    vueAvant_ = etat_.vue;
    // Reset, so a close with no click emits the empty choice.
    choix_ = {};
    etat_.vue = kVueOuverture;
    // The settings file name is kept for the clicks that choose from it.
    fichierIni_ = etat_.FichierSettings();
    Init_Liste_robot(fichierIni_);
    show();
    PicPrevisu->update();
}

// Its top 150 twips below the main window's, its left a third of the way across.
void PreVisu::PlacerSurFenetre() {
    const QRect f = parentWidget()->frameGeometry();
    move(f.left() + f.width() / 3, f.top() + Twips(150));
}

void PreVisu::Init_Liste_robot(const std::string& fichier) {
    List1->clear();
    for (const std::string& nom : ListeRobots(fichier, ihm_)) List1->addItem(QString::fromStdString(nom));
}

void PreVisu::Cliquer(int ligne) {
    // ChoisirRobot loads into robotPrevisu_, which PicPrevisu draws by reference, so its lists
    // must be compiled again.
    choix_ = ChoisirRobot(etat_, fichierIni_, ligne, robotPrevisu_, ihm_);
    PicPrevisu->RobotChange();
}

void PreVisu::closeEvent(QCloseEvent* evenement) {
    evenement->accept();
    hide();
    // At quit, nothing is restored or emitted.
    if (finDuProgramme_) return;
    etat_.vue = vueAvant_;
    // Emits the choice and resets it in one step.
    Q_EMIT Choisi(std::exchange(choix_, {}));
}

bool PreVisu::eventFilter(QObject* cible, QEvent* evenement) {
    // Only the application's own Quit sets the flag; the event still goes on to normal handling.
    if (cible == QCoreApplication::instance() && evenement->type() == QEvent::Quit) finDuProgramme_ = true;
    return QWidget::eventFilter(cible, evenement);
}

}  // namespace tarvel
