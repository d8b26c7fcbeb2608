/*
 * Reads and colours the editor's blocks for the runner, a line number being a block number counted
 * from 0.
 */
#include "ui/program/SourceEditeur.h"

#include <QTextBlock>

#include "robot/Robot.h"

namespace tarvel {

std::optional<std::string> SourceEditeur::Ligne(int numero) {
    const QTextBlock bloc = editeur_.document()->findBlockByNumber(numero);
    // A number past the last block gives no line.
    if (!bloc.isValid()) return std::nullopt;
    return bloc.text().toStdString();
}

// A run lets no paint event through until its next PAUSE: it repaints itself.
void SourceEditeur::Peindre(int numero, int32_t couleur) {
    PeindreLigne(editeur_, numero, couleur);
    if (!montrer_) return;
    QTextCursor curseur(editeur_.document()->findBlockByNumber(numero));
    curseur.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    editeur_.setTextCursor(curseur);
    // repaint draws at once instead of queueing an update that a run would hold back.
    editeur_.viewport()->repaint();
}

void PeindreLigne(QTextEdit& editeur, int numero, int32_t couleur) {
    QTextCursor curseur(editeur.document()->findBlockByNumber(numero));
    curseur.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    const CouleurRGB c = DecomposerCouleur(couleur);
    QTextCharFormat format;
    format.setForeground(QColor(c.R, c.G, c.B));
    // mergeCharFormat changes only the colour of the block's characters and keeps the rest of
    // their format.
    curseur.mergeCharFormat(format);
}

}  // namespace tarvel
