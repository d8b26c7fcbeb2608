#include "ui/app/Menus.h"

#include <initializer_list>

namespace tarvel {

namespace {

struct Article {
    const char* legende;  // nullptr: a separator
    const char* nom;
    bool actif = true;
};

void Menu(QMenuBar* barre, const char* legende, const char* nom, std::initializer_list<Article> articles) {
    QMenu* menu = barre->addMenu(legende);
    menu->setObjectName(nom);
    menu->menuAction()->setObjectName(nom);
    for (const Article& a : articles) {
        if (a.legende == nullptr) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(a.legende);
        action->setObjectName(a.nom);
        action->setEnabled(a.actif);
    }
}

}  // namespace

void CreerMenus(QMenuBar* barre) {
    Menu(barre, "&Fichier", "mnuFichier",
         {{"Ouvrir Projet", "mnuOuvrirProjet", false},
          {"Sauver Projet", "mnuSauverProjet", false},
          {nullptr, ""},
          {"&Ouvrir fichier V+", "mnuOuvrir"},
          {"&Sauver Fichier V+", "mnuSauver"},
          {"&Nouveau Fichier V+", "mnuNouveau"},
          {nullptr, ""},
          {"Charger &Robot", "mnuChargerRobot"},
          {"&Charger Piece", "mnuCharger"},
          {"Decharger Piece", "mnuDeCharger"},
          {nullptr, ""},
          {"&Quitter", "mnuQuiter"}});
    Menu(barre, "&Simulation", "mnuSimulation", {{"S&imulation Fichier", "mnuExecute"}});
    Menu(barre, "&Accessoire", "mnuOutil", {});
    Menu(barre, "Vue", "mnuVue",
         {{"Vue Dessous", "mnuVueDessous"},
          {"Vue Dessus", "mnuVueDessus"},
          {nullptr, ""},
          {"Vue Auxilliaire", "mnuVueAuxilliaire"},
          {"Vue Origine", "mnuVueBase"}});
    Menu(barre, "O&ptions", "mnuOptions",
         {{"Info &Vue", "mnuInfoVue"},
          {"&Update Info Vue", "mnuUpdateInfoVue"},
          {"Update Info Vue Auxiliaire", "mnuUpdateInfoVueAuxiliaire"},
          {nullptr, ""},
          {"Couleur Piece", "mnuColor"},
          {nullptr, ""},
          {"&RAZ Log", "mnuRazLog"}});
    Menu(barre, "A propos", "mnuApropos", {{"Version", "mnuVersion"}});
}

}  // namespace tarvel
