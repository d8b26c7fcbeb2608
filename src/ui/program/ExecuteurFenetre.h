#pragma once
// The menu commands that run the editor's text in the main window, painting
// each line as it runs: the whole text, from the caret's line, or one
// instruction line at a time. The stop image and Escape raise the request
// Arret, which a run sees at the next step of its move or at a PAUSE, and
// which ends a stepping between two steps; the continue image raises
// Reprise only while a PAUSE waits.
#include <QObject>
#include <QTextEdit>
#include <QWidget>
#include <memory>

#include "session/Etat.h"
#include "session/Ihm.h"
#include "session/program/Execution.h"
#include "ui/program/MenusProgramme.h"
#include "ui/program/SourceEditeur.h"

namespace tarvel {

class PanneauCommandes;

class ExecuteurFenetre : public QObject {
    Q_OBJECT
public:
    // Connects the menu item mnuExecute and the panel's images; watches
    // `fenetre` for its close.
    ExecuteurFenetre(QWidget& fenetre, const MenusProgramme& menus, QTextEdit& programme, PanneauCommandes& commandes,
                     Etat& etat, Ihm& ihm);

    // A run started while another or a check is under way is refused with a
    // log line. A run that reaches the end of the text leaves the caret there;
    // one that ends early leaves its last line selected. The log ends with the
    // run's closest approach, while the collision control is on, and the
    // cycle time, however the run ended.
    void Executer();
    // The next instruction line of the stepping, the first one when none is
    // under way, then a wait: the arguments, the destination point and the
    // orientation carry from step to step as in a whole run. A stop, the
    // end of the run and any other run end the stepping.
    void PasAPas();
    // A run from the caret's line, from the current pose, its arguments at 0.
    void ExecuterDepuisCurseur();

protected:
    // Closing the window during a run stops it, so a move or a wait ends.
    bool eventFilter(QObject* cible, QEvent* evenement) override;

private:
    void Arreter();
    void Reprendre();
    bool Occupe();
    bool RobotPret();
    void FinirPas();
    void Terminer(FinExecution fin);

    QWidget& fenetre_;
    QTextEdit& programme_;
    Etat& etat_;
    Ihm& ihm_;
    std::unique_ptr<SourceEditeur> sourcePas_;
    std::unique_ptr<Execution> pas_;  // the stepping under way
};

}  // namespace tarvel
