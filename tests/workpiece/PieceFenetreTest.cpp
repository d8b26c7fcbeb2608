// The workpiece and the gripper in the main window, driven through the menus,
// the dialogs and the "Control Pince" frame, and seen as pixels of the view.
#include <QAction>
#include <QColorDialog>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <functional>

#include "FenetreEssai.h"
#include "Pixels.h"
#include "RepondreDialogue.h"
#include "kinematics/Repere.h"
#include "ui/view/VueGL.h"

namespace tarvel {

namespace {

// The lit workpiece colour: full red, some green, no blue. Nothing of the
// Scara robot, the grid or the background has it.
bool Orange(QRgb p) {
    return qRed(p) > 200 && qGreen(p) > 90 && qBlue(p) < 80;
}
// Pure blue, the colour the tests pick in the colour dialog. Blue above 150 here and below 80 for
// Orange means no pixel can pass both tests.
bool Bleu(QRgb p) {
    return qBlue(p) > 150 && qRed(p) < 80 && qGreen(p) < 80;
}

// Pixels that differ by more than a rounding between two pictures of one size.
int Differences(const QImage& a, const QImage& b) {
    // Both pictures must have the same size. Only the size of `a` is read.
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // The three channel gaps are summed, and the bool adds 0 or 1. For example,
            // (200,100,50) against (205,104,53) sums to 12 and is not counted.
            n += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 12;
        }
    }
    return n;
}
// The pixels around a point, where a workpiece about 20 pixels wide shows.
int Autour(const QImage& image, QPoint centre, bool (*critere)(QRgb)) {
    // A 9x9 square from centre-4 to centre+4 holds at most 81 pixels, so the thresholds of 40
    // below ask for about half of it.
    return Compter(image, critere, QRect(centre - QPoint(4, 4), QSize(9, 9)));
}

// The same path as the one typed into the file dialog. The tests compare it with FichierPiece and
// NomDialogue.
const QString kBloc = QString(TARVEL_DONNEES) + "/Pieces/Bloc_40x30x60.stl";

// The block's centre lies 20 below its own origin.
constexpr double kCentreBloc = -20;

}  // namespace

// Each slot builds its own FenetreEssai, so no state carries from one test to the next. The static
// helpers only drive menus and boxes or take pictures.
class PieceFenetreTest : public QObject {
    Q_OBJECT

