/*
 * Builds the URDF import dialog and keeps its package folders in the settings file. The
 * constructor lays out a file line with a browse button, a list of package folders seeded from the
 * given list with add and remove buttons, and a robot name line. Importer stays disabled while the
 * file text is blank. Demande collects the trimmed file and name and the folders in list order.
 * LirePaquets and EnregistrerPaquets read and write such a folder list under section URDF.
 */
#include "ui/app/DialogueImportUrdf.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#include "base/Conventions.h"
#include "base/Ini.h"
#include "ui/commun/DialogueFichier.h"

namespace tarvel {

namespace {

QPushButton* Bouton(const char* texte, const char* nom) {
    auto* b = new QPushButton(QString::fromUtf8(texte));
    b->setObjectName(nom);
    return b;
}

}  // namespace

DialogueImportUrdf::DialogueImportUrdf(QWidget* parent, std::string dossier, const std::vector<std::string>& paquets)
    : QDialog(parent), dossier_(std::move(dossier)) {
    setObjectName("ImportUrdf");
    setWindowTitle("Importer un robot URDF");
    FichierUrdf = new QLineEdit;
    FichierUrdf->setObjectName("FichierUrdf");
    FichierUrdf->setMinimumWidth(360);
    auto* parcourir = Bouton("Parcourir…", "ParcourirUrdf");
    auto* ligneFichier = new QHBoxLayout;
    ligneFichier->addWidget(FichierUrdf);
    ligneFichier->addWidget(parcourir);

    Paquets = new QListWidget;
    Paquets->setObjectName("Paquets");
    for (const std::string& p : paquets) Paquets->addItem(QString::fromStdString(p));
    auto* ajouter = Bouton("Ajouter…", "AjouterPaquet");
    auto* retirer = Bouton("Retirer", "RetirerPaquet");
    auto* boutonsPaquets = new QVBoxLayout;
    boutonsPaquets->addWidget(ajouter);
    boutonsPaquets->addWidget(retirer);
    boutonsPaquets->addStretch();
    auto* lignePaquets = new QHBoxLayout;
    lignePaquets->addWidget(Paquets);
    lignePaquets->addLayout(boutonsPaquets);

    NomRobot = new QLineEdit;
    NomRobot->setObjectName("NomRobot");
    NomRobot->setPlaceholderText("celui du fichier URDF");

    auto* formulaire = new QFormLayout;
    formulaire->addRow("Fichier URDF :", ligneFichier);
    formulaire->addRow("Dossiers des paquets\n(noms package://) :", lignePaquets);
    formulaire->addRow("Nom du robot :", NomRobot);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    boutons->button(QDialogButtonBox::Ok)->setText("Importer");
    boutons->button(QDialogButtonBox::Cancel)->setText("Annuler");
    boutons->button(QDialogButtonBox::Ok)->setEnabled(false);
    auto* tout = new QVBoxLayout(this);
    tout->addLayout(formulaire);
    tout->addWidget(boutons);

    connect(parcourir, &QPushButton::clicked, this, &DialogueImportUrdf::Parcourir);
    connect(ajouter, &QPushButton::clicked, this, &DialogueImportUrdf::AjouterPaquet);
    // Deleting the item also removes it from the list; with nothing selected, currentItem is null
    // and deleting it does nothing.
    connect(retirer, &QPushButton::clicked, this, [this] { delete Paquets->currentItem(); });
    // Trimmed, so a file name made only of spaces keeps Importer off; the disabled start state is
    // set above because textChanged fires only on a change.
    connect(FichierUrdf, &QLineEdit::textChanged, this, [boutons](const QString& texte) {
        boutons->button(QDialogButtonBox::Ok)->setEnabled(!texte.trimmed().isEmpty());
    });
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// The name box starts empty; the dialog opens in the folder of the file given, if any.
void DialogueImportUrdf::Parcourir() {
    const std::filesystem::path donne = FichierUrdf->text().trimmed().toStdString();
    // A bare file name has no parent path and falls back to dossier_; for example, /robots/a.urdf
    // opens in /robots.
    const std::string dossier = donne.has_parent_path() ? donne.parent_path().string() : dossier_;
    std::string nom;
    if (const std::optional<std::string> chemin =
            ChoisirFichier(this, ModeDialogue::Ouvrir, "Robot URDF (*.urdf)|*.urdf", nom, dossier)) {
        FichierUrdf->setText(QString::fromStdString(*chemin));
    }
}

void DialogueImportUrdf::AjouterPaquet() {
    const QString dossier = QFileDialog::getExistingDirectory(this, "Dossier de paquets", QString::fromStdString(dossier_),
                                                              QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    // A cancelled choice gives an empty string and adds nothing; a folder already listed with
    // exactly the same text is not added twice.
    if (!dossier.isEmpty() && Paquets->findItems(dossier, Qt::MatchExactly).isEmpty()) Paquets->addItem(dossier);
}

DemandeImport DialogueImportUrdf::Demande() const {
    DemandeImport d;
    d.urdf = FichierUrdf->text().trimmed().toStdString();
    for (int i = 0; i < Paquets->count(); ++i) d.options.paquets.push_back(Paquets->item(i)->text().toStdString());
    d.options.nom = NomRobot->text().trimmed().toStdString();
    return d;
}

std::vector<std::string> LirePaquets(const std::string& fichierIni) {
    const FichierIni ini(fichierIni);
    const double nombre = LireNombre(ini.Lire("URDF", "NB_paquets"));
    std::vector<std::string> paquets;
    // The count is a double: 2.5 reads Paquet1 and Paquet2, while zero, a negative count or NaN
    // reads none. Reading stops at Paquet1000 whatever the count says.
    for (int i = 1; i <= nombre && i <= 1000; ++i) {
        std::string p = ini.Lire("URDF", "Paquet" + std::to_string(i));
        // Empty entries are dropped, so a gap in the numbering shortens the list instead of adding
        // a blank folder.
        if (!p.empty()) paquets.push_back(std::move(p));
    }
    return paquets;
}

bool EnregistrerPaquets(const std::vector<std::string>& paquets, const std::string& fichierIni) {
    std::vector<std::pair<std::string, std::string>> cles{{"NB_paquets", std::to_string(paquets.size())}};
    for (std::size_t i = 0; i < paquets.size(); ++i) cles.emplace_back("Paquet" + std::to_string(i + 1), paquets[i]);
    // Keys are numbered from 1 to match LirePaquets; a zero result from EcrireProfil is returned
    // as failure.
    return EcrireProfil("URDF", cles, fichierIni) != 0;
}

}  // namespace tarvel
