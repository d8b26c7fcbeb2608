#include "ui/program/ExecuteurFenetre.h"

#include <QEvent>
#include <QTextBlock>

#include "session/program/Execution.h"
#include "ui/program/PanneauCommandes.h"
#include "ui/program/SourceEditeur.h"

namespace tarvel {

ExecuteurFenetre::ExecuteurFenetre(QWidget& fenetre, const MenusProgramme& menus, QTextEdit& programme,
                                   PanneauCommandes& commandes, Etat& etat, Ihm& ihm)
    : QObject(&fenetre), programme_(programme), etat_(etat), ihm_(ihm) {
    connect(menus.mnuExecute, &QAction::triggered, this, &ExecuteurFenetre::Executer);
    connect(menus.mnuPasAPas, &QAction::triggered, this, &ExecuteurFenetre::PasAPas);
    connect(menus.mnuExecuterCurseur, &QAction::triggered, this, &ExecuteurFenetre::ExecuterDepuisCurseur);
    connect(&commandes, &PanneauCommandes::ArretDemande, this, [this] {
        etat_.Arret = true;
        if (!enCours_) FinirPas();
    });
    connect(&commandes, &PanneauCommandes::RepriseDemandee, this, [this] { etat_.Reprise = true; });
    fenetre.installEventFilter(this);
}

bool ExecuteurFenetre::Occupe() {
    if (enCours_) ihm_.EcrireLog("Un programme est déjà en cours", VoyantRouge);
    return enCours_;
}

bool ExecuteurFenetre::RobotPret() {
    if (!etat_.RobotCharge) ihm_.EcrireLog("Vous devez charger un Robot", VoyantRouge);
    return etat_.RobotCharge;
}

void ExecuteurFenetre::FinirPas() {
    pas_.reset();
    sourcePas_.reset();
}

void ExecuteurFenetre::Terminer(FinExecution fin) {
    if (fin == FinExecution::FinDuTexte) programme_.moveCursor(QTextCursor::End);
}

void ExecuteurFenetre::Executer() {
    if (Occupe()) return;
    FinirPas();
    enCours_ = true;
    SourceEditeur source(programme_, true);
    const std::optional<FinExecution> fin = SimulationFichier(etat_, ihm_, source);
    enCours_ = false;
    if (fin) Terminer(*fin);
}

void ExecuteurFenetre::PasAPas() {
    if (Occupe() || !RobotPret()) return;
    // A stop asked for between two steps, with Escape, ends the stepping too.
    if (etat_.Arret) FinirPas();
    if (!pas_) {
        sourcePas_ = std::make_unique<SourceEditeur>(programme_, true);
        pas_ = std::make_unique<Execution>(etat_, ihm_, *sourcePas_);
    }
    enCours_ = true;
    const std::optional<FinExecution> fin = pas_->Pas();
    enCours_ = false;
    if (!fin) return;
    FinirPas();
    Terminer(*fin);
}

void ExecuteurFenetre::ExecuterDepuisCurseur() {
    if (Occupe() || !RobotPret()) return;
    FinirPas();
    enCours_ = true;
    SourceEditeur source(programme_, true);
    const FinExecution fin = Execution(etat_, ihm_, source, programme_.textCursor().blockNumber()).Terminer();
    enCours_ = false;
    Terminer(fin);
}

bool ExecuteurFenetre::eventFilter(QObject* cible, QEvent* evenement) {
    if (enCours_ && evenement->type() == QEvent::Close) etat_.Arret = true;
    return QObject::eventFilter(cible, evenement);
}

}  // namespace tarvel