    static QImage Image(FenetreEssai& f) { return ImageVue(f); }
    static QPoint Ecran(FenetreEssai& f, const Vecteur& p) {
        // Projects a world point with the current view onto the pixel grid of the "Pic" view
        // widget, at its present size.
        return ProjeterVue(f.fenetre->etat().vue, p, f.Trouver<VueGL>("Pic")->size());
    }
    static const MenusPiece& Menus(FenetreEssai& f) { return f.fenetre->menus().piece; }
    static void ChargerBloc(FenetreEssai& f) {
        // The answer is set up before trigger, because trigger opens the dialog. Typing the path
        // into the name box and accepting stands for picking the file.
        Repondre<QFileDialog>([](QFileDialog& d) {
            d.findChild<QLineEdit*>("fileNameEdit")->setText(kBloc);
            static_cast<QDialog&>(d).accept();
        });
        Menus(f).mnuCharger->trigger();
    }
    static void ChoisirCouleur(FenetreEssai& f, std::function<void(QColorDialog&)> reponse) {
        Repondre<QColorDialog>(std::move(reponse));
        Menus(f).mnuColor->trigger();
    }
    static QPushButton* CommandLock(FenetreEssai& f) { return f.Trouver<QPushButton>("CommandLock"); }
    static QPoint CentreLibre(FenetreEssai& f) {
        const Etat& e = f.fenetre->etat();
        // Moves 20 down world z from the workpiece origin. For example, (380,-180,50) becomes
        // (380,-180,30), and that point is then projected.
        return Ecran(f, AjouterMultiple(e.Piece.Origine, {0, 0, 1}, kCentreBloc));
    }
    // Runs `f` on a copy of the workpiece state and draws it; the state comes back.
    static QImage ImageAvec(FenetreEssai& f, const std::function<void(Etat&)>& changer) {
        Etat& e = f.fenetre->etat();
        // Only Piece and PieceSaisie are saved and put back, so `changer` must touch nothing else
        // in the state.
        const Element piece = e.Piece;
        const bool saisie = e.PieceSaisie;
        changer(e);
        QImage image = Image(f);
        e.Piece = piece;
        e.PieceSaisie = saisie;
        return image;
    }
    static QImage SansPiece(FenetreEssai& f) {
        // The same view with the workpiece mesh erased. Comparing against it shows whether a held
        // workpiece adds any pixels at all.
        return ImageAvec(f, [](Etat& e) { EffacerMaillage(e.Piece); });
    }
    // The workpiece free in the world, in the tool's place and orientation:
    // the tool of the Scara only turns about z, as the workpiece can.
    static QImage PoseCommeOutil(FenetreEssai& f) {
        return ImageAvec(f, [](Etat& e) {
            const RepereOutil& r = e.repereOutil;
            e.PieceSaisie = false;
            // 50 along the tool's z axis, the same offset a release gives (see the pose checked
            // after releasing below).
            e.Piece.Origine = AjouterMultiple(r.Pt, r.Vz, 50);
            // The angle of the tool's x axis in the xy plane, in degrees, since acos(-1) is pi.
            // For example, Vx=(0,1,0) gives 90.
            e.Piece.Valeur = std::atan2(r.Vx.y, r.Vx.x) * 180 / std::acos(-1.0);
        });
    }
    static void Saisir(FenetreEssai& f, const char* nom, const QString& texte) {
        auto* boite = f.Trouver<QLineEdit>(nom);
        // Focus and select-all make the typed text replace the whole content. Focus then goes to
        // "Programme", as it does when a user leaves the box.
        boite->setFocus(Qt::MouseFocusReason);
        boite->selectAll();
        QTest::keyClicks(boite, texte);
        f.Trouver<QWidget>("Programme")->setFocus(Qt::MouseFocusReason);
    }

private Q_SLOTS:
    void loadedWorkpieceStandsOrangeAtItsPlace() {
        FenetreEssai f(2);
        QVERIFY(f.Trouver<QWidget>("FramePince")->isVisible());
        // Before any load, no orange pixel shows.
        QCOMPARE(Compter(Image(f), Orange), 0);
        ChargerBloc(f);
        const Etat& e = f.fenetre->etat();
        QCOMPARE(QString::fromStdString(e.FichierPiece), kBloc);
        QCOMPARE(QString::fromStdString(e.NomDialogue), kBloc);
        // The place comes from the Position_Piece keys of the robot file.
        QCOMPARE(e.Piece.Origine, (Vecteur{380, -180, 50}));
        const QImage image = Image(f);
        QVERIFY2(Compter(image, Orange) > 150, "the workpiece shows");
        QVERIFY2(Autour(image, CentreLibre(f), Orange) > 40, "at Position_Piece");
    }

    void colourShowsAtOnceCancelKeepsItNextLoadIsOrange() {
        FenetreEssai f(2);
        ChargerBloc(f);
        ChoisirCouleur(f, [](QColorDialog& d) {
            d.setCurrentColor(QColor(0, 0, 255));
            d.accept();
        });
        // Grabbing without a new paint shows whether the colour command itself redrew the view.
        QImage image = f.Trouver<VueGL>("Pic")->grabFramebuffer();  // the command's own frame
        QCOMPARE(Compter(image, Orange), 0);
        QVERIFY(Autour(image, CentreLibre(f), Bleu) > 40);
        ChoisirCouleur(f, [](QColorDialog& d) {
            d.setCurrentColor(QColor(0, 255, 0));
            d.reject();
        });
        // A rejected dialog leaves the accepted blue in place.
        QCOMPARE(f.fenetre->etat().Piece.Couleur, (CouleurRGB{0, 0, 255}));
        QVERIFY(Autour(Image(f), CentreLibre(f), Bleu) > 40);
        ChargerBloc(f);
        // A new load brings the default orange back.
        QVERIFY(Autour(Image(f), CentreLibre(f), Orange) > 40);
    }

