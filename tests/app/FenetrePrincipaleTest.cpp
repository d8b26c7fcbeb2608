// The main window as the user meets it: its menus, its frames and the
// start-up until the current robot's file is found.
#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QRadioButton>
#include <QSlider>
#include <QtTest>

#include "DossierTemporaire.h"
#include "ui/app/FenetrePrincipale.h"
#include "ui/app/MessageLog.h"
#include "ui/app/TraductionsQt.h"

namespace tarvel {

// Qt Test class: each private slot is one test that QTEST_MAIN runs. Most slots build their own
// FenetrePrincipale on the stack, so every test starts from a fresh window.
class FenetrePrincipaleTest : public QObject {
    Q_OBJECT

    template <typename T>
    static T* Trouver(QWidget& w, const QString& nom) {
        // A missing control aborts the whole run with its name instead of crashing later on a null
        // pointer.
        T* t = w.findChild<T*>(nom);
        if (!t) qFatal("control %s missing", qPrintable(nom));
        return t;
    }

private Q_SLOTS:
    void menusHaveEveryItem() {
        // The program folder does not exist and Charger is never called, so the menus and frames
        // checked here come from construction alone.
        FenetrePrincipale f("/nonexistent");
        const char* noms[] = {"mnuOuvrirProjet",
                              "mnuSauverProjet",
                              "mnuOuvrir",
                              "mnuSauver",
                              "mnuNouveau",
                              "mnuChargerRobot",
                              "mnuCharger",
                              "mnuDeCharger",
                              "mnuQuiter",
                              "mnuExecute",
                              "mnuVueDessous",
                              "mnuVueDessus",
                              "mnuVueAuxilliaire",
                              "mnuVueBase",
                              "mnuInfoVue",
                              "mnuUpdateInfoVue",
                              "mnuUpdateInfoVueAuxiliaire",
                              "mnuColor",
                              "mnuRazLog",
                              "mnuVersion"};
        for (const char* nom : noms) QVERIFY2(f.findChild<QAction*>(nom), nom);
        // The project items exist but start disabled; captions are compared exactly, ampersands
        // included.
        QVERIFY(!f.findChild<QAction*>("mnuOuvrirProjet")->isEnabled());
        QCOMPARE(f.findChild<QAction*>("mnuRazLog")->text(), QString("&RAZ Log"));
        QCOMPARE(f.findChild<QAction*>("mnuVueAuxilliaire")->text(), QString("Vue Auxilliaire"));
        // Frames are looked up as plain QWidget, so only their existence is checked, not their
        // class.
        for (const char* cadre : {"FrameAffichage", "FrameVue", "FrameSimu", "FrameControl", "FrameXYZABC",
                                  "FrameTransformation", "FrameDestination", "FramePince", "Picture1", "MessageLOG"}) {
            QVERIFY2(f.findChild<QWidget*>(cadre), cadre);
        }
    }

