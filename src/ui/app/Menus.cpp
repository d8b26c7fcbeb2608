/*
 * Builds the menu bar from tables. Each menu is a caption, an object name and a list of Article
 * entries. Menu() turns each entry into a QAction and stores it through the entry's pointer into
 * ActionsMenus or its programme and piece parts. The QActions are created by the menus they are
 * added to. The returned struct therefore only carries pointers to them. Shortcuts are set after
 * the table that created their actions, because before that the pointers are still null.
 */
#include "ui/app/Menus.h"

#include <initializer_list>

namespace tarvel {

namespace {

// Filled by brace lists in field order: caption, name, target, enabled, checkable. {nullptr} gives
// a separator with every other field left at its default.
struct Article {
    const char* legende;  // nullptr: a separator
    const char* nom = "";
    // Needed for every entry with a caption, since Menu writes through it unchecked.
    QAction** action = nullptr;  // the member that takes the item
    bool actif = true;
    bool cochable = false;
};

void Menu(QMenuBar* barre, const char* legende, const char* nom, std::initializer_list<Article> articles) {
    QMenu* menu = barre->addMenu(legende);
    menu->setObjectName(nom);
    // The name goes both on the menu and on the action that opens it in the bar.
    menu->menuAction()->setObjectName(nom);
    for (const Article& a : articles) {
        if (a.legende == nullptr) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(a.legende);
        action->setObjectName(a.nom);
        action->setEnabled(a.actif);
        action->setCheckable(a.cochable);
        *a.action = action;
    }
}

}  // namespace

ActionsMenus CreerMenus(QMenuBar* barre) {
    // m is filled through pointers to its own members, then returned by value; the pointers it
    // holds stay valid because the menus own the actions.
    ActionsMenus m;
    MenusProgramme& p = m.programme;
    MenusPiece& w = m.piece;
    // Ouvrir Projet and Sauver Projet pass false for actif, so they start disabled.
    Menu(barre, "&Fichier", "mnuFichier",
         {{"Ouvrir Projet", "mnuOuvrirProjet", &m.mnuOuvrirProjet, false},
          {"Sauver Projet", "mnuSauverProjet", &m.mnuSauverProjet, false},
          {nullptr},
          {"&Ouvrir fichier V+", "mnuOuvrir", &p.mnuOuvrir},
          {"&Sauver Fichier V+", "mnuSauver", &p.mnuSauver},
          {"&Nouveau Fichier V+", "mnuNouveau", &p.mnuNouveau},
          {nullptr},
          {"Charger &Robot", "mnuChargerRobot", &m.mnuChargerRobot},
          {"Importer un robot URDF…", "mnuImporterUrdf", &m.mnuImporterUrdf},
          {"&Charger Piece", "mnuCharger", &w.mnuCharger},
          {"Decharger Piece", "mnuDeCharger", &w.mnuDeCharger},
          {nullptr},
          {"&Quitter", "mnuQuiter", &m.mnuQuiter}});
    // Only mnuLigneDroite is checkable in this menu. Its actif is written out as true only to
    // reach the cochable field.
    Menu(barre, "&Simulation", "mnuSimulation",
         {{"S&imulation Fichier", "mnuExecute", &p.mnuExecute},
          {"Exécuter depuis le curseur", "mnuExecuterCurseur", &p.mnuExecuterCurseur},
          {"Pas à pas", "mnuPasAPas", &p.mnuPasAPas},
          {"Vérifier le programme", "mnuVerifier", &p.mnuVerifier},
          {"Courbes des axes", "mnuCourbes", &p.mnuCourbes},
          {"Mouvements S en ligne droite", "mnuLigneDroite", &p.mnuLigneDroite, true, true},
          {nullptr},
          {"Insérer MOVEJ (position actuelle)", "mnuInsererMOVEJ", &p.mnuInsererMOVEJ},
          {"Insérer MOVEA (position actuelle)", "mnuInsererMOVEA", &p.mnuInsererMOVEA}});
    // These shortcuts need the pointers that the Menu call just above filled in.
    p.mnuExecuterCurseur->setShortcut(QKeySequence("F8"));
    p.mnuPasAPas->setShortcut(QKeySequence("F10"));
    p.mnuVerifier->setShortcut(QKeySequence("F7"));
    p.mnuInsererMOVEJ->setShortcut(QKeySequence("Ctrl+J"));
    p.mnuInsererMOVEA->setShortcut(QKeySequence("Ctrl+Shift+A"));
    // mnuCollisions is checkable and, unlike the others here, starts unchecked because nothing
    // sets it.
    Menu(barre, "&Accessoire", "mnuOutil",
         {{"Contrôle des collisions", "mnuCollisions", &m.mnuCollisions, true, true},
          {"Distance de sécurité…", "mnuMarge", &m.mnuMarge},
          {nullptr},
          {"Cellule…", "mnuCellule", &m.mnuCellule}});
    Menu(barre, "Vue", "mnuVue",
         {{"Vue Dessous", "mnuVueDessous", &m.mnuVueDessous},
          {"Vue Dessus", "mnuVueDessus", &m.mnuVueDessus},
          {nullptr},
          {"Vue Auxilliaire", "mnuVueAuxilliaire", &m.mnuVueAuxilliaire},
          {"Vue Origine", "mnuVueBase", &m.mnuVueBase}});
    Menu(barre, "O&ptions", "mnuOptions",
         {{"Info &Vue", "mnuInfoVue", &m.mnuInfoVue},
          {"&Update Info Vue", "mnuUpdateInfoVue", &m.mnuUpdateInfoVue},
          {"Update Info Vue Auxiliaire", "mnuUpdateInfoVueAuxiliaire", &m.mnuUpdateInfoVueAuxiliaire},
          {nullptr},
          {"Couleur Piece", "mnuColor", &w.mnuColor},
          {nullptr},
          {"&RAZ Log", "mnuRazLog", &m.mnuRazLog}});
    Menu(barre, "A propos", "mnuApropos", {{"Version", "mnuVersion", &m.mnuVersion}});
    return m;
}

}  // namespace tarvel
