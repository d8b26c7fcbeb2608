#pragma once
// The dialog of "Cellule…": the objects of the robot's cell in a table (name,
// file, X, Y, Z, A, B, C, colour), each value edited in place with the view
// drawn again at once; objects added from any mesh file and removed; another
// cell opened, the cell saved, or none. The cell chosen is remembered for the
// robot in Tarvel.ini. Every change builds the collision control again when
// it is on.
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "session/Etat.h"
#include "session/Ihm.h"

namespace tarvel {

class VueGL;

class DialogueCellule : public QDialog {
    Q_OBJECT
public:
    DialogueCellule(QWidget* parent, Etat& etat, Ihm& ihm, VueGL& vue);

    // Shows the session's cell, modal over the main window only.
    void Ouvrir();

    QLabel* LabelFichier = nullptr;  // the cell's file, or that there is none
    QTableWidget* TableObjets = nullptr;
    QPushButton* CommandAjouter = nullptr;
    QPushButton* CommandRetirer = nullptr;
    QPushButton* CommandOuvrir = nullptr;
    QPushButton* CommandEnregistrer = nullptr;
    QPushButton* CommandEnregistrerSous = nullptr;
    QPushButton* CommandAucune = nullptr;

private:
    void Remplir();
    void RemplirLigne(int ligne);
    void ChampModifie(QTableWidgetItem* item);
    void Ajouter();
    void Retirer();
    void OuvrirCellule();
    void Enregistrer(bool demanderNom);
    void Aucune();
    void Retenir();
    // After a change: the control built again, the lists (when the meshes or
    // colours changed) compiled again, one frame.
    void Appliquer(bool listes);

    Etat& etat_;
    Ihm& ihm_;
    VueGL& vue_;
    bool remplissage_ = false;  // the table is being filled: its changes are not the user's
};

}  // namespace tarvel
