#pragma once
// The program editor "Programme" and its commands of menu "&Fichier": open a
// program file, save the editor's text, start a new text. Program files are
// plain text; the colours a run paints are never saved. A text that differs
// from what was last opened or saved is not thrown away without a question.
#include <QObject>
#include <QTextEdit>
#include <QWidget>

#include "session/Etat.h"
#include "session/Ihm.h"
#include "ui/program/MenusProgramme.h"

namespace tarvel {

class EditeurProgramme : public QObject {
    Q_OBJECT
public:
    // Puts the first text, a line of four dots, into the editor and connects
    // the menu items mnuOuvrir, mnuSauver and mnuNouveau; the dialogs open
    // over `fenetre`.
    EditeurProgramme(QWidget& fenetre, const MenusProgramme& menus, QTextEdit& programme, Etat& etat, Ihm& ihm);

    // A file that cannot be read or written gets a message box with the
    // reason; the editor and FichierProgramme stay as they were.
    void Ouvrir();
    void Sauver();
    // Empties the editor; the next Open starts with "*.v+". FichierProgramme
    // is kept, so the new text can still be run.
    void Nouveau();

    // The editor's text is now what the file `chemin` holds ("" for a text
    // of no file, named "Sans titre").
    void TexteEnregistre(const std::string& chemin);
    // Asked before a command throws the editor's text away: when it differs
    // from what was last opened or saved, "Enregistrer les modifications de
    // <fichier> ?" with Oui / Non / Annuler. True when the command may go on:
    // the text unchanged, "Non", or "Oui" and the text saved (into its file,
    // or through the save dialog for a text of no file).
    bool AbandonAccepte();

private:
    std::string DossierProgrammes() const;
    bool SauverSous();
    bool EcrireDans(const std::string& chemin);

    QWidget& fenetre_;
    QTextEdit& programme_;
    Etat& etat_;
    Ihm& ihm_;
    std::string texteEnregistre_;  // as LireTexteEditeur gave it when opened or saved
    std::string fichierTexte_;     // the file it was opened from or saved to
};

}  // namespace tarvel
