#pragma once
// The dialog of "Importer un robot URDF…": the URDF file (its file dialog
// starts with an empty name under the URDF filter), the folders where the
// packages of package:// names are looked for, and the robot's name.
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <optional>
#include <string>
#include <vector>

#include "urdf/ConversionUrdf.h"

namespace tarvel {

struct DemandeImport {
    std::string urdf;
    OptionsImport options;  // the tip is asked for later, among the possible ones
};

class DialogueImportUrdf : public QDialog {
    Q_OBJECT
public:
    // `dossier`: where the file dialog opens while no file is given.
    DialogueImportUrdf(QWidget* parent, std::string dossier, const std::vector<std::string>& paquets);
    DemandeImport Demande() const;

    QLineEdit* FichierUrdf = nullptr;
    QListWidget* Paquets = nullptr;
    QLineEdit* NomRobot = nullptr;

private:
    void Parcourir();
    void AjouterPaquet();

    std::string dossier_;
};

// The package folders remembered in the settings file: section "URDF", keys
// "NB_paquets" and "Paquet1" to "Paquet<NB_paquets>".
std::vector<std::string> LirePaquets(const std::string& fichierIni);
// False when the settings file could not be written.
bool EnregistrerPaquets(const std::vector<std::string>& paquets, const std::string& fichierIni);

}  // namespace tarvel
