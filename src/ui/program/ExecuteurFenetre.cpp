#include "ui/program/ExecuteurFenetre.h"

#include <QEvent>
#include <QTextBlock>

#include "robot/Robot.h"
#include "session/program/Execution.h"
#include "ui/program/PanneauCommandes.h"

namespace tarvel {

namespace {

// The editor's lines are its blocks, read as the run reaches them.
class SourceEditeur : public SourceProgramme {
public:
    explicit SourceEditeur(QTextEdit& editeur) : editeur_(editeur) {}

    std::optional<std::string> Ligne(int numero) override {
        const QTextBlock bloc = editeur_.document()->findBlockByNumber(numero);
        if (!bloc.isValid()) return std::nullopt;
        return bloc.text().toStdString();
    }

    // Painted at once: the run lets no paint event through until its next PAUSE.
    void Peindre(int numero, int32_t couleur) override {
        QTextCursor curseur(editeur_.document()->findBlockByNumber(numero));
        curseur.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        const CouleurRGB c = DecomposerCouleur(couleur);
        QTextCharFormat format;
        format.setForeground(QColor(c.R, c.G, c.B));
        curseur.mergeCharFormat(format);
        editeur_.setTextCursor(curseur);
        editeur_.viewport()->repaint();
    }

private:
    QTextEdit& editeur_;
};

}  // namespace

ExecuteurFenetre::ExecuteurFenetre(QWidget& fenetre, const MenusProgramme& menus, QTextEdit& programme,
                                   PanneauCommandes& commandes, Etat& etat, Ihm& ihm)
    : QObject(&fenetre), programme_(programme), etat_(etat), ihm_(ihm) {
    connect(menus.mnuExecute, &QAction::triggered, this, &ExecuteurFenetre::Executer);
    connect(&commandes, &PanneauCommandes::ArretDemande, this, [this] { etat_.Arret = true; });
    connect(&commandes, &PanneauCommandes::RepriseDemandee, this, [this] { etat_.Reprise = true; });
    fenetre.installEventFilter(this);
}

void ExecuteurFenetre::Executer() {
    if (enCours_) {
        ihm_.EcrireLog("Un programme est déjà en cours", VoyantRouge);
        return;
    }
    enCours_ = true;
    SourceEditeur source(programme_);
    const std::optional<FinExecution> fin = SimulationFichier(etat_, ihm_, source);
    enCours_ = false;
    if (fin == FinExecution::FinDuTexte) programme_.moveCursor(QTextCursor::End);
}

bool ExecuteurFenetre::eventFilter(QObject* cible, QEvent* evenement) {
    if (enCours_ && evenement->type() == QEvent::Close) etat_.Arret = true;
    return QObject::eventFilter(cible, evenement);
}

}  // namespace tarvel
