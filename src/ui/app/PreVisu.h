#pragma once
// PreVisu, the robot chooser "Chargement Robot": a small window that stays on
// top, lists the robots of the settings file and previews the one clicked or
// reached with the keys. Closing it by its close box makes the last robot
// previewed the current one in the main window, if it can be set up; the end
// of the program closes it without that. It is hidden, not destroyed, so the
// previewed robot stays for the next opening.
#include <QListWidget>
#include <QWidget>
#include <string>

#include "robot/Robot.h"
#include "session/chooser/ChoixRobot.h"

namespace tarvel {

class FenetrePrincipale;
class VuePrevisu;

class PreVisu : public QWidget {
    Q_OBJECT
public:
    explicit PreVisu(FenetrePrincipale& fenetre);

    // Shows the chooser, or only brings it forward when it is open. The
    // main window's log is emptied first unless it holds why the start-up
    // opens the chooser.
    void Ouvrir(bool effacerLog = true);
    // Fills List1 from the settings file.
    void Init_Liste_robot(const std::string& fichier);

    QListWidget* List1 = nullptr;
    VuePrevisu* PicPrevisu = nullptr;

protected:
    void closeEvent(QCloseEvent* evenement) override;
    // Notes the end of the program, which closes every window: the chooser
    // then goes without setting anything up.
    bool eventFilter(QObject* cible, QEvent* evenement) override;

private:
    void Cliquer(int ligne);
    void PlacerSurFenetre();
    void InstallerRobotChoisi();

    FenetrePrincipale& fenetre_;
    std::string fichierIni_;
    Robot robotPrevisu_;
    RobotChoisi choix_;  // the robot last previewed since the chooser opened
    Vue vueAvant_;       // the main view's, back when nothing new is set up
    bool finDuProgramme_ = false;
};

}  // namespace tarvel