    // Each member is the item of its name, in its menu, with its caption:
    // the commands connect the members and never look an item up.
    void menuItemsAreTheNamedMembers() {
        FenetrePrincipale f("/nonexistent");
        // menus() hands out the QAction pointers themselves, with the program and part items
        // grouped under programme and piece.
        const ActionsMenus& m = f.menus();
        struct Cas {
            QAction* action;
            const char* menu;
            const char* nom;
            const char* legende;
        };
        const Cas cas[] = {
            {m.mnuOuvrirProjet, "mnuFichier", "mnuOuvrirProjet", "Ouvrir Projet"},
            {m.mnuSauverProjet, "mnuFichier", "mnuSauverProjet", "Sauver Projet"},
            {m.programme.mnuOuvrir, "mnuFichier", "mnuOuvrir", "&Ouvrir fichier V+"},
            {m.programme.mnuSauver, "mnuFichier", "mnuSauver", "&Sauver Fichier V+"},
            {m.programme.mnuNouveau, "mnuFichier", "mnuNouveau", "&Nouveau Fichier V+"},
            {m.mnuChargerRobot, "mnuFichier", "mnuChargerRobot", "Charger &Robot"},
            {m.mnuImporterUrdf, "mnuFichier", "mnuImporterUrdf", "Importer un robot URDF…"},
            {m.piece.mnuCharger, "mnuFichier", "mnuCharger", "&Charger Piece"},
            {m.piece.mnuDeCharger, "mnuFichier", "mnuDeCharger", "Decharger Piece"},
            {m.mnuQuiter, "mnuFichier", "mnuQuiter", "&Quitter"},
            {m.programme.mnuExecute, "mnuSimulation", "mnuExecute", "S&imulation Fichier"},
            {m.programme.mnuExecuterCurseur, "mnuSimulation", "mnuExecuterCurseur", "Exécuter depuis le curseur"},
            {m.programme.mnuPasAPas, "mnuSimulation", "mnuPasAPas", "Pas à pas"},
            {m.programme.mnuVerifier, "mnuSimulation", "mnuVerifier", "Vérifier le programme"},
            {m.programme.mnuCourbes, "mnuSimulation", "mnuCourbes", "Courbes des axes"},
            {m.programme.mnuLigneDroite, "mnuSimulation", "mnuLigneDroite", "Mouvements S en ligne droite"},
            {m.programme.mnuInsererMOVEJ, "mnuSimulation", "mnuInsererMOVEJ", "Insérer MOVEJ (position actuelle)"},
            {m.programme.mnuInsererMOVEA, "mnuSimulation", "mnuInsererMOVEA", "Insérer MOVEA (position actuelle)"},
            {m.mnuMarge, "mnuOutil", "mnuMarge", "Distance de sécurité…"},
            {m.mnuCellule, "mnuOutil", "mnuCellule", "Cellule…"},
            {m.mnuVueDessous, "mnuVue", "mnuVueDessous", "Vue Dessous"},
            {m.mnuVueDessus, "mnuVue", "mnuVueDessus", "Vue Dessus"},
            {m.mnuVueAuxilliaire, "mnuVue", "mnuVueAuxilliaire", "Vue Auxilliaire"},
            {m.mnuVueBase, "mnuVue", "mnuVueBase", "Vue Origine"},
            {m.mnuInfoVue, "mnuOptions", "mnuInfoVue", "Info &Vue"},
            {m.mnuUpdateInfoVue, "mnuOptions", "mnuUpdateInfoVue", "&Update Info Vue"},
            {m.mnuUpdateInfoVueAuxiliaire, "mnuOptions", "mnuUpdateInfoVueAuxiliaire", "Update Info Vue Auxiliaire"},
            {m.piece.mnuColor, "mnuOptions", "mnuColor", "Couleur Piece"},
            {m.mnuRazLog, "mnuOptions", "mnuRazLog", "&RAZ Log"},
            {m.mnuVersion, "mnuApropos", "mnuVersion", "Version"},
        };
        for (const Cas& c : cas) {
            QVERIFY2(c.action, c.nom);
            QCOMPARE(c.action->objectName(), QString(c.nom));
            QCOMPARE(c.action->text(), QString(c.legende));
            // Each item must sit in the named QMenu's own action list, not merely exist somewhere
            // in the window.
            QVERIFY2(Trouver<QMenu>(f, c.menu)->actions().contains(c.action), c.nom);
            // Every item is enabled except the two project ones.
            QCOMPARE(c.action->isEnabled(), c.action != m.mnuOuvrirProjet && c.action != m.mnuSauverProjet);
        }
        // The programming aids each have a key of their own.
        QSet<QString> touches;
        for (QAction* a : {m.programme.mnuExecuterCurseur, m.programme.mnuPasAPas, m.programme.mnuVerifier,
                           m.programme.mnuInsererMOVEJ, m.programme.mnuInsererMOVEA}) {
            QVERIFY2(!a->shortcut().isEmpty(), qPrintable(a->objectName()));
            touches.insert(a->shortcut().toString());
        }
        // Five distinct shortcut texts in the set prove that no two of the five aids share a key.
        QCOMPARE(touches.size(), 5);
    }