    void unloadRemovesItAndColourThenDrawsNothing() {
        FenetreEssai f(2);
        const QImage sansPiece = Image(f);
        ChargerBloc(f);
        Menus(f).mnuDeCharger->trigger();
        // After unloading, the picture is pixel-for-pixel the one taken before any load.
        QCOMPARE(Image(f), sansPiece);
        QCOMPARE(f.fenetre->etat().Piece.maillage->NbVertex, 0);
        ChoisirCouleur(f, [](QColorDialog& d) {
            d.setCurrentColor(QColor(0, 0, 255));
            d.accept();
        });
        // Colouring with no mesh loaded draws nothing new.
        QCOMPARE(Image(f), sansPiece);
        ChargerBloc(f);
        // The default colour returns, whatever was picked while unloaded.
        QCOMPARE(f.fenetre->etat().Piece.Couleur, (CouleurRGB{255, 128, 0}));
    }

    void heldWorkpieceFollowsTheToolAndStaysWhereReleased() {
        FenetreEssai f(2);
        f.fenetre->activateWindow();
        // Saisir works by moving the focus, which needs an active window.
        QVERIFY(QTest::qWaitForWindowActive(f.fenetre.get()));
        ChargerBloc(f);
        const QPoint libre = CentreLibre(f);
        CommandLock(f)->click();
        QCOMPARE(CommandLock(f)->text(), QString("Décharger Pièce"));
        QVERIFY(f.fenetre->etat().PieceSaisie);
        QImage tenue = Image(f);
        // Once held, nothing orange is left at the free place, since taking moves the origin into
        // the tool frame.
        QCOMPARE(Autour(tenue, libre, Orange), 0);
        QVERIFY2(Differences(tenue, SansPiece(f)) > 30, "the held workpiece shows");
        // Fewer than 10 differing pixels against the free workpiece drawn at the tool pose means
        // the held one is drawn there.
        QVERIFY2(Differences(tenue, PoseCommeOutil(f)) < 10, "in the tool frame");

        const RepereOutil avant = f.fenetre->etat().repereOutil;
        Saisir(f, "AxeRobot_1", "60");  // from -30: a quarter turn of the arm
        QCOMPARE(f.fenetre->etat().robot.Elements[1].Valeur, 60.0);
        const RepereOutil apres = f.fenetre->etat().repereOutil;
        QVERIFY(Distance(avant.Pt, apres.Pt) > 100);
        // The Scara tool's z axis stays along world z while the arm turns.
        QVERIFY(Distance(apres.Vz, {0, 0, 1}) < 1e-12);
        const QImage deplacee = Image(f);
        QVERIFY(deplacee != tenue);
        QVERIFY2(Differences(deplacee, SansPiece(f)) > 30, "the held workpiece shows");
        QVERIFY2(Differences(deplacee, PoseCommeOutil(f)) < 10, "carried with the tool");

        CommandLock(f)->click();
        QCOMPARE(CommandLock(f)->text(), QString("Charger Pièce"));
        QVERIFY(!f.fenetre->etat().PieceSaisie);
        // A release sets the origin to the tool point plus 50 along its z axis.
        const Vecteur pose = AjouterMultiple(apres.Pt, apres.Vz, 50);
        QVERIFY(Distance(f.fenetre->etat().Piece.Origine, pose) < 1e-9);
        Saisir(f, "AxeRobot_1", "-30");  // the arm goes away, the workpiece stays
        // After the arm goes back, the workpiece origin is fixed in the world, so it shows at the
        // freshly projected free centre.
        QVERIFY2(Autour(Image(f), CentreLibre(f), Orange) > 40, "left where the gripper held it");
    }

