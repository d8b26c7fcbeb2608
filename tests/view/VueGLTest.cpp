// The 3D view as pixels: the robot where it stands, the grid, the display
// modes, a move, an element without mesh.
#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSurfaceFormat>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <sstream>

#include "FenetreEssai.h"
#include "IhmEnregistreur.h"
#include "Pixels.h"
#include "base/Ini.h"
#include "kinematics/ValeursDependantes.h"
#include "kinematics/Verin.h"
#include "session/motion/DeplacerAxes.h"
#include "ui/app/MessageLog.h"
#include "ui/view/VueGL.h"

namespace tarvel {

namespace {

// Near-white pixels, with a lower bar on blue. The grid is drawn in such pixels, and the robot
// count below leaves them out.
bool Blanc(QRgb p) {
    return qRed(p) > 235 && qGreen(p) > 235 && qBlue(p) > 200;
}

}  // namespace

// Each slot builds its own window. The number given to `FenetreEssai` picks the robot: 1 loads the
// file Bras6.dat, and 3 loads Palettiseur.dat.
class VueGLTest : public QObject {
    Q_OBJECT

    static QImage Image(FenetreEssai& f) { return ImageVue(f); }

private Q_SLOTS:
    void robotStandsInItsColours() {
        FenetreEssai f(1);
        QImage image = Image(f);
        // `robot` counts pixels that are neither background nor white. `bleu` counts pixels whose
        // blue exceeds red by more than 60.
        int robot = 0, bleu = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                QRgb p = image.pixel(x, y);
                if (!Fond(p) && !Blanc(p)) ++robot;
                // The arm's packed colour 10252314 is R 26, G 112, B 156: blue over red once lit.
                if (qBlue(p) > qRed(p) + 60) ++bleu;
            }
        }
        // The robot must cover over a fiftieth of the view; for a 400 × 300 image, that is more
        // than 2400 pixels.
        QVERIFY2(robot > image.width() * image.height() / 50, "the robot covers part of the view");
        QVERIFY2(bleu > robot / 4, "the arm's colour dominates the robot");
    }

    void gridOnlyWhenTicked() {
        FenetreEssai f(1);
        int avec = Compter(Image(f), Blanc);
        // Clicking CHK hides the grid. At least 500 white pixels must then go.
        f.Trouver<QCheckBox>("CHK")->click();
        int sans = Compter(Image(f), Blanc);
        QVERIFY2(avec > sans + 500,
                 qPrintable(QString("%1 white pixels with the grid, %2 without").arg(avec).arg(sans)));
    }

    // OPT_1 and OPT_0 each give a different picture from the starting mode, and clicking OPT_2
    // returns pixel for pixel to the first image. The wireframe leaves more background than the
    // shaded picture.
    void displayModesDifferAndComeBack() {
        FenetreEssai f(2);
        QImage ombree = Image(f);
        f.Trouver<QRadioButton>("OPT_1")->click();
        QImage filDeFer = Image(f);
        f.Trouver<QRadioButton>("OPT_0")->click();
        QImage traitCache = Image(f);
        // After OPT_0 the stored mode is 1.
        QCOMPARE(f.fenetre->etat().ModeAffichage, int16_t{1});
        f.Trouver<QRadioButton>("OPT_2")->click();
        QImage encoreOmbree = Image(f);
        QVERIFY(ombree != filDeFer);
        QVERIFY(ombree != traitCache);
        QVERIFY(filDeFer != traitCache);
        QVERIFY(Compter(filDeFer, Fond) > Compter(ombree, Fond));
        QCOMPARE(encoreOmbree, ombree);
    }

    void axisValueMovesThePicture() {
        FenetreEssai f(1);
        QImage avant = Image(f);
        // The value is written straight into the robot, with no other call. The next image must
        // show the move, and putting 0 back must give the same pixels.
        f.fenetre->etat().robot.Elements[2].Valeur = 40;
        QImage apres = Image(f);
        QVERIFY(avant != apres);
        f.fenetre->etat().robot.Elements[2].Valeur = 0;
        QCOMPARE(Image(f), avant);
    }

    // The six-axis arm's shoulder (axis 2) drives the jack of elements 7 and 8.
    // The drawing stands the jack where its axis puts it, as the collision
    // control does, even when the robot's own values lag behind; it leaves
    // them as they are.
    void jackIsDrawnWhereItsAxisPutsIt() {
        FenetreEssai f(1);
        Robot& robot = f.fenetre->etat().robot;
        robot.Elements[2].Valeur = 40;
        // Elements 7 and 8 get values that do not match axis 2. The drawing must neither use them
        // nor overwrite them.
        robot.Elements[7].Valeur = 12;
        robot.Elements[8].Valeur = 34;
        std::vector<double> valeurs;
        for (const Element& e : robot.Elements) valeurs.push_back(e.Valeur);
        const QImage enRetard = Image(f);
        for (std::size_t i = 0; i < valeurs.size(); ++i) QCOMPARE(robot.Elements[i].Valeur, valeurs[i]);
        // Only this call brings the jack up to date. The picture it gives equals the one drawn
        // before it, so the drawing already placed the jack from axis 2.
        ActualiserValeursDependantes(robot);
        QVERIFY(robot.Elements[7].Valeur != 12);
        QCOMPARE(Image(f), enRetard);
    }

    void setUpStandsTheJackWithItsAxis() {
        // The setup function runs before the window loads, so the robot starts with axis 2 at 30.
        // Loading must stand the jack from that value.
        FenetreEssai f(1, [](DossierTemporaire& d) {
            EcrireProfil("Element2", "Valeur_Base", "30", d.Chemin("Robot_def/Bras6.dat"));
        });
        const Robot& robot = f.fenetre->etat().robot;
        QCOMPARE(robot.Elements[2].Valeur, 30.0);
        const ValeursVerin v = CalculVerin(robot, 7, 30);
        QCOMPARE(robot.Elements[7].Valeur, v.verin);
        QCOMPARE(robot.Elements[8].Valeur, v.tige);
    }

    // Each frame the window asks for shows the jack where axis 2 puts it: the
    // window brings it up to date, a run without a view does not.
    void frameAskedOfTheWindowMovesTheJack() {
        FenetreEssai f(1);
        Etat& etat = f.fenetre->etat();
        for (double axe2 : {20.0, -35.0}) {
            etat.robot.Elt(2).Valeur = axe2;
            // Each redraw asked of the window sets elements 7 and 8 from axis 2, for both a
            // positive and a negative angle.
            f.fenetre->Redessiner();
            const ValeursVerin v = CalculVerin(etat.robot, 7, axe2);
            QCOMPARE(etat.robot.Elt(7).Valeur, v.verin);
            QCOMPARE(etat.robot.Elt(8).Valeur, v.tige);
        }
        IhmEnregistreur sansVue;
        etat.PositionDepart = {};
        etat.PositionDepart[2] = -35;
        etat.PositionCible = etat.PositionDepart;
        etat.PositionCible[2] = 10;
        // `DeplacerAxes` with a recorder and no view moves axis 2 to 10. The jack keeps the values
        // of the last redraw, made at -35.
        QVERIFY(DeplacerAxes(etat, sansVue, Allure::Courte));
        QCOMPARE(etat.robot.Elt(2).Valeur, 10.0);
        QCOMPARE(etat.robot.Elt(7).Valeur, CalculVerin(etat.robot, 7, -35).verin);
    }

    void dragPansAndDrawsOneFrame() {
        FenetreEssai f(1);
        auto* vue = f.Trouver<VueGL>("Pic");
        const Vue avant = f.fenetre->etat().vue;
        // Pressing at (100,100) and moving to (130,102) gives dx 30 > dy 2: a horizontal left
        // drag, so PosY gains 20.
        QTest::mousePress(vue, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        // Counted from just before the move: no event runs between the two.
        const int images = vue->NombreImages();
        QMouseEvent glisse(QEvent::MouseMove, QPointF(130, 102), vue->mapToGlobal(QPointF(130, 102)), Qt::NoButton,
                           Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vue, &glisse);
        // Exactly one new frame for one move event, waited for up to 5 s.
        QTRY_COMPARE_WITH_TIMEOUT(vue->NombreImages(), images + 1, 5000);
        QCOMPARE(f.fenetre->etat().vue.PosY, avant.PosY + 20);
        // A double click puts the view back to the base view.
        QTest::mouseDClick(vue, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(f.fenetre->etat().vue.PosY, f.fenetre->etat().vueBase.PosY);
    }

    void keysReachTheWindowAndTheirControl() {
        FenetreEssai f(1);
        auto* programme = f.Trouver<QWidget>("Programme");
        // The window must be active before the keys are sent to its handle, or they would not
        // reach the focused editor.
        f.fenetre->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.fenetre.get()));
        programme->setFocus();
        QMetaObject::invokeMethod(programme, "clear");
        const float posY = f.fenetre->etat().vue.PosY;
        QWindow* fenetre = f.fenetre->windowHandle();
        // The letter goes to the focused `Programme` editor as text. The right arrow is still
        // handled by the window as a one-unit pan of PosY.
        QTest::keyClick(fenetre, Qt::Key_A);
        QTest::keyClick(fenetre, Qt::Key_Right);
        QCOMPARE(f.fenetre->etat().vue.PosY, posY + 1);
        QCOMPARE(programme->property("plainText").toString(), QString("a"));
        QVERIFY(!f.fenetre->etat().Arret);
        // Escape sets the state's stop flag.
        QTest::keyClick(fenetre, Qt::Key_Escape);
        QVERIFY(f.fenetre->etat().Arret);
    }

    void savedViewComesBackWithFileOtherwiseUnchanged() {
        FenetreEssai f(3);
        const std::string avant = f.dossier.Lire("Robot_def/Palettiseur.dat");
        Vue& vue = f.fenetre->etat().vue;
        // Zoom 0.0031 checks that small values are printed with all their digits.
        vue = Vue{12.5f, -7.25f, 33, 0.0031f, -120, 45};
        const Vue enregistree = vue;
        // The menu saves the view to the robot file and reports it in 8 log lines.
        f.fenetre->menus().mnuUpdateInfoVue->trigger();
        const auto& lignes = f.Trouver<MessageLog>("MessageLOG")->journal().Lignes();
        QCOMPARE(lignes.size(), size_t{8});
        QCOMPARE(QString::fromStdString(lignes[2]), QString("Zoom : 0.0031"));
        // The view is reset to the base view, and then the base-view menu must bring back the
        // values just saved.
        vue = f.fenetre->etat().vueBase;
        f.fenetre->menus().mnuVueBase->trigger();
        QCOMPARE(vue.xm, enregistree.xm);
        QCOMPARE(vue.ym, enregistree.ym);
        QCOMPARE(vue.Zoom, enregistree.Zoom);
        QCOMPARE(vue.PosY, enregistree.PosY);
        // Every line but the six view keys is as it was.
        auto sansVue = [](std::string texte) {
            std::string resultat;
            std::istringstream lignes(texte);
            for (std::string l; std::getline(lignes, l);) {
                if (l.find("_base=") == std::string::npos) resultat += l + "\n";
            }
            return resultat;
        };
        QCOMPARE(sansVue(f.dossier.Lire("Robot_def/Palettiseur.dat")), sansVue(avant));
        QVERIFY(f.dossier.Lire("Robot_def/Palettiseur.dat") != avant);
    }

    // A GL context that cannot be had: the message box says so, and the rest
    // of the window goes on working.
    void noContextIsSaidAndTheWindowStaysUsable() {
        DossierTemporaire d;
        // A full copy of the data folder, loaded by a real main window rather than the test
        // harness.
        std::filesystem::copy(TARVEL_DONNEES, d.Racine(), std::filesystem::copy_options::recursive);
        FenetrePrincipale f(d.Racine().string());
        auto* vue = f.findChild<VueGL*>("Pic");
        QSurfaceFormat impossible = vue->format();
        // The impossible format is set before `Charger`, so creating the GL context fails.
        impossible.setRenderableType(QSurfaceFormat::OpenVG);  // no GL driver gives this kind
        vue->setFormat(impossible);
        QString message;
        // The message box is modal and would block the test. A timer polls every 20 ms, reads its
        // text and closes it.
        QTimer guet;
        connect(&guet, &QTimer::timeout, [&] {
            if (auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                message = boite->text();
                boite->close();
            }
        });
        guet.start(20);
        f.Charger();
        QTRY_COMPARE_WITH_TIMEOUT(message, QString("format de pixels inconnu"), 5000);
        // The view is invalid, but the robot is loaded, and an axis field still moves axis 2 and
        // keeps its text.
        QVERIFY(!vue->isValid());
        QVERIFY(f.etat().RobotCharge);
        auto* boite = f.findChild<QLineEdit*>("AxeRobot_2");
        boite->setText("10");
        QTest::keyClick(boite, Qt::Key_Return);
        QCOMPARE(f.etat().robot.Elements[2].Valeur, 10.0);
        QCOMPARE(f.findChild<QLineEdit*>("AxeRobot_2")->text(), QString("10"));
        // Said once, not at every size change.
        message.clear();
        f.showNormal();
        f.resize(700, 600);
        // The resize reaches the central widget within 5 s. No new message may appear after it.
        QTRY_COMPARE_WITH_TIMEOUT(f.centralWidget()->width(), 700, 5000);
        QCoreApplication::processEvents();  // what the resize queued
        QCOMPARE(message, QString());
    }

    void emptyMeshDropsItsPlacement() {
        // Element 1 has no mesh: its offset must not carry to element 2.
        auto robot = [](const char* fichier1, int x1) {
            // Builds a three-element robot file. Element 1 names a mesh file that does not exist,
            // and only its `Origine_X` differs between the two calls.
            return std::string("[Robot]\r\nElement=2\r\nZoom_base=0.004\r\nXm_base=20\r\n") +
                   "[Element0]\r\nFichier=Bras6_socle.stl\r\nCouleur=255\r\n" + "[Element1]\r\nFichier=" + fichier1 +
                   "\r\nCouleur=65280\r\nOrigine_X=" + std::to_string(x1) +
                   "\r\n[Element2]\r\nFichier=Bras6_outil.stl\r\nCouleur=16711680\r\nOrigine_Z=300\r\n";
        };
        auto image = [&](const std::string& contenu) {
            FenetreEssai f(1);
            std::string fichier = f.dossier.Ecrire("Robot_def/Essai.dat", contenu);
            // Reloads the robot from the file just written, in place of the one the window started
            // with.
            f.fenetre->Init_robot(fichier);
            return Image(f);
        };
        // The two images must be equal: element 1's offset of 300 has no effect on where element 2
        // is drawn.
        QCOMPARE(image(robot("absent.stl", 300)), image(robot("absent.stl", 0)));
    }
};

}  // namespace tarvel

// Creates the application and runs each private slot in turn. The moc include after it is needed
// because the class with `Q_OBJECT` lives in this .cpp file.
QTEST_MAIN(tarvel::VueGLTest)
#include "VueGLTest.moc"