    void startUpWithoutSettingsLeavesWindowEmpty() {
        // An empty folder, with no Tarvel.ini and no robot folder, shows the defaults: speed 50 on
        // the slider, display mode 3 and no robot.
        DossierTemporaire d;
        FenetrePrincipale f(d.Racine().string());
        f.Charger();
        QCOMPARE(f.etat().VitesseSimulation, int16_t{50});
        QCOMPARE(Trouver<QSlider>(f, "SliderIncrement")->value(), 50);
        QCOMPARE(f.etat().ModeAffichage, int16_t{3});
        QCOMPARE(f.etat().FichierRobot, std::string());  // no robot set up, no file named
        QVERIFY(!f.etat().RobotCharge);
        for (int i = 1; i <= 7; ++i) {
            // With no robot, only the first three axis fields and sliders show, yet each of the
            // seven axes has its picture loaded.
            QCOMPARE(Trouver<QLineEdit>(f, QString("AxeRobot_%1").arg(i))->isVisible(), i <= 3);
            QCOMPARE(Trouver<QSlider>(f, QString("SliderAxeRobot_%1").arg(i))->isVisible(), i <= 3);
            QVERIFY(!Trouver<QLabel>(f, QString("PictureAxeRobot_%1").arg(i))->pixmap().isNull());
        }
        auto* voyant0 = Trouver<QLabel>(f, "PictureVoyant_0");
        for (int i = 1; i <= 2; ++i) {
            // Lights 1 and 2 are hidden and placed exactly on light 0.
            auto* voyant = Trouver<QLabel>(f, QString("PictureVoyant_%1").arg(i));
            QVERIFY(!voyant->isVisible());
            QCOMPARE(voyant->pos(), voyant0->pos());
        }
    }

    void startUpFindsRobotOfRobotAct() {
        DossierTemporaire d;
        std::filesystem::create_directory(d.Racine() / "Robot_def");
        // "  1.6" rounds to 2, so Robot2's Deux.dat is chosen, and that file exists.
        d.Ecrire("Tarvel.ini",
                 "[TARVEL]\r\nRobot_Act=  1.6\r\n[Robot1]\r\nFichier=Un.dat\r\n[Robot2]\r\nFichier=Deux.dat\r\n");
        d.Ecrire("Robot_def/Deux.dat", "[Robot]\r\nElement=1\r\nZoom_base=2\r\n");
        FenetrePrincipale f(d.Racine().string());
        f.Charger();
        QCOMPARE(f.etat().FichierRobot, d.Chemin("Robot_def/Deux.dat"));
        // Zoom_base from the robot file becomes the view's zoom, compared as float.
        QCOMPARE(f.etat().vue.Zoom, 2.0f);
    }

    void displayModeComesFromTheOptionButtons() {
        DossierTemporaire d;
        FenetrePrincipale f(d.Racine().string());
        // The mode is taken from the option button checked when Charger runs: OPT_1 gives 2,
        // against the default of 3.
        Trouver<QRadioButton>(f, "OPT_1")->setChecked(true);
        f.Charger();
        QCOMPARE(f.etat().ModeAffichage, int16_t{2});
    }

    void logLightsAndClears() {
        DossierTemporaire d;
        FenetrePrincipale f(d.Racine().string());
        f.Charger();
        auto* log = Trouver<MessageLog>(f, "MessageLOG");
        // Level 2 lights light 2 and not light 1; clearing the log empties its lines but leaves
        // that light on.
        f.EcrireLog("Attention point inaccessible", 2);
        QVERIFY(Trouver<QLabel>(f, "PictureVoyant_2")->isVisible());
        QVERIFY(!Trouver<QLabel>(f, "PictureVoyant_1")->isVisible());
        f.menus().mnuRazLog->trigger();
        QVERIFY(log->journal().Lignes().empty());
        QVERIFY(Trouver<QLabel>(f, "PictureVoyant_2")->isVisible());
        // Lines past the bottom of the area empty it: only the last one stays.
        int capacite = log->height() / log->fontMetrics().lineSpacing();
        for (int i = 0; i <= capacite; ++i) f.EcrireLog("ligne " + std::to_string(i), 0);
        QCOMPARE(log->journal().Lignes().size(), size_t{1});
        QCOMPARE(log->journal().Lignes().front(), "ligne " + std::to_string(capacite));
    }

