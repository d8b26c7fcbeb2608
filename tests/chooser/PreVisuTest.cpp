// The robot chooser as the user meets it: opened by the start-up or the menu,
// a click on a robot, and the close box that sets the robot up.
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

#include "FenetreEssai.h"
#include "IhmEnregistreur.h"
#include "LimiteTailleFichier.h"
#include "Pixels.h"
#include "ui/app/MessageLog.h"
#include "ui/chooser/PreVisu.h"
#include "ui/chooser/VuePrevisu.h"
#include "ui/view/VueGL.h"

namespace tarvel {

namespace {

// Counts as grey when red, green and blue each lie within 8 of the next channel.
bool Gris(QRgb p) {
    return std::abs(qRed(p) - qGreen(p)) < 8 && std::abs(qGreen(p) - qBlue(p)) < 8;
}
// The six-axis arm's packed colour 10252314 (R 26, G 112, B 156), once lit.
bool BleuBras6(QRgb p) {
    // Lit blue: blue exceeds red by more than 60, whatever the shading.
    return qBlue(p) > qRed(p) + 60;
}

}  // namespace

class PreVisuTest : public QObject {
    Q_OBJECT

    static PreVisu* Choix(QWidget& fenetre) {
        // qFatal aborts the whole program instead of failing one test, since nothing further can
        // run without the chooser.
        auto* p = fenetre.findChild<PreVisu*>("PreVisu");
        if (!p) qFatal("PreVisu missing");
        return p;
    }
    static QImage Apercu(PreVisu& p) {
        // Requests a repaint and processes events before grabbing, so the image shows the latest
        // preview.
        p.PicPrevisu->update();
        QCoreApplication::processEvents();
        return p.PicPrevisu->grabFramebuffer();
    }
    static void Cliquer(PreVisu& p, int ligne) {
        QListWidget* liste = p.List1;
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier,
                          liste->visualItemRect(liste->item(ligne)).center());
    }
    static void Ouvrir(FenetreEssai& f) { f.fenetre->menus().mnuChargerRobot->trigger(); }
    static const std::vector<std::string>& Journal(QWidget& fenetre) {
        return fenetre.findChild<MessageLog*>("MessageLOG")->journal().Lignes();
    }
    static QStringList Lignes(const QListWidget& liste) {
        QStringList lignes;
        for (int i = 0; i < liste.count(); ++i) lignes << liste.item(i)->text();
        return lignes;
    }

private Q_SLOTS:
    void startUpWithoutSettingsOpensAnEmptyChooser() {
        // An empty folder: no Tarvel.ini and no robot files.
        DossierTemporaire d;
        FenetrePrincipale f(d.Racine().string());
        f.Charger();
        PreVisu* p = Choix(f);
        QVERIFY(p->isVisible());
        QCOMPARE(p->windowTitle(), QString("Chargement Robot"));
        QVERIFY(p->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(p->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QCOMPARE(p->List1->count(), 0);
        QVERIFY(!f.etat().RobotCharge);
        const QImage apercu = Apercu(*p);
        QVERIFY2(Compter(apercu, Fond) > apercu.width() * apercu.height() / 2, "grey background");
        // Every pixel grey means nothing coloured is drawn, so no robot appears over the grid.
        QCOMPARE(Compter(apercu, Gris), apercu.width() * apercu.height());  // the grid only
        p->close();
        QVERIFY(!p->isVisible());
        // Closing without a click must not even create the settings file.
        QVERIFY2(!std::filesystem::exists(d.Chemin("Tarvel.ini")), "nothing clicked, nothing written");
    }

    // Over any window, with a state and a log of its own: a close tells the
    // robot previewed and gives the view back, and sets nothing up itself.
    void closeTellsTheChoiceAndSetsNothingUp() {
        DossierTemporaire d;
        std::filesystem::copy(TARVEL_DONNEES, d.Racine(), std::filesystem::copy_options::recursive);
        const std::string avant = d.Lire("Tarvel.ini");
        Etat etat;
        etat.DossierProgramme = d.Racine().string();
        // A view unlike any robot's, so putting it back on close can be checked exactly.
        const Vue vueAvant{10, 20, 30, 0.5f, 1, 2};
        etat.vue = vueAvant;
        IhmEnregistreur ihm;
        QWidget fenetre;
        fenetre.show();
        // Built over a plain window with its own state and recorder, so nothing of a main window
        // takes part.
        PreVisu p(fenetre, etat, ihm);
        std::vector<RobotChoisi> choix;
        connect(&p, &PreVisu::Choisi, [&choix](const RobotChoisi& c) { choix.push_back(c); });

        p.Ouvrir();
        QCOMPARE(etat.vue.Zoom, 0.0018f);
        Cliquer(p, 1);
        QCOMPARE(etat.vue.Zoom, 0.00399f);
        QVERIFY2(!ihm.lignes.empty() && ihm.lignes.back().texte.rfind("Maillage de ", 0) == 0, "progress in its log");
        // Choisi is emitted only on close, never on a click.
        QVERIFY(choix.empty());
        p.close();
        QCOMPARE(choix.size(), std::size_t{1});
        // Row 1 gives robot number 2.
        QCOMPARE(choix[0].numero, int16_t{2});
        QCOMPARE(choix[0].fichier, d.Chemin("Robot_def/Scara4.dat"));
        QCOMPARE(etat.vue.xm, vueAvant.xm);
        QCOMPARE(etat.vue.Zoom, vueAvant.Zoom);
        QCOMPARE(etat.vue.PosY, vueAvant.PosY);
        // The chooser sets nothing up itself: etat keeps no robot, file or number, and the
        // settings are unchanged.
        QVERIFY(!etat.RobotCharge);
        QCOMPARE(etat.FichierRobot, std::string());
        QCOMPARE(etat.NumeroRobot, int16_t{0});
        QCOMPARE(d.Lire("Tarvel.ini"), avant);

        // A close without a click still emits Choisi, with number 0.
        p.Ouvrir();  // opened again and closed without a click: no robot chosen
        p.close();
        QCOMPARE(choix.size(), std::size_t{2});
        QCOMPARE(choix[1].numero, int16_t{0});
    }

    void missingRobotFileOpensTheListPlacedOnTheWindow() {
        FenetreEssai f(9);  // no section Robot9
        PreVisu* p = Choix(*f.fenetre);
        QVERIFY(p->isVisible());
        QVERIFY(!f.fenetre->etat().RobotCharge);
        // The rows list the robot sections' names in their order in the settings.
        QCOMPARE(Lignes(*p->List1), (QStringList{"Bras six axes", "Scara preneur", "Palettiseur", "Bras sur rail"}));
        const Vue& v = f.fenetre->etat().vue;
        QCOMPARE(v.xm, 45.0f);
        QCOMPARE(v.ym, 0.0f);
        QCOMPARE(v.zm, 45.0f);
        QCOMPARE(v.Zoom, 0.0018f);
        QCOMPARE(v.PosX, 0.0f);
        QCOMPARE(v.PosY, 0.0f);
        const QRect principale = f.fenetre->frameGeometry();
        // Placed 10 pixels below the window's top and one third of its width in from its left.
        QCOMPARE(p->frameGeometry().top(), principale.top() + 10);
        QCOMPARE(p->frameGeometry().left(), principale.left() + principale.width() / 3);
    }

    void clickPreviewsAndCloseSetsTheRobotUp() {
        FenetreEssai f(1);
        const std::string avant = f.dossier.Lire("Tarvel.ini");
        // Captured before the chooser opens, to show that the set-up changes the main view.
        const QImage vueAvant = f.Trouver<VueGL>("Pic")->grabFramebuffer();
        f.fenetre->EcrireLog("avant", SansVoyant);
        Ouvrir(f);
        PreVisu* p = Choix(*f.fenetre);
        QVERIFY(p->isVisible());
        // Opening the chooser empties the main log: the line written just before is gone.
        QVERIFY(Journal(*f.fenetre).empty());
        const QImage vide = Apercu(*p);
        Cliquer(*p, 1);
        Etat& e = f.fenetre->etat();
        // The preview shares the view; the current robot keeps its file and grid until the set-up.
        QCOMPARE(e.vue.Zoom, 0.00399f);
        QCOMPARE(e.FichierRobot, f.dossier.Chemin("Robot_def/Bras6.dat"));
        // The arm's grid width of 50 stays until the close sets the Scara up.
        QCOMPARE(e.grille.GrilleX, int16_t{50});
        QCOMPARE(QString::fromStdString(e.robot.Nom), QString("Bras six axes"));
        QVERIFY2(Journal(*f.fenetre).back().rfind("Maillage de ", 0) == 0, "the meshes' progress in the main log");
        const QImage apercu = Apercu(*p);
        QVERIFY(apercu != vide);
        // At least 500 pixels are not grey, so the robot is drawn and not just the grid.
        QVERIFY2(Compter(apercu, Gris) < apercu.width() * apercu.height() - 500, "the robot shows");

        p->close();
        std::string attendu = avant;
        // Only Robot_Act changes in the settings, from 1 to 2.
        attendu.replace(attendu.find("Robot_Act=1"), 11, "Robot_Act=2");
        QCOMPARE(f.dossier.Lire("Tarvel.ini"), attendu);
        QCOMPARE(QString::fromStdString(e.robot.Nom), QString("Scara preneur"));
        // After set-up the view equals the new robot's base view.
        QCOMPARE(e.vue.Zoom, e.vueBase.Zoom);
        QCOMPARE(e.vue.xm, 25.0f);
        QCOMPARE(e.NumeroRobot, int16_t{2});
        QCOMPARE(e.FichierRobot, f.dossier.Chemin("Robot_def/Scara4.dat"));
        QCOMPARE(e.grille.GrilleX, int16_t{80});
        QVERIFY(e.RobotCharge);
        QVERIFY(f.Trouver<QWidget>("FramePince")->isVisible());
        QVERIFY(!f.Trouver<QWidget>("PictureVoyant_1")->isVisible());
        QVERIFY(!f.Trouver<QWidget>("PictureVoyant_2")->isVisible());
        // The AxeAbsolu_2 box shows the tool frame's z after set-up.
        QCOMPARE(f.Trouver<QLineEdit>("AxeAbsolu_2")->text().toDouble(), e.repereOutil.Pt.z);
        // Repaints the main view before grabbing, so the image reflects the new robot.
        f.Trouver<VueGL>("Pic")->Pic_Paint();
        QVERIFY(f.Trouver<VueGL>("Pic")->grabFramebuffer() != vueAvant);
    }

    void previewShowsItsOwnRobotAndOnlyItsMainElements() {
        FenetreEssai f(2);  // the main window holds the Scara
        Ouvrir(f);
        PreVisu* p = Choix(*f.fenetre);
        Cliquer(*p, 0);  // the six-axis arm, whose jack (elements 7 and 8) lies outside its main elements
        const QImage apercu = Apercu(*p);
        QVERIFY2(Compter(apercu, BleuBras6) > 500, "the six-axis arm's own meshes");
        p->close();
        const Robot& robot = f.fenetre->etat().robot;
        // Only 6 main elements, yet after set-up elements 0 to 8 all have meshes, unlike in the
        // preview.
        QCOMPARE(robot.Element_Principaux, int16_t{6});
        for (int i = 0; i <= 8; ++i) QVERIFY2(robot.Elements[i].maillage->NbVertex > 0, "every element once set up");
    }

    void openingAgainOnlyBringsItForward() {
        FenetreEssai f(1);
        Ouvrir(f);
        PreVisu* p = Choix(*f.fenetre);
        Cliquer(*p, 2);
        // Log length after previewing the palletiser, to show that reopening adds nothing.
        const std::size_t lignes = Journal(*f.fenetre).size();
        Ouvrir(f);
        QCOMPARE(Journal(*f.fenetre).size(), lignes);
        QCOMPARE(f.fenetre->etat().vue.Zoom, 0.000987f);  // still the palletiser's view, not the opening one
    }

    void closingWithoutClickKeepsTheSettingsAndTheRobot() {
        FenetreEssai f(3);
        const std::string avant = f.dossier.Lire("Tarvel.ini");
        Ouvrir(f);
        Choix(*f.fenetre)->close();
        QCOMPARE(f.dossier.Lire("Tarvel.ini"), avant);
        QCOMPARE(QString::fromStdString(f.fenetre->etat().robot.Nom), QString("Palettiseur"));
        // Closing without a click sets the same robot up again, so the view goes back to its base
        // view.
        QCOMPARE(f.fenetre->etat().vue.Zoom, f.fenetre->etat().vueBase.Zoom);
    }

    void failedWriteIsToldAndLeavesTheSettingsWhole() {
        FenetreEssai f(1);
        const std::string avant = f.dossier.Lire("Tarvel.ini");
        Ouvrir(f);
        PreVisu* p = Choix(*f.fenetre);
        Cliquer(*p, 1);
        {
            LimiteTailleFichier limite;
            // The close, and with it the Robot_Act write, happens while limite is alive.
            p->close();
        }
        QCOMPARE(f.dossier.Lire("Tarvel.ini"), avant);
        // The last log line names the settings file that could not be written, and the red light
        // shows.
        QCOMPARE(QString::fromStdString(Journal(*f.fenetre).back()),
                 QString::fromStdString("Robot_Act non enregistré : écriture impossible de " +
                                        f.dossier.Chemin("Tarvel.ini")));
        QVERIFY(f.Trouver<QWidget>("PictureVoyant_2")->isVisible());
        // The Scara is still set up even though its number could not be saved.
        QCOMPARE(QString::fromStdString(f.fenetre->etat().robot.Nom), QString("Scara preneur"));
    }
};

}  // namespace tarvel

QTEST_MAIN(tarvel::PreVisuTest)
#include "PreVisuTest.moc"
