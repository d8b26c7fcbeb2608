#pragma once
// PreVisu, the robot chooser "Chargement Robot": a small window that stays on
// top, lists the robots of the settings file and previews the one clicked.
// Closing it by its close box makes the last robot clicked the current one
// in the main window; the end of the program closes it without that. It is hidden, not destroyed, so the previewed
// robot stays for the next opening.
#include <QListWidget>
#include <QWidget>
#include <string>

#include "robot/Robot.h"

namespace tarvel {

class FenetrePrincipale;
class VueGL;
class VuePrevisu;

class PreVisu : public QWidget {
    Q_OBJECT
public:
    // `pic` is the main window's view, set up again when the chooser closes.
    PreVisu(FenetrePrincipale& fenetre, VueGL& pic);

    // Shows the chooser, or only brings it forward when it is open.
    void Ouvrir();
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
    VueGL& pic_;
    std::string fichierIni_;
    Robot robotPrevisu_;
    bool finDuProgramme_ = false;
};

}  // namespace tarvel
