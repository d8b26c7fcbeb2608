/*
 * Edits the session's cell in a table where each row mirrors one object of etat_.cellule.objets
 * and each column one of its fields. Edits, additions, removals, openings and saves go through the
 * session functions. The table is then refilled from the session, so it shows what the session
 * kept rather than what was typed. After each accepted change Appliquer rebuilds the collision
 * control and redraws. The display lists are compiled again only when meshes or colours may have
 * changed. The remplissage_ flag stops the dialog's own writes to the table from being taken as
 * user edits.
 */
#include "ui/cell/DialogueCellule.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QVBoxLayout>
#include <filesystem>

#include "gl/ListesAffichage.h"
#include "mesh/formats/ChargerMaillage.h"
#include "session/CelluleCourante.h"
#include "session/CelluleRetenue.h"
#include "session/ChampsCellule.h"
#include "session/Collisions.h"
#include "ui/commun/DialogueFichier.h"
#include "ui/view/VueGL.h"

namespace tarvel {

namespace {

// One choice for cell files, in the "description|pattern" form that ChoisirFichier reads.
constexpr const char* kFiltreCellules = "Cellule (*.cel)|*.cel";

// The file dialogs start from the cell's own names, never from the name box
// the main window's commands share: a cell saved over a mesh would lose it.
std::string DossierCellules(const Etat& etat) {
    // For example, a program folder /p gives /p/Cellules.
    return etat.DossierProgramme + "/Cellules";
}

// Every extension the mesh loader reads, in one choice.
std::string FiltreMaillages() {
    std::string motifs;
    // Each extension gets a leading star, and every one after the first also a space before it.
    // {".stl", ".obj"} would give "Maillages (*.stl *.obj)|*.stl *.obj".
    for (const std::string& e : ExtensionsMaillage()) motifs += (motifs.empty() ? "*" : " *") + e;
    return "Maillages (" + motifs + ")|" + motifs;
}

QPushButton* Bouton(const char* texte, const char* nom) {
    auto* b = new QPushButton(QString::fromUtf8(texte));
    b->setObjectName(nom);
    // With auto-default off, Enter pressed while editing a cell clicks none of these buttons.
    b->setAutoDefault(false);
    return b;
}

QTableWidget* Table() {
    // One column per ChampObjet field; rows are added by Remplir.
    auto* t = new QTableWidget(0, kNombreChamps);
    t->setObjectName("TableObjets");
    t->setHorizontalHeaderLabels({"Nom", "Fichier", "X", "Y", "Z", "A", "B", "C", "Couleur"});
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every column in sight: the numbers narrow, the file taking what is left.
    QHeaderView* entete = t->horizontalHeader();
    // Number columns take 72 px and the name 140; the file column stretches over what is left. The
    // 940 px minimum keeps all nine columns in sight.
    entete->setDefaultSectionSize(72);
    entete->resizeSection(static_cast<int>(ChampObjet::Nom), 140);
    entete->setSectionResizeMode(static_cast<int>(ChampObjet::Fichier), QHeaderView::Stretch);
    t->setMinimumWidth(940);
    return t;
}

}  // namespace

// Builds the widgets and wires each button to its handler. etat, ihm and vue are held by reference
// and must outlive the dialog.
DialogueCellule::DialogueCellule(QWidget* parent, Etat& etat, Ihm& ihm, VueGL& vue)
    : QDialog(parent), etat_(etat), ihm_(ihm), vue_(vue) {
    setObjectName("DialogueCellule");
    setWindowTitle("Cellule");
    LabelFichier = new QLabel;
    LabelFichier->setObjectName("LabelFichier");
    TableObjets = Table();
    CommandAjouter = Bouton("Ajouter…", "CommandAjouter");
    CommandRetirer = Bouton("Retirer", "CommandRetirer");
    CommandOuvrir = Bouton("Ouvrir…", "CommandOuvrir");
    CommandEnregistrer = Bouton("Enregistrer", "CommandEnregistrer");
    CommandEnregistrerSous = Bouton("Enregistrer sous…", "CommandEnregistrerSous");
    CommandAucune = Bouton("Aucune cellule", "CommandAucune");
    auto* fermer = Bouton("Fermer", "CommandFermer");
    auto* boutons = new QHBoxLayout;
    for (QPushButton* b :
         {CommandAjouter, CommandRetirer, CommandOuvrir, CommandEnregistrer, CommandEnregistrerSous, CommandAucune}) {
        boutons->addWidget(b);
    }
    boutons->addStretch();
    boutons->addWidget(fermer);
    auto* tout = new QVBoxLayout(this);
    tout->addWidget(LabelFichier);
    tout->addWidget(TableObjets);
    tout->addLayout(boutons);

    // The flag remplissage_ is what keeps the dialog's own fills from reaching ChampModifie
    // through this connection.
    connect(TableObjets, &QTableWidget::itemChanged, this, &DialogueCellule::ChampModifie);
    connect(CommandAjouter, &QPushButton::clicked, this, &DialogueCellule::Ajouter);
    connect(CommandRetirer, &QPushButton::clicked, this, &DialogueCellule::Retirer);
    connect(CommandOuvrir, &QPushButton::clicked, this, &DialogueCellule::OuvrirCellule);
    connect(CommandEnregistrer, &QPushButton::clicked, this, [this] { Enregistrer(false); });
    connect(CommandEnregistrerSous, &QPushButton::clicked, this, [this] { Enregistrer(true); });
    connect(CommandAucune, &QPushButton::clicked, this, &DialogueCellule::Aucune);
    connect(fermer, &QPushButton::clicked, this, &QDialog::accept);
}

// Refills before showing so the table matches the session's current cell; open() shows the dialog
// window-modal without blocking the caller.
void DialogueCellule::Ouvrir() {
    Remplir();
    open();
}

void DialogueCellule::Remplir() {
    const std::string& fichier = etat_.FichierCellule;
    // The label shows the file when there is one, otherwise "Aucune cellule" for an empty cell,
    // otherwise that the cell is not saved.
    LabelFichier->setText(!fichier.empty()               ? QString::fromStdString(fichier)
                          : etat_.cellule.objets.empty() ? QString("Aucune cellule")
                                                         : QString("Cellule non enregistrée"));
    // The flag is raised around the resize so no change reported by it is taken as an edit.
    remplissage_ = true;
    TableObjets->setRowCount(static_cast<int>(etat_.cellule.objets.size()));
    remplissage_ = false;
    // Every row is then written from its object; rows that are new get their items in
    // RemplirLigne.
    for (int ligne = 0; ligne < TableObjets->rowCount(); ++ligne) RemplirLigne(ligne);
}

void DialogueCellule::RemplirLigne(int ligne) {
    // Precondition: ligne is within the session's objects, since the row count was set from them.
    const ObjetCellule& o = etat_.cellule.objets[static_cast<std::size_t>(ligne)];
    remplissage_ = true;
    // The items are kept: this runs while the table tells of a change to one.
    for (int c = 0; c < kNombreChamps; ++c) {
        QTableWidgetItem* item = TableObjets->item(ligne, c);
        // Missing items are created once, with numbers right-aligned; existing items are reused.
        if (!item) {
            item = new QTableWidgetItem;
            if (c != static_cast<int>(ChampObjet::Nom) && c != static_cast<int>(ChampObjet::Fichier)) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            TableObjets->setItem(ligne, c, item);
        }
        item->setText(QString::fromStdString(TexteChamp(o, static_cast<ChampObjet>(c))));
    }
    const CouleurRGB rgb = CouleurObjet(o);
    // Each channel is masked to 0..255 before it is given to QColor.
    const QColor couleur(rgb.R & 0xFF, rgb.G & 0xFF, rgb.B & 0xFF);
    QTableWidgetItem* item = TableObjets->item(ligne, static_cast<int>(ChampObjet::Couleur));
    item->setBackground(couleur);
    // Dark colours get white text. For example, (0,0,128) has lightness (128+0)/2 = 64, below 128,
    // so it is written in white.
    item->setForeground(couleur.lightness() < 128 ? Qt::white : Qt::black);
    remplissage_ = false;
}

// A value refused is said in red and the cell shows the object's value again.
void DialogueCellule::ChampModifie(QTableWidgetItem* item) {
    // Changes made by the dialog itself while filling are ignored.
    if (remplissage_) return;
    const int ligne = item->row();
    const auto champ = static_cast<ChampObjet>(item->column());
    // The name is copied before the edit, so the log names the object even when the edit renames
    // it.
    const std::string nom = etat_.cellule.objets[static_cast<std::size_t>(ligne)].Nom;
    const std::string erreur =
        ModifierChamp(etat_, static_cast<std::size_t>(ligne), champ, item->text().toStdString(), ihm_);
    // The row is refilled whatever the outcome: an accepted value shows as the session formats it,
    // and a refused one reverts.
    RemplirLigne(ligne);
    if (!erreur.empty()) {
        ihm_.EcrireLog("Objet " + nom + " : " + erreur, VoyantRouge);
        return;
    }
    // Only file and colour edits recompile the lists; the others rebuild collisions and redraw.
    Appliquer(champ == ChampObjet::Fichier || champ == ChampObjet::Couleur);
}

void DialogueCellule::Ajouter() {
    // Starts beside the current cell's file, or in the program's Cellules folder when the cell has
    // none.
    const std::string dossier = etat_.FichierCellule.empty()
                                    ? DossierCellules(etat_)
                                    : std::filesystem::path(etat_.FichierCellule).parent_path().string();
    const std::string filtre = FiltreMaillages();
    // A local, empty name leaves the main window's shared name box untouched.
    std::string nom;
    const std::optional<std::string> chemin = ChoisirFichier(this, ModeDialogue::Ouvrir, filtre.c_str(), nom, dossier);
    if (!chemin) return;
    if (const std::string erreur = AjouterObjet(etat_, *chemin, ihm_); !erreur.empty()) {
        ihm_.EcrireLog("Objet refusé : " + erreur, VoyantRouge);
        return;
    }
    Remplir();
    TableObjets->selectRow(TableObjets->rowCount() - 1);
    Appliquer(true);
}

void DialogueCellule::Retirer() {
    const int ligne = TableObjets->currentRow();
    // With no row selected, nothing is removed.
    if (ligne < 0) return;
    auto& objets = etat_.cellule.objets;
    // Removes straight from the session; currentRow is the object's index because rows mirror
    // objects in order.
    objets.erase(objets.begin() + ligne);
    Remplir();
    Appliquer(true);
}

void DialogueCellule::OuvrirCellule() {
    std::string nom;
    const std::optional<std::string> chemin =
        ChoisirFichier(this, ModeDialogue::Ouvrir, kFiltreCellules, nom, DossierCellules(etat_));
    // A cancelled dialog or a failed load stops here, before anything is remembered or refilled.
    if (!chemin || !ChargerCellule(*chemin, etat_, ihm_)) return;
    Retenir();
    Remplir();
    Appliquer(true);
}

// A write that fails says why in a box; the cell in the session stays whole.
void DialogueCellule::Enregistrer(bool demanderNom) {
    std::string fichier = etat_.FichierCellule;
    // A name is asked for on "Enregistrer sous…" or when the cell has no file yet; otherwise the
    // cell is written over its own file.
    if ((demanderNom || fichier.empty()) &&
        !ChoisirFichier(this, ModeDialogue::Sauver, kFiltreCellules, fichier, DossierCellules(etat_))) {
        return;
    }
    // Only after a successful write is the file remembered for the robot and shown in the label.
    if (const std::string erreur = EnregistrerCellule(etat_, fichier); !erreur.empty()) {
        QMessageBox::warning(this, windowTitle(), QString::fromStdString("Cellule non enregistrée : " + erreur));
        return;
    }
    ihm_.EcrireLog("Cellule enregistrée : " + fichier, SansVoyant);
    Retenir();
    Remplir();
}

void DialogueCellule::Aucune() {
    // Empties the session's cell; Retenir then records that choice for the robot.
    AucuneCellule(etat_);
    Retenir();
    Remplir();
    Appliquer(true);
}

void DialogueCellule::Retenir() {
    // A false result means the robot is not in the settings list or the file could not be written.
    // It is only logged, and the cell stays in the session.
    if (RetenirCellule(etat_)) return;
    ihm_.EcrireLog("Cellule non retenue pour ce robot : il n'est pas dans la liste de " + etat_.FichierSettings() +
                       ", ou le fichier n'a pas pu être écrit",
                   VoyantRouge);
}

void DialogueCellule::Appliquer(bool listes) {
    // Runs after every accepted change, whether or not the lists are recompiled.
    PreparerCollisions(etat_, ihm_);
    // Compiling lists needs the view's GL context current, so it goes through AvecContexte.
    if (listes) vue_.AvecContexte([this] { Creer_Listes_Cellule(etat_.cellule, etat_.ModeAffichage); });
    vue_.Pic_Paint();
}

}  // namespace tarvel
