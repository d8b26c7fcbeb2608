#pragma once
// The menu command "S&imulation Fichier" in the main window: it runs the
// editor's text, painting each line as it runs, and the stop and continue
// images raise the requests Arret and Reprise.
#include <QObject>
#include <QTextEdit>
#include <QWidget>

#include "session/Etat.h"
#include "session/Ihm.h"
#include "ui/program/MenusProgramme.h"

namespace tarvel {

class PanneauCommandes;

class ExecuteurFenetre : public QObject {
    Q_OBJECT
public:
    // Connects the menu item mnuExecute and the panel's images; watches
    // `fenetre` for its close.
    ExecuteurFenetre(QWidget& fenetre, const MenusProgramme& menus, QTextEdit& programme, PanneauCommandes& commandes,
                     Etat& etat, Ihm& ihm);

    // A run started while another waits at a PAUSE is refused with a log
    // line. A run that reaches the end of the text leaves the caret there;
    // one that ends early leaves its last line selected.
    void Executer();

protected:
    // Closing the window during a PAUSE stops the run, so the wait ends.
    bool eventFilter(QObject* cible, QEvent* evenement) override;

private:
    QTextEdit& programme_;
    Etat& etat_;
    Ihm& ihm_;
    bool enCours_ = false;
};

}  // namespace tarvel
