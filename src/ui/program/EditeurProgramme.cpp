#include "ui/program/EditeurProgramme.h"

#include "base/Textes.h"
#include "session/program/FichierProgramme.h"
#include "ui/commun/DialogueFichier.h"
#include "ui/program/TexteEditeur.h"

namespace tarvel {

EditeurProgramme::EditeurProgramme(QWidget& fenetre, const MenusProgramme& menus, QTextEdit& programme, Etat& etat,
                                   Ihm& ihm)
    : QObject(&fenetre), fenetre_(fenetre), programme_(programme), etat_(etat), ihm_(ihm) {
    programme_.setPlainText("....");
    connect(menus.mnuOuvrir, &QAction::triggered, this, &EditeurProgramme::Ouvrir);
    connect(menus.mnuSauver, &QAction::triggered, this, &EditeurProgramme::Sauver);
    connect(menus.mnuNouveau, &QAction::triggered, this, &EditeurProgramme::Nouveau);
}

// Where the dialog opens while its name box holds no folder: the samples.
std::string EditeurProgramme::DossierProgrammes() const {
    return etat_.DossierProgramme + "/Programmes";
}

void EditeurProgramme::Ouvrir() {
    const std::optional<std::string> chemin =
        ChoisirFichier(&fenetre_, ModeDialogue::Ouvrir, kFiltreProgrammes, etat_.NomDialogue, DossierProgrammes());
    if (!chemin) return;
    std::string erreur;
    const std::optional<std::string> texte = LireProgramme(*chemin, erreur);
    if (!texte) {
        ihm_.MessageErreur("Ouvrir fichier V+", erreur);
        return;
    }
    etat_.FichierProgramme = *chemin;
    EcrireTexteEditeur(programme_, *texte);
}

void EditeurProgramme::Sauver() {
    etat_.NomDialogue.clear();
    const std::optional<std::string> chemin =
        ChoisirFichier(&fenetre_, ModeDialogue::Sauver, kFiltreProgrammes, etat_.NomDialogue, DossierProgrammes());
    if (!chemin) return;
    if (std::string erreur = EcrireProgramme(*chemin, LireTexteEditeur(programme_)); !erreur.empty()) {
        ihm_.MessageErreur("Sauver Fichier V+", erreur);
        return;
    }
    etat_.FichierProgramme = *chemin;
}

void EditeurProgramme::Nouveau() {
    programme_.show();
    EcrireTexteEditeur(programme_, "");
    etat_.NomDialogue = "*.v+";
}

}  // namespace tarvel
