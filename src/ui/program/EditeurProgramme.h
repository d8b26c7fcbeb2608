#pragma once
// The program editor "Programme" and its commands of menu "&Fichier": open a
// program file, save the editor's text, start a new text. Program files are
// plain text; the colours a run paints are never saved.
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

private:
    std::string DossierProgrammes() const;

    QWidget& fenetre_;
    QTextEdit& programme_;
    Etat& etat_;
    Ihm& ihm_;
};

}  // namespace tarvel
