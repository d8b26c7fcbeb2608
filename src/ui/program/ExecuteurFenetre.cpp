/*
 * Ties the program menu items and the panel's stop and continue images to runs of the editor's
 * text, all sharing the session record etat_, whose activite field says what is under way.
 * Executer and ExecuterDepuisCurseur build a SourceEditeur over the editor and run it out in one
 * call. PasAPas keeps a SourceEditeur and an Execution alive in sourcePas_ and pas_ and advances
 * one step per call. Runs that return an end pass through Terminer for the closing log lines and
 * the caret, and FinirPas drops the stepping so the next PasAPas starts over.
 */
#include "ui/program/ExecuteurFenetre.h"

#include <QEvent>
#include <QTextBlock>

#include "session/Activite.h"
#include "session/Chronologie.h"
#include "session/Collisions.h"
#include "session/program/Execution.h"
#include "ui/commun/FinSaisie.h"
#include "ui/program/PanneauCommandes.h"
#include "ui/program/SourceEditeur.h"

namespace tarvel {

ExecuteurFenetre::ExecuteurFenetre(QWidget& fenetre, const MenusProgramme& menus, QTextEdit& programme,
                                   PanneauCommandes& commandes, Etat& etat, Ihm& ihm)
    : QObject(&fenetre), fenetre_(fenetre), programme_(programme), etat_(etat), ihm_(ihm) {
    connect(menus.mnuExecute, &QAction::triggered, this, &ExecuteurFenetre::Executer);
    connect(menus.mnuPasAPas, &QAction::triggered, this, &ExecuteurFenetre::PasAPas);
    connect(menus.mnuExecuterCurseur, &QAction::triggered, this, &ExecuteurFenetre::ExecuterDepuisCurseur);
    connect(&commandes, &PanneauCommandes::ArretDemande, this, &ExecuteurFenetre::Arreter);
    connect(&commandes, &PanneauCommandes::RepriseDemandee, this, &ExecuteurFenetre::Reprendre);
    // Filtering the window's own events lets a close during a run raise the stop request (see
    // eventFilter).
    fenetre.installEventFilter(this);
}

void ExecuteurFenetre::Arreter() {
    // The flag goes up whatever the activity, so a run deeper in the call stack sees it at its
    // next step; only a stepping waiting between two steps is ended here directly.
    etat_.Arret = true;
    if (etat_.activite != Activite::EntrePas) return;
    Terminer(pas_->Arreter());
    FinirPas();
}

// A box left half-edited at the PAUSE is played now, while jogs still belong
// to the wait.
void ExecuteurFenetre::Reprendre() {
    if (etat_.activite != Activite::Pause) return;
    TerminerSaisie(fenetre_);
    etat_.Reprise = true;
}

// A run or a check is under way further down the call stack.
bool ExecuteurFenetre::Occupe() {
    // EntrePas counts as free, so a new command may start while a stepping waits; Executer and
    // ExecuterDepuisCurseur then discard that stepping through FinirPas.
    const bool occupe = etat_.activite != Activite::Libre && etat_.activite != Activite::EntrePas;
    if (occupe) ihm_.EcrireLog("Un programme est déjà en cours", VoyantRouge);
    return occupe;
}

bool ExecuteurFenetre::RobotPret() {
    if (!etat_.RobotCharge) ihm_.EcrireLog("Vous devez charger un Robot", VoyantRouge);
    return etat_.RobotCharge;
}

void ExecuteurFenetre::FinirPas() {
    // pas_ was built over *sourcePas_, so it is released first.
    pas_.reset();
    sourcePas_.reset();
}

// A stopped run leaves no line selected: no line failed. The log ends with
// how close the run came to a contact, with the control on, then with the
// program's time where the run ended.
void ExecuteurFenetre::Terminer(FinExecution fin) {
    if (const std::optional<std::string> approche = TexteApproche(etat_, etat_.collisions.approche)) {
        ihm_.EcrireLog(*approche, SansVoyant);
    }
    ihm_.EcrireLog(TexteDureeCycle(etat_.chrono), SansVoyant);
    // FinDuTexte puts the caret at the end and Arret clears the selection; any other end keeps the
    // last painted line selected, as SourceEditeur with montrer true selects each line it paints.
    if (fin == FinExecution::FinDuTexte) programme_.moveCursor(QTextCursor::End);
    if (fin == FinExecution::Arret) {
        QTextCursor curseur = programme_.textCursor();
        curseur.clearSelection();
        programme_.setTextCursor(curseur);
    }
}

void ExecuteurFenetre::Executer() {
    if (Occupe()) return;
    FinirPas();
    SourceEditeur source(programme_, true);
    // SimulationFichier may return no end, and then no closing log lines are written.
    const std::optional<FinExecution> fin = SimulationFichier(etat_, ihm_, source);
    if (fin) Terminer(*fin);
}

void ExecuteurFenetre::PasAPas() {
    if (Occupe() || !RobotPret()) return;
    if (!pas_) {
        sourcePas_ = std::make_unique<SourceEditeur>(programme_, true);
        pas_ = std::make_unique<Execution>(etat_, ihm_, *sourcePas_);
    }
    const std::optional<FinExecution> fin = pas_->Pas();
    // No end yet: pas_ and sourcePas_ stay for the next call, which continues from here.
    if (!fin) return;
    FinirPas();
    Terminer(*fin);
}

void ExecuteurFenetre::ExecuterDepuisCurseur() {
    if (Occupe() || !RobotPret()) return;
    FinirPas();
    SourceEditeur source(programme_, true);
    // The caret's block number is the first line run; the temporary Execution is carried to its
    // end by its Terminer.
    const FinExecution fin = Execution(etat_, ihm_, source, programme_.textCursor().blockNumber()).Terminer();
    Terminer(fin);
}

bool ExecuteurFenetre::eventFilter(QObject* cible, QEvent* evenement) {
    // The event is passed on unchanged, so the window still closes after the stop request.
    if (etat_.activite != Activite::Libre && evenement->type() == QEvent::Close) Arreter();
    return QObject::eventFilter(cible, evenement);
}

}  // namespace tarvel
