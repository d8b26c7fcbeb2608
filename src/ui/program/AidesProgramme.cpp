/*
 * Connects the program editor's insert and check menu items. An insertion builds a MOVEJ line from
 * the robot, or a MOVEA line plus an optional comment from the inverse model, and writes them at
 * the caret on lines of their own, painting the first. Verifier runs VerifierProgramme under a
 * guard that holds the check activity, keeps the window live through the stop callback, then keeps
 * the check's path and times, highlights the failing line and logs the outcome. The highlight is
 * an extra selection paired with the texteSurligne_ snapshot.
 */
#include "ui/program/AidesProgramme.h"

#include <QTextBlock>
#include <utility>

#include "session/Activite.h"
#include "session/Chronologie.h"
#include "session/Collisions.h"
#include "session/program/Apprentissage.h"
#include "session/program/LigneProgramme.h"
#include "session/program/Verification.h"
#include "ui/program/SourceEditeur.h"

namespace tarvel {

AidesProgramme::AidesProgramme(QWidget& fenetre, const MenusProgramme& menus, QTextEdit& programme, Etat& etat,
                               Ihm& ihm)
    : QObject(&fenetre), programme_(programme), etat_(etat), ihm_(ihm) {
    connect(menus.mnuInsererMOVEJ, &QAction::triggered, this, &AidesProgramme::InsererMOVEJ);
    connect(menus.mnuInsererMOVEA, &QAction::triggered, this, &AidesProgramme::InsererMOVEA);
    connect(menus.mnuVerifier, &QAction::triggered, this, &AidesProgramme::Verifier);
    // A run paints its own progress: the last check's highlight goes.
    for (QAction* run : {menus.mnuExecute, menus.mnuPasAPas, menus.mnuExecuterCurseur}) {
        connect(run, &QAction::triggered, this, [this] { programme_.setExtraSelections({}); });
    }
    // Paints change the format only: the highlight stays until the text itself changes.
    connect(&programme_, &QTextEdit::textChanged, this, [this] {
        // Painting a line changes only formats but still emits textChanged; comparing the plain
        // text with the snapshot keeps the highlight through paints and drops it at the first real
        // edit.
        if (!programme_.extraSelections().isEmpty() && programme_.toPlainText() != texteSurligne_) {
            programme_.setExtraSelections({});
        }
    });
}

bool AidesProgramme::RobotPret() {
    // Logged with a red light; each command returns early on false.
    if (!etat_.RobotCharge) ihm_.EcrireLog("Vous devez charger un Robot", VoyantRouge);
    return etat_.RobotCharge;
}

void AidesProgramme::InsererMOVEJ() {
    if (RobotPret()) Inserer({LigneMOVEJ(etat_.robot)});
}

void AidesProgramme::InsererMOVEA() {
    if (!RobotPret()) return;
    const std::optional<LigneMOVEA> appris = ApprendreMOVEA(etat_.robot, ihm_.Configuration());
    // ApprendreMOVEA gives nothing for a robot kind with no inverse model; the log then names the
    // kind.
    if (!appris) {
        ihm_.EcrireLog("Aucun modèle inverse pour les robots de type " + std::to_string(etat_.robot.Type), VoyantRouge);
        return;
    }
    std::vector<std::string> lignes{appris->ligne};
    // The comment, when there is one, follows on its own line.
    if (!appris->commentaire.empty()) lignes.push_back(appris->commentaire);
    Inserer(lignes);
}

// In an empty line, before a line when the caret is at its start, after it
// otherwise.
void AidesProgramme::Inserer(const std::vector<std::string>& lignes) {
    QTextCursor curseur = programme_.textCursor();
    curseur.clearSelection();
    // The default format, so the new text does not take a painted colour from the text next to it.
    curseur.setCharFormat(QTextCharFormat());
    const bool vide = curseur.block().text().isEmpty();
    // Three cases: an empty line receives the text; a caret at the start of a non-empty line puts
    // the text before it; anywhere else the text goes in a new line after it. For example, a caret
    // inside "MOVE a" inserts after that line.
    const bool avant = !vide && curseur.atBlockStart();
    if (!vide && !avant) {
        curseur.movePosition(QTextCursor::EndOfBlock);
        curseur.insertBlock();
    }
    // The block of the first inserted line, kept so it can be painted once the text is in.
    const int premier = curseur.blockNumber();
    QStringList texte;
    for (const std::string& l : lignes) texte << QString::fromStdString(l);
    curseur.insertText(texte.join('\n'));
    // Taken before the trailing break, so the caret ends after the new lines and not at the start
    // of the pushed-down line.
    const int fin = curseur.position();
    if (avant) curseur.insertBlock();
    ArgumentsLigne arguments{};
    // Only the first line is painted, in the colour its decoding gives; the decoded arguments are
    // not used.
    PeindreLigne(programme_, premier, DecoderLigne(lignes.front(), arguments).couleur);
    curseur.setPosition(fin);
    curseur.setCharFormat(QTextCharFormat());
    programme_.setTextCursor(curseur);
}

namespace {

// The activity a check gives the window, given back however the check ends.
class GardeVerification {
public:
    GardeVerification(Etat& etat, Ihm& ihm) : etat_(etat), ihm_(ihm) {
        // Arret is cleared so that a stop left from before does not end the check at once; the
        // destructor gives the window back to Libre however the block is left, including by an
        // exception.
        etat_.Arret = false;
        DefinirActivite(etat_, ihm_, Activite::Verification);
    }
    ~GardeVerification() { DefinirActivite(etat_, ihm_, Activite::Libre); }
    GardeVerification(const GardeVerification&) = delete;
    GardeVerification& operator=(const GardeVerification&) = delete;

private:
    Etat& etat_;
    Ihm& ihm_;
};

}  // namespace

void AidesProgramme::Verifier() {
    programme_.setExtraSelections({});
    if (!RobotPret()) return;
    SourceEditeur source(programme_, false);
    BilanVerification bilan;
    {
        GardeVerification garde(etat_, ihm_);
        // The callback lets events through so the window stays live and a stop can be pressed; it
        // returns etat_.Arret as the request to stop.
        bilan = VerifierProgramme(etat_, ihm_.Configuration(), source, [this] {
            ihm_.LaisserPasserEvenements();
            return etat_.Arret;
        });
    }
    // The path and the times shown are the check's, as after a run.
    etat_.trajectoire = bilan.trajectoire;
    // The chrono is moved because bilan's copy is not read again.
    etat_.chrono = std::move(bilan.chrono);
    ihm_.Redessiner();
    Conclure(bilan);
    if (const std::optional<std::string> approche = TexteApproche(etat_, bilan.approche)) {
        ihm_.EcrireLog(*approche, SansVoyant);
    }
    ihm_.EcrireLog(TexteDureeCycle(etat_.chrono), SansVoyant);
}

void AidesProgramme::Conclure(const BilanVerification& bilan) {
    if (bilan.fin == FinExecution::Arret) {
        ihm_.EcrireLog("Vérification arrêtée", SansVoyant);
        return;
    }
    if (bilan.ligneEnEchec < 0) {
        // No failing line: the caret goes to the end of the text.
        programme_.moveCursor(QTextCursor::End);
        ihm_.EcrireLog("Vérification : aucune ligne en échec", SansVoyant);
        return;
    }
    Surligner(bilan.ligneEnEchec);
    // Leading spaces are dropped; a reason of spaces only gives an empty text.
    const std::size_t debut = bilan.raison.find_first_not_of(' ');
    // ligneEnEchec counts from 0 and the log from 1: block 4 is logged as "ligne 5".
    ihm_.EcrireLog("Vérification : ligne " + std::to_string(bilan.ligneEnEchec + 1) +
                       " en échec : " + (debut == std::string::npos ? "" : bilan.raison.substr(debut)),
                   VoyantRouge);
}

// Selected, and its background lit until the next check or run.
void AidesProgramme::Surligner(int numero) {
    QTextCursor curseur(programme_.document()->findBlockByNumber(numero));
    // From the line's start to its end; FullWidthSelection carries the background across the
    // editor's width.
    curseur.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    QTextEdit::ExtraSelection marque;
    marque.cursor = curseur;
    marque.format.setBackground(QColor(255, 200, 200));
    marque.format.setProperty(QTextFormat::FullWidthSelection, true);
    // The snapshot the textChanged handler compares against.
    texteSurligne_ = programme_.toPlainText();
    programme_.setExtraSelections({marque});
    programme_.setTextCursor(curseur);
}

}  // namespace tarvel
