#pragma once
// What the program window tests share: the editor, the menu items, the
// painted colours read back, the log, and answers to modal dialogs given
// from a timer while the dialog (or a PAUSE) waits.
#include <QAction>
#include <QApplication>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FenetreEssai.h"
#include "ui/app/MessageLog.h"
#include "ui/program/EditeurProgramme.h"
#include "ui/program/TexteEditeur.h"

namespace tarvel::essai {

inline QTextEdit& Editeur(const FenetreEssai& f) {
    return *f.Trouver<QTextEdit>("Programme");
}

inline const MenusProgramme& Menus(const FenetreEssai& f) {
    return f.fenetre->menus().programme;
}

// The editor's text, as if opened from a file.
inline void Programmer(FenetreEssai& f, const std::string& texte) {
    f.fenetre->etat().FichierProgramme = f.dossier.Chemin("essai.v+");
    EcrireTexteEditeur(Editeur(f), texte);
    f.fenetre->findChild<EditeurProgramme*>()->TexteEnregistre(f.fenetre->etat().FichierProgramme);
}

// Each block's colour packed R + 256 G + 65536 B, -1 where nothing was painted.
inline std::vector<int> Couleurs(const FenetreEssai& f) {
    std::vector<int> couleurs;
    for (QTextBlock b = Editeur(f).document()->begin(); b.isValid(); b = b.next()) {
        if (b.begin().atEnd() || !b.begin().fragment().charFormat().hasProperty(QTextFormat::ForegroundBrush)) {
            couleurs.push_back(-1);
            continue;
        }
        const QColor c = b.begin().fragment().charFormat().foreground().color();
        couleurs.push_back(c.red() + 256 * c.green() + 65536 * c.blue());
    }
    return couleurs;
}

inline std::vector<std::string> LignesJournal(const FenetreEssai& f) {
    return f.Trouver<MessageLog>("MessageLOG")->journal().Lignes();
}

// The log's line before the cycle time that ends a run or a check; "" when
// the log does not end with it.
inline std::string LigneAvantCycle(const FenetreEssai& f) {
    const auto lignes = LignesJournal(f);
    if (lignes.size() < 2 || !lignes.back().starts_with("Durée du cycle : ")) return "";
    return lignes[lignes.size() - 2];
}

inline std::vector<double> AxesFenetre(const FenetreEssai& f) {
    const Robot& r = f.fenetre->etat().robot;
    std::vector<double> v;
    for (int k = 1; k <= r.NB_axe; ++k) v.push_back(r.Elt(k).Valeur);
    return v;
}

// Calls `faire` from the event loop once `pret` holds, polling every 20 ms;
// gives up after 20 s so a test fails instead of hanging.
inline void Quand(std::function<bool()> pret, std::function<void()> faire) {
    auto minuterie = std::make_shared<QTimer>();
    auto essais = std::make_shared<int>(0);
    QObject::connect(minuterie.get(), &QTimer::timeout, [minuterie, essais, pret, faire] {
        if (!pret() && ++*essais < 1000) return;
        minuterie->stop();
        faire();
    });
    minuterie->start(20);
}

// The next modal widget of type T, once it shows.
template <typename T>
void QuandModal(std::function<void(T*)> faire) {
    Quand([] { return qobject_cast<T*>(QApplication::activeModalWidget()) != nullptr; },
          [faire] {
              if (T* t = qobject_cast<T*>(QApplication::activeModalWidget())) faire(t);
          });
}

}  // namespace tarvel::essai
