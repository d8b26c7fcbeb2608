/*
 * Wires the workpiece menu items to handlers that change the shared Etat, then refresh the view.
 * Each handler calls a session function, rebuilds the workpiece display list through CompilerListe
 * and asks the view to repaint. Loading also relabels the gripper panel's CommandLock button from
 * PieceSaisie.
 */
#include "ui/workpiece/CommandesPiece.h"

#include <QColorDialog>

#include "base/Textes.h"
#include "gl/InitOpenGL.h"
#include "gl/ListesAffichage.h"
#include "session/workpiece/Piece.h"
#include "session/workpiece/Pince.h"
#include "ui/commun/DialogueFichier.h"
#include "ui/view/VueGL.h"
#include "ui/workpiece/PanneauPince.h"

namespace tarvel {

namespace {

// Each channel keeps only its low byte, so an out-of-range component wraps instead of being
// rejected: 300 becomes 44.
QColor VersQColor(const CouleurRGB& c) {
    return QColor(c.R & 0xFF, c.G & 0xFF, c.B & 0xFF);
}

}  // namespace

CommandesPiece::CommandesPiece(QWidget& fenetre, const MenusPiece& menus, PanneauPince& pince, VueGL& vue, Etat& etat,
                               Ihm& ihm)
    : QObject(&fenetre), fenetre_(fenetre), pince_(pince), vue_(vue), etat_(etat), ihm_(ihm) {
    connect(menus.mnuCharger, &QAction::triggered, this, &CommandesPiece::Charger);
    connect(menus.mnuDeCharger, &QAction::triggered, this, &CommandesPiece::Decharger);
    connect(menus.mnuColor, &QAction::triggered, this, &CommandesPiece::Couleur);
}

void CommandesPiece::CompilerListe() {
    // The display list is compiled inside AvecContexte because that work needs the view's OpenGL
    // context current.
    vue_.AvecContexte([this] { Creer_Liste_Element(etat_.Piece, etat_.ModeAffichage); });
}

void CommandesPiece::Charger() {
    const std::optional<std::string> chemin = ChoisirFichier(&fenetre_, ModeDialogue::Ouvrir, kFiltrePieces,
                                                             etat_.NomDialogue, etat_.DossierProgramme + "/Pieces");
    // A cancelled file dialog leaves the session untouched.
    if (!chemin) return;
    etat_.Piece.NumeroListe = kListePiece;
    NouvellePiece(etat_, *chemin, ihm_);
    CompilerListe();
    // Loading may change PieceSaisie, so the button's label is read again from it.
    pince_.CommandLock->setText(QString::fromUtf8(LegendeCommandLock(etat_.PieceSaisie)));
    vue_.Pic_Paint();
}

void CommandesPiece::Decharger() {
    DechargerPiece(etat_, ihm_);
    vue_.Pic_Paint();
}

void CommandesPiece::Couleur() {
    QColorDialog dialogue(VersQColor(etat_.Piece.Couleur), &fenetre_);
    dialogue.setOption(QColorDialog::DontUseNativeDialog);
    if (dialogue.exec() != QDialog::Accepted) return;
    const QColor c = dialogue.selectedColor();
    // The colour is packed as R + 256·G + 65536·B, the same packing the robot elements' colours
    // use: red 255, green 128, blue 0 gives 255 + 32768 = 33023.
    ColorerPiece(etat_, c.red() + 256 * c.green() + 65536 * c.blue());
    CompilerListe();
    vue_.Pic_Paint();
}

}  // namespace tarvel
