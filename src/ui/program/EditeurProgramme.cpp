/*
 * Runs the program editor's file commands against a saved snapshot: texteEnregistre_ and
 * fichierTexte_ hold the editor text and its file as of the last open, save or new. Open and New
 * first call AbandonAccepte, which compares the current text with the snapshot and, when they
 * differ, asks Oui / Non / Annuler through Demander; Oui saves into the known file, or through the
 * save dialog when there is none. Each successful read or write updates FichierProgramme and the
 * snapshot.
 */
#include "ui/program/EditeurProgramme.h"

#include <QMessageBox>
#include <QPushButton>
#include <filesystem>

#include "base/Textes.h"
#include "session/program/FichierProgramme.h"
#include "ui/commun/DialogueFichier.h"
#include "ui/program/TexteEditeur.h"

namespace tarvel {

namespace {

enum class Reponse { Oui, Non, Annuler };

Reponse Demander(QWidget& fenetre, const std::string& fichier) {
    QMessageBox question(QMessageBox::Question, fenetre.windowTitle(),
                         QString::fromStdString("Enregistrer les modifications de " + fichier + " ?"),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, &fenetre);
    question.setObjectName("QuestionEnregistrer");
    question.button(QMessageBox::Yes)->setText("Oui");
    question.button(QMessageBox::No)->setText("Non");
    question.button(QMessageBox::Cancel)->setText("Annuler");
    question.setDefaultButton(QMessageBox::Yes);
    question.setEscapeButton(QMessageBox::Cancel);
    // Enter gives Oui; Escape, closing the box or any other result gives Annuler.
    switch (question.exec()) {
        case QMessageBox::Yes:
            return Reponse::Oui;
        case QMessageBox::No:
            return Reponse::Non;
        default:
            return Reponse::Annuler;
    }
}

}  // namespace

EditeurProgramme::EditeurProgramme(QWidget& fenetre, const MenusProgramme& menus, QTextEdit& programme, Etat& etat,
                                   Ihm& ihm)
    : QObject(&fenetre), fenetre_(fenetre), programme_(programme), etat_(etat), ihm_(ihm) {
    programme_.setPlainText("....");
    // The dots are recorded as saved text of no file, so they alone never raise the question.
    TexteEnregistre("");
    connect(menus.mnuOuvrir, &QAction::triggered, this, &EditeurProgramme::Ouvrir);
    connect(menus.mnuSauver, &QAction::triggered, this, &EditeurProgramme::Sauver);
    connect(menus.mnuNouveau, &QAction::triggered, this, &EditeurProgramme::Nouveau);
}

// Where the dialog opens while its name box holds no folder: the samples.
std::string EditeurProgramme::DossierProgrammes() const {
    return etat_.DossierProgramme + "/Programmes";
}

void EditeurProgramme::Ouvrir() {
    // A refusal stops the command before the dialog opens.
    if (!AbandonAccepte()) return;
    const std::optional<std::string> chemin =
        ChoisirFichier(&fenetre_, ModeDialogue::Ouvrir, kFiltreProgrammes, etat_.NomDialogue, DossierProgrammes());
    if (!chemin) return;
    std::string erreur;
    const std::optional<std::string> texte = LireProgramme(*chemin, erreur);
    if (!texte) {
        ihm_.MessageErreur("Ouvrir fichier V+", erreur);
        return;
    }
    // Nothing is changed until the file has been read.
    etat_.FichierProgramme = *chemin;
    EcrireTexteEditeur(programme_, *texte);
    TexteEnregistre(*chemin);
}

void EditeurProgramme::Sauver() {
    // Save always goes through the dialog, even for a text that has a file.
    SauverSous();
}

bool EditeurProgramme::SauverSous() {
    // The dialog receives an empty name, so it starts from DossierProgrammes.
    etat_.NomDialogue.clear();
    const std::optional<std::string> chemin =
        ChoisirFichier(&fenetre_, ModeDialogue::Sauver, kFiltreProgrammes, etat_.NomDialogue, DossierProgrammes());
    // A cancelled dialog gives false, so an AbandonAccepte answered with Oui then stops its
    // command.
    return chemin && EcrireDans(*chemin);
}

bool EditeurProgramme::EcrireDans(const std::string& chemin) {
    // EcrireProgramme returns an empty string on success, otherwise the reason.
    if (std::string erreur = EcrireProgramme(chemin, LireTexteEditeur(programme_)); !erreur.empty()) {
        ihm_.MessageErreur("Sauver Fichier V+", erreur);
        return false;
    }
    etat_.FichierProgramme = chemin;
    TexteEnregistre(chemin);
    return true;
}

void EditeurProgramme::Nouveau() {
    if (!AbandonAccepte()) return;
    // The editor is shown in case it was hidden.
    programme_.show();
    EcrireTexteEditeur(programme_, "");
    TexteEnregistre("");
    etat_.NomDialogue = "*.v+";
}

void EditeurProgramme::TexteEnregistre(const std::string& chemin) {
    texteEnregistre_ = LireTexteEditeur(programme_);
    fichierTexte_ = chemin;
}

bool EditeurProgramme::AbandonAccepte() {
    // Compared in the same form TexteEnregistre stored.
    if (LireTexteEditeur(programme_) == texteEnregistre_) return true;
    const std::string nom =
        fichierTexte_.empty() ? "Sans titre" : std::filesystem::path(fichierTexte_).filename().string();
    switch (Demander(fenetre_, nom)) {
        case Reponse::Non:
            return true;
        case Reponse::Annuler:
            return false;
        case Reponse::Oui:
            break;
    }
    // The save's outcome decides whether the command goes on: a failed write or a cancelled dialog
    // keeps the text.
    return fichierTexte_.empty() ? SauverSous() : EcrireDans(fichierTexte_);
}

}  // namespace tarvel