    // Qt's own dialogs speak as the rest of the window.
    void standardDialogsSpeakFrench() {
        // The translations are loaded before the boxes are built, and '&' is stripped before
        // comparing because it marks the mnemonic wherever a translation puts it.
        QVERIFY(ChargerTraductionsQt());
        QMessageBox question(QMessageBox::Question, "Tarvel", "?",
                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(question.button(QMessageBox::Yes)->text().remove('&'), QString("Oui"));
        QCOMPARE(question.button(QMessageBox::No)->text().remove('&'), QString("Non"));
        QCOMPARE(question.button(QMessageBox::Cancel)->text().remove('&'), QString("Annuler"));
        QFileDialog fichier;
        // Qt's own widget dialog rather than the platform's, so its button box and its file-name
        // label can be found as children.
        fichier.setOption(QFileDialog::DontUseNativeDialog);
        fichier.setAcceptMode(QFileDialog::AcceptOpen);
        QCOMPARE(fichier.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text().remove('&'),
                 QString("Annuler"));
        const QString nom = fichier.findChild<QLabel*>("fileNameLabel")->text();
        QVERIFY2(nom.contains("Nom de fichier"), qPrintable(nom));
    }

    // The log's newest line is always inside the part of the area that shows,
    // however many lines came before it, at the designed size and a small one.
    void logShowsItsNewestLine() {
        DossierTemporaire d;
        FenetrePrincipale f(d.Racine().string());
        f.Charger();
        auto* log = Trouver<MessageLog>(f, "MessageLOG");
        // The invalid size first tests the window as Charger left it, without resizing; the resize
        // is then awaited because the window system applies it asynchronously.
        for (QSize taille : {QSize(), QSize(1000, 560)}) {
            if (taille.isValid()) {
                f.showNormal();
                f.resize(taille);
                QTRY_COMPARE_WITH_TIMEOUT(f.size(), taille, 5000);
            }
            f.EffacerLog();
            // One past the lowest visible pixel of the log, so any part clipped by the window's
            // layout does not count.
            const int bas = log->visibleRegion().boundingRect().bottom() + 1;
            int vues = 0;
            for (int i = 0; i < 40; ++i) {
                f.EcrireLog("ligne " + std::to_string(i), SansVoyant);
                // The journal's print position is the bottom of the line just written.
                QVERIFY2(log->journal().CurrentY() <= bas, qPrintable(QString("ligne %1").arg(i)));
                vues = std::max(vues, static_cast<int>(log->journal().Lignes().size()));
            }
            // The most lines ever held equals the whole lines that fit in the visible height: with
            // bas 300 and a spacing of 15, that is 20.
            QCOMPARE(vues, bas / log->fontMetrics().lineSpacing());
        }
    }

    void aboutBoxShowsTitleAndVersion() {
        FenetrePrincipale f("/nonexistent");
        // Version creates the frmAbout box as a child of the window and shows it without making it
        // modal.
        f.menus().mnuVersion->trigger();
        auto* apropos = f.findChild<QDialog*>("frmAbout");
        QVERIFY(apropos && apropos->isVisible());
        QVERIFY(!apropos->isModal());
        QCOMPARE(apropos->windowTitle(), QString("A propos Tarvel"));
        // Texts are compared exactly, including the trailing space of the version label.
        QCOMPARE(Trouver<QLabel>(*apropos, "lblVersion")->text(), QString("Version 0.2.3 "));
        QCOMPARE(Trouver<QLabel>(*apropos, "lblTitle")->text(), QString("Tarvel"));
        const QString avertissement = Trouver<QLabel>(*apropos, "Warranty")->text();
        QVERIFY2(avertissement.contains("WITHOUT WARRANTY") && avertissement.contains("LIABLE"),
                 qPrintable(avertissement));
    }

    // A second "Version" brings the open box forward instead of opening another;
    // once it is closed, "Version" opens a new one.
    void aboutBoxIsOneAtATime() {
        FenetrePrincipale f("/nonexistent");
        f.show();
        QAction* version = f.menus().mnuVersion;
        version->trigger();
        // QPointer turns null once the box is deleted, which lets the test see that closing
        // destroys it.
        QPointer<QDialog> premiere = f.findChild<QDialog*>("frmAbout");
        QVERIFY(premiere);
        version->trigger();
        // A second trigger must not add another frmAbout child.
        QCOMPARE(f.findChildren<QDialog*>("frmAbout").size(), qsizetype{1});
        QVERIFY(premiere && premiere->isVisible());
        premiere->close();
        // The deletion is deferred, so the test polls for it.
        QTRY_VERIFY_WITH_TIMEOUT(!premiere, 5000);
        version->trigger();
        auto* seconde = f.findChild<QDialog*>("frmAbout");
        QVERIFY(seconde && seconde->isVisible());
    }

    void resizeKeepsMarginsAndHidesTwins() {
        DossierTemporaire d;
        FenetrePrincipale f(d.Racine().string());
        f.Charger();
        f.showNormal();
        f.resize(900, 700);
        QWidget* centre = f.centralWidget();
        // The check waits on the central widget, since the resize lands asynchronously.
        QTRY_COMPARE_WITH_TIMEOUT(centre->width(), 900, 5000);
        auto* pic = Trouver<QWidget>(f, "Pic");
        auto* programme = Trouver<QWidget>(f, "Programme");
        auto* support = Trouver<QWidget>(f, "Support_BTN");
        // The view takes the central width minus the program panel and 30 pixels of margins. The
        // button bar ends 5 pixels above the bottom, the view ends 7 pixels above the bar, and the
        // program panel is as tall as the view.
        QCOMPARE(pic->width(), centre->width() - 30 - programme->width());
        QCOMPARE(support->y() + support->height(), centre->height() - 5);
        QCOMPARE(pic->y() + pic->height(), support->y() - 7);
        QCOMPARE(programme->height(), pic->height());
        // The twin images are hidden or stacked on their partner: ImageARRU_1 does not show, and
        // ImageReturn_1 sits on ImageReturn_0.
        QVERIFY(!Trouver<QLabel>(f, "ImageARRU_1")->isVisible());
        QCOMPARE(Trouver<QLabel>(f, "ImageReturn_1")->pos(), Trouver<QLabel>(f, "ImageReturn_0")->pos());

        // 400 pixels wide: the view keeps 57; at 340 its width would be negative, that step is
        // skipped and the rest of the layout still runs.
        f.resize(400, 700);
        QTRY_COMPARE_WITH_TIMEOUT(centre->width(), 400, 5000);
        // At 400 wide, 400 - 30 - 313 leaves 57 for the view.
        QCOMPARE(programme->width(), 313);
        QCOMPARE(pic->width(), 57);
        // At 340 wide, 340 - 30 - 313 would be -3, so the view keeps its previous 57, while the
        // button bar still follows the width at 325.
        f.resize(340, 700);
        QTRY_COMPARE_WITH_TIMEOUT(support->width(), 325, 5000);
        QCOMPARE(pic->width(), 57);
    }
};

}  // namespace tarvel

// Creates the QApplication, runs every private slot in order and exits with the number of
// failures; the moc include that follows supplies the Q_OBJECT code for this class, which is
// declared in a .cpp file.
QTEST_MAIN(tarvel::FenetrePrincipaleTest)
#include "FenetrePrincipaleTest.moc"