    void loadWhileHeldLetsItGo() {
        FenetreEssai f(2);
        ChargerBloc(f);
        CommandLock(f)->click();
        ChargerBloc(f);
        // Loading while holding frees the workpiece and puts it back at the robot file's place.
        QVERIFY(!f.fenetre->etat().PieceSaisie);
        QCOMPARE(CommandLock(f)->text(), QString("Charger Pièce"));
        QCOMPARE(f.fenetre->etat().Piece.Origine, (Vecteur{380, -180, 50}));
        QVERIFY(Autour(Image(f), CentreLibre(f), Orange) > 40);
    }

    void sliderAndBoxOpenBothJaws() {
        FenetreEssai f(2);
        // The jaws' limits come from element 8: make them 0..15.
        const std::string fichier = f.fenetre->etat().FichierRobot;
        // Writes the limit into the robot file, then reloads the robot so the slider takes it.
        EcrireProfil("Element8", "Maxi_axe", "15", fichier);
        QVERIFY(f.fenetre->Init_robot(fichier));
        auto* slider = f.Trouver<QSlider>("SliderPince");
        QCOMPARE(slider->maximum(), 15);
        auto* pince = f.Trouver<QLineEdit>("Pince");
        const Robot& robot = f.fenetre->etat().robot;
        const QString absolu = f.Trouver<QLineEdit>("AxeAbsolu_2")->text();
        const RepereOutil repere = f.fenetre->etat().repereOutil;
        const QImage avant = Image(f);

        slider->setValue(10);
        // The box and the jaws are checked only after the release that ends a drag.
        QTest::mouseRelease(slider, Qt::LeftButton);
        QCOMPARE(pince->text(), QString("10"));
        // Elements 7 and 8 are the two jaws, and both take the same opening.
        QCOMPARE(robot.Elements[7].Valeur, 10.0);
        QCOMPARE(robot.Elements[8].Valeur, 10.0);

        pince->clear();
        // 20 is above the slider's maximum of 15, yet the box applies it.
        QTest::keyClicks(pince, "20");
        QCOMPARE(robot.Elements[7].Valeur, 20.0);
        QCOMPARE(robot.Elements[8].Valeur, 20.0);
        QVERIFY(Image(f) != avant);
        // Opening the jaws leaves the absolute axis box and the tool point as they were.
        QCOMPARE(f.Trouver<QLineEdit>("AxeAbsolu_2")->text(), absolu);
        QCOMPARE(f.fenetre->etat().repereOutil.Pt, repere.Pt);

        // Text that is not a number leaves both jaws at 20.
        for (const char* texte : {"", "-", "abc"}) {
            pince->setText(texte);
            QCOMPARE(robot.Elements[7].Valeur, 20.0);
            QCOMPARE(robot.Elements[8].Valeur, 20.0);
        }
    }

    void withoutRobotTheBoxChangesNothingAndTheButtonSwitches() {
        DossierTemporaire d;
        // An empty temporary folder gives a window with no robot elements.
        FenetrePrincipale f(d.Racine().string());
        f.Charger();
        f.findChild<QLineEdit*>("Pince")->setText("5");
        QVERIFY(f.etat().robot.Elements.empty());
        auto* bouton = f.findChild<QPushButton*>("CommandLock");
        bouton->click();
        QVERIFY(f.etat().PieceSaisie);
        QCOMPARE(bouton->text(), QString("Décharger Pièce"));
        // The button still takes the workpiece, and the origin goes to (0,0,50) as with a robot.
        QCOMPARE(f.etat().Piece.Origine, (Vecteur{0, 0, 50}));
    }
};

}  // namespace tarvel

QTEST_MAIN(tarvel::PieceFenetreTest)
#include "PieceFenetreTest.moc"
