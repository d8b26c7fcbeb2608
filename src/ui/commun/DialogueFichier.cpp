/*
 * Shows Qt's non-native file dialog for the program's filter strings and shared name box. The
 * filter is split into Qt name filters. The dialog opens in the given folder unless the name
 * already holds one, and the chosen path is written back into nom.
 */
#include "ui/commun/DialogueFichier.h"

#include <QFileDialog>
#include <QFileInfo>

namespace tarvel {

namespace {

// Qt reads each choice's patterns from the parentheses of its description.
QStringList FiltresQt(const char* filtre) {
    const QStringList parties = QString(filtre).split('|');
    QStringList filtres;
    // Parts are taken in pairs; a last part without a pattern is dropped.
    for (qsizetype i = 0; i + 1 < parties.size(); i += 2) {
        const QString& description = parties[i];
        const QString& motif = parties[i + 1];
        // "Cellule (*.cel)|*.cel" already contains "(*.cel)" and is kept as is; "Maillages|*.stl"
        // would become "Maillages (*.stl)".
        filtres << (description.contains("(" + motif + ")") ? description : description + " (" + motif + ")");
    }
    return filtres;
}

}  // namespace

std::optional<std::string> ChoisirFichier(QWidget* parent, ModeDialogue mode, const char* filtre, std::string& nom,
                                          const std::string& dossier) {
    QFileDialog dialogue(parent);
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setOption(QFileDialog::DontConfirmOverwrite);
    const bool ouvrir = mode == ModeDialogue::Ouvrir;
    dialogue.setAcceptMode(ouvrir ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialogue.setFileMode(ouvrir ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialogue.setNameFilters(FiltresQt(filtre));
    const QString texte = QString::fromStdString(nom);
    // A name containing '/' carries its own folder, which selectFile then uses.
    if (!texte.contains('/')) dialogue.setDirectory(QString::fromStdString(dossier));
    if (!texte.isEmpty()) dialogue.selectFile(texte);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return std::nullopt;
    nom = dialogue.selectedFiles().front().toStdString();
    return nom;
}

}  // namespace tarvel
