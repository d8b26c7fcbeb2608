/*
 * Runs the URDF import from the menu. A dialog gathers the file, the package folders and the
 * options, then the file is read and the chain's tip is chosen. The model is converted and written
 * next to the other robots. A cancel at any question returns nothing. A RefusImport thrown inside
 * the try is caught, logged in red, and also returns nothing. Demander runs before the try, so it
 * is outside that catch. On success the caller gets the new robot's number and file, with a report
 * to show.
 */
#include "ui/app/ImportUrdf.h"

#include <QInputDialog>
#include <QMessageBox>
#include <filesystem>

#include "base/Fichiers.h"
#include "base/Ini.h"
#include "ui/app/DialogueImportUrdf.h"
#include "urdf/ChaineUrdf.h"
#include "urdf/ConversionUrdf.h"
#include "urdf/EcrireRobotImporte.h"
#include "urdf/LireUrdf.h"
#include "urdf/RefusImport.h"

namespace tarvel {

namespace {

// The tip, asked for when several links may end the chain; nothing when cancelled.
std::optional<std::string> ChoisirPointe(QWidget* parent, const urdf::ModelInterface& modele) {
    // With zero or one possible tip no question is asked. An empty string comes back, which
    // differs from the nullopt of a cancel, so the import goes on.
    const std::vector<std::string> pointes = PointesPossibles(modele);
    if (pointes.size() <= 1) return std::string();
    QStringList liste;
    for (const std::string& p : pointes) liste << QString::fromStdString(p);
    bool ok = false;
    // The list is not editable and its first item is preselected; ok stays false when the dialog
    // is cancelled.
    const QString choix =
        QInputDialog::getItem(parent, "Importer un robot URDF", "Lien au bout de la chaîne :", liste, 0, false, &ok);
    if (!ok) return std::nullopt;
    return choix.toStdString();
}

bool Remplacer(QWidget* parent, const std::string& fichier) {
    // Only Yes counts as consent; No or closing the box keeps the existing file.
    return QMessageBox::question(parent, "Importer un robot URDF",
                                 QString::fromStdString("Le robot " + fichier + " existe déjà. Le remplacer ?")) ==
           QMessageBox::Yes;
}

std::vector<std::string> Rapport(const RobotImporte& importe, const BilanEcriture& bilan) {
    // The first line gives the name, the axis count and the number of files written, e.g. "6 axes,
    // 3 fichiers écrits". The converter's notes follow, one per line.
    std::vector<std::string> r{"Robot « " + importe.robot.Nom + " » importé : " + std::to_string(importe.robot.NB_axe) +
                               " axes, " + std::to_string(bilan.ecrits.size()) + " fichiers écrits"};
    for (const std::string& n : importe.notes) r.push_back(n);
    return r;
}

// The file, the package folders and the name; the folders are remembered
// for the next import.
std::optional<DemandeImport> Demander(QWidget* parent, Etat& etat, SortieLog& log) {
    const std::string ini = etat.FichierSettings();
    DialogueImportUrdf dialogue(parent, etat.DossierProgramme, LirePaquets(ini));
    if (dialogue.exec() != QDialog::Accepted) return std::nullopt;
    DemandeImport demande = dialogue.Demande();
    // The folders are saved only when they differ from what the settings file holds. A failed save
    // is logged in red, but the import still goes on.
    if (demande.options.paquets != LirePaquets(ini) && !EnregistrerPaquets(demande.options.paquets, ini)) {
        log.EcrireLog("Dossiers des paquets non enregistrés : écriture impossible de " + ini, VoyantRouge);
    }
    return demande;
}

}  // namespace

std::optional<ImportReussi> ImporterRobotUrdf(QWidget* parent, Etat& etat, SortieLog& log) {
    std::optional<DemandeImport> demande = Demander(parent, etat, log);
    if (!demande) return std::nullopt;
    try {
        std::error_code erreur;  // a name typed relative is read from the current folder
        // The absolute path also gives the folder (its parent_path) handed to ConvertirUrdf below.
        const std::string chemin = std::filesystem::absolute(demande->urdf, erreur).string();
        const urdf::ModelInterfaceSharedPtr modele = LireFichierUrdf(chemin);
        const std::optional<std::string> pointe = ChoisirPointe(parent, *modele);
        if (!pointe) return std::nullopt;
        demande->options.pointe = *pointe;
        const RobotImporte importe =
            ConvertirUrdf(*modele, std::filesystem::path(chemin).parent_path().string(), demande->options);
        // The robot's file is nomFichiers plus ".dat" in the robots' folder. Its existence is
        // checked before writing so the user can decline, and the same flag tells the writer it
        // replaces a file.
        const std::string fichier = importe.nomFichiers + ".dat";
        const bool existe = FichierExiste(JoindreChemin(etat.DossierRobots(), fichier));
        if (existe && !Remplacer(parent, fichier)) return std::nullopt;
        const BilanEcriture bilan = EcrireRobotImporte(importe, etat.DossierProgramme, existe);
        // The number from the writer's bilan is narrowed to int16_t for RobotChoisi. The path is
        // the same one checked for existence above.
        return ImportReussi{{static_cast<int16_t>(bilan.numero), JoindreChemin(etat.DossierRobots(), fichier)},
                            Rapport(importe, bilan)};
    } catch (const RefusImport& e) {
        log.EcrireLog(std::string("Import refusé : ") + e.what(), VoyantRouge);
        return std::nullopt;
    }
}

}  // namespace tarvel
