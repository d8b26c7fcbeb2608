#pragma once
// A main window started on a copy of the sample data, in a temporary folder,
// with the robot of the given settings section as the current one; `preparer`
// may change the copied files before the start-up.
#include <QApplication>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DossierTemporaire.h"
#include "base/Ini.h"
#include "ui/app/FenetrePrincipale.h"
#include "ui/app/MessageLog.h"
#include "ui/view/VueGL.h"

namespace tarvel {

class FenetreEssai {
public:
    explicit FenetreEssai(int robotAct = 1, const std::function<void(DossierTemporaire&)>& preparer = {}) {
        std::filesystem::copy(TARVEL_DONNEES, dossier.Racine(), std::filesystem::copy_options::recursive);
        EcrireProfil("TARVEL", "Robot_Act", std::to_string(robotAct), dossier.Chemin("Tarvel.ini"));
        if (preparer) preparer(dossier);
        fenetre = std::make_unique<FenetrePrincipale>(dossier.Racine().string());
        // The log area empties itself when full; tests that look for a line read this.
        QObject::connect(Trouver<MessageLog>("MessageLOG"), &MessageLog::LigneEcrite,
                         [this](const QString& l) { historique.push_back(l.toStdString()); });
        fenetre->Charger();
        // Frames are drawn only once the window is on the screen.
        if (!QTest::qWaitForWindowExposed(fenetre.get())) qFatal("the main window never showed");
        // And until the view has reached the screen once: before that, frames asked
        // for are merged into the first one.
        auto* vue = fenetre->findChild<VueGL*>("Pic");
        if (!QTest::qWaitFor([vue] { return vue->NombreImages() > 0; })) qFatal("the view never drew");
    }

    template <typename T>
    T* Trouver(const QString& nom) const {
        T* t = fenetre->findChild<T*>(nom);
        if (!t) qFatal("control %s missing", qPrintable(nom));
        return t;
    }

    DossierTemporaire dossier;
    // Every line written to the log since the window was made; it outlives
    // the window, which may still write while it closes.
    std::vector<std::string> historique;
    std::unique_ptr<FenetrePrincipale> fenetre;
};

}  // namespace tarvel
