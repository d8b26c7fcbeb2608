#include "ui/program/TexteEditeur.h"

#include "session/program/FichierProgramme.h"

namespace tarvel {

std::string LireTexteEditeur(const QTextEdit& editeur) {
    QString texte = editeur.document()->toRawText();
    texte.replace(QChar::ParagraphSeparator, '\n');
    texte.replace(QChar::LineSeparator, '\n');
    return texte.toStdString();
}

void EcrireTexteEditeur(QTextEdit& editeur, const std::string& texte) {
    QStringList lignes;
    for (const std::string& ligne : DecouperLignes(texte)) lignes << QString::fromStdString(ligne);
    // The new text takes the caret's character format, which still holds the
    // colour a run painted last: the caret goes back to the plain format first.
    QTextCursor curseur = editeur.textCursor();
    curseur.clearSelection();
    curseur.setCharFormat(QTextCharFormat());
    editeur.setTextCursor(curseur);
    editeur.setPlainText(lignes.join('\n'));
}

}  // namespace tarvel
