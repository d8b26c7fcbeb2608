#pragma once
// PreVisu, the robot chooser "Chargement Robot": a small window that stays on
// top, lists the robots of the settings file and previews the one clicked or
// reached with the keys. Closing it by its close box tells which robot was
// previewed last, for the window that owns it to set up; the end of the
// program closes it without that. It is hidden, not destroyed, so the
// previewed robot stays for the next opening.
#include <QListWidget>
#include <QWidget>
#include <string>

#include "robot/Robot.h"
#include "session/Etat.h"
#include "session/Ihm.h"
#include "session/chooser/ChoixRobot.h"

namespace tarvel {

class VuePrevisu;

class PreVisu : public QWidget {
    Q_OBJECT
public:
    // A window of its own over `fenetre`, placed on it at each opening. While
    // open it borrows the state's view for the preview; the reading's
    // progress and faults go to `ihm`'s log. The three outlive it.
    PreVisu(QWidget& fenetre, Etat& etat, Ihm& ihm);

    // Shows the chooser, or only brings it forward when it is open. The
    // log is emptied first unless it holds why the start-up opens the
    // chooser.
    void Ouvrir(bool effacerLog = true);
    // Fills List1 from the settings file.
    void Init_Liste_robot(const std::string& fichier);

    QListWidget* List1 = nullptr;
    VuePrevisu* PicPrevisu = nullptr;

Q_SIGNALS:
    // Closed by its close box: the robot previewed last since it opened
    // (number 0 when none was). The view it borrowed is already given back,
    // so a robot that cannot be set up leaves the view as it was before.
    void Choisi(const RobotChoisi& choix);

protected:
    void closeEvent(QCloseEvent* evenement) override;
    // Notes the end of the program, which closes every window: the chooser
    // then goes without telling a choice.
    bool eventFilter(QObject* cible, QEvent* evenement) override;

private:
    void Cliquer(int ligne);
    void PlacerSurFenetre();

    Etat& etat_;
    Ihm& ihm_;
    std::string fichierIni_;
    Robot robotPrevisu_;
    RobotChoisi choix_;  // the robot last previewed since the chooser opened
    Vue vueAvant_;       // the main view's, given back at the close
    bool finDuProgramme_ = false;
};

}  // namespace tarvel
