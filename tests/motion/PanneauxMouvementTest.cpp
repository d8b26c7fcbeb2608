// The jog and destination panels driven through their real controls.
#include <QAction>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>
#include <optional>

#include "FenetreEssai.h"
#include "Pixels.h"
#include "kinematics/Chaine.h"
#include "kinematics/ModeleInverse.h"
#include "ui/app/MessageLog.h"
#include "ui/motion/PanneauDestination.h"
#include "ui/view/VueGL.h"

namespace tarvel {

class PanneauxMouvementTest : public QObject {
    Q_OBJECT

    static QLineEdit* Boite(FenetreEssai& f, const char* nom, int i) {
        return f.Trouver<QLineEdit>(QString("%1_%2").arg(nom).arg(i));
    }
    static const std::vector<std::string>& Journal(FenetreEssai& f) {
        return f.Trouver<MessageLog>("MessageLOG")->journal().Lignes();
    }
    static int Images(FenetreEssai& f) { return f.Trouver<VueGL>("Pic")->NombreImages(); }
    static double Valeur(FenetreEssai& f, int k) { return f.fenetre->etat().robot.Elements[k].Valeur; }
    // Types into a box, then moves the focus away: the box's validation.
    // Gives the number of frames drawn just before the focus left.
    static int Saisir(FenetreEssai& f, QLineEdit* boite, const QString& texte) {
        boite->setFocus(Qt::MouseFocusReason);
        boite->selectAll();
        QTest::keyClicks(boite, texte);
        const int images = Images(f);
        f.Trouver<QWidget>("Programme")->setFocus(Qt::MouseFocusReason);
        return images;
    }
    static void Activer(FenetreEssai& f) {
        f.fenetre->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.fenetre.get()));
    }
    // Clicks into a box and types over its text; the box keeps the focus.
    static void Taper(QLineEdit* boite, const QString& texte) {
        QTest::mouseClick(boite, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(boite->hasFocus(), 5000);
        boite->selectAll();
        QTest::keyClicks(boite, texte);
    }
    // The width a box gives its text, as QLineEdit lays it out: the contents
    // of its frame less its text margins and its own 2 pixels each side.
    static int LargeurTexte(QLineEdit* boite) {
        QStyleOptionFrame option;
        option.initFrom(boite);
        option.rect = boite->contentsRect();
        option.lineWidth =
            boite->hasFrame() ? boite->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, boite) : 0;
        const QRect zone = boite->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, boite)
                               .marginsRemoved(boite->textMargins());
        return zone.width() - 2 * 2;
    }
    static long Validations(FenetreEssai& f, int axe) {
        return std::count(f.historique.begin(), f.historique.end(), "Validate " + std::to_string(axe));
    }
    // A destination near the tool's start point, where every sample robot reaches.
    static void DestinationProche(FenetreEssai& f) {
        const Vecteur depart = f.fenetre->etat().repereOutil.Pt;
        const double but[] = {depart.x - 60, depart.y + 40, depart.z - 30};
        for (int c = 0; c < 3; ++c) Boite(f, "AxeDestination", c)->setText(QString::number(but[c]));
    }

    static bool Rouge(QRgb p) { return qRed(p) > 100 && qRed(p) > 2 * qGreen(p) && qRed(p) > 2 * qBlue(p); }

    static std::string DerniereCollision(const FenetreEssai& f) {
        const auto l = std::find_if(f.historique.rbegin(), f.historique.rend(),
                                    [](const std::string& t) { return t.rfind("Collision : ", 0) == 0; });
        return l == f.historique.rend() ? "" : *l;
    }

    // Opens "Distance de sécurité…" and gives it `marge`, or cancels it
    // without one; returns the value the dialog showed first (-1: no dialog).
    static double ChoisirMarge(FenetreEssai& f, std::optional<double> marge) {
        double montree = -1;
        QTimer guet;
        connect(&guet, &QTimer::timeout, [&] {
            auto* dialogue = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!dialogue) return;
            guet.stop();
            montree = dialogue->doubleValue();
            if (!marge) {
                dialogue->reject();
                return;
            }
            dialogue->setDoubleValue(*marge);
            dialogue->accept();
        });
        guet.start(20);
        f.fenetre->menus().mnuMarge->trigger();
        return montree;
    }

private Q_SLOTS:
    // With "Contrôle des collisions" checked, a jog that brings the tool down
    // onto the base stops at the step where they meet: the log says so in red,
    // the robot stays there, the pair is drawn in red until the next move.
    // The item is remembered in Tarvel.ini for the next start-up.
    void collisionStopsAJogAndShowsThePairInRed() {
        FenetreEssai f(1);
        Activer(f);
        QAction* item = f.fenetre->menus().mnuCollisions;
        QVERIFY(item->isCheckable());
        QVERIFY(!item->isChecked());
        item->trigger();
        QVERIFY(item->isChecked());
        QCOMPARE(LireProfil("TARVEL", "Collisions", f.dossier.Chemin("Tarvel.ini")), std::string("1"));
        QCOMPARE(Compter(ImageVue(f), Rouge), 0);
        Saisir(f, Boite(f, "AxeRobot", 5), "90");
        Saisir(f, Boite(f, "AxeRobot", 3), "45");
        QCOMPARE(Valeur(f, 3), 45.0);
        Saisir(f, Boite(f, "AxeRobot", 2), "135");
        QCOMPARE(Journal(f).back(), std::string("Collision : Embase / Bride et pointeur"));
        QVERIFY(f.Trouver<QWidget>("PictureVoyant_2")->isVisible());
        QVERIFY(Valeur(f, 2) > 0 && Valeur(f, 2) < 135);
        QVERIFY(std::fabs(Boite(f, "AxeRobot", 2)->text().toDouble() - Valeur(f, 2)) < 1e-4);
        QTRY_VERIFY_WITH_TIMEOUT(Compter(ImageVue(f), Rouge) > 200, 5000);
        // Out of contact, and nothing red any more.
        Saisir(f, Boite(f, "AxeRobot", 2), "0");
        QCOMPARE(Valeur(f, 2), 0.0);
        QTRY_COMPARE_WITH_TIMEOUT(Compter(ImageVue(f), Rouge), 0, 5000);

        FenetreEssai suivante(1, [](DossierTemporaire& d) {
            EcrireProfil("TARVEL", "Collisions", "1", d.Chemin("Tarvel.ini"));
        });
        QVERIFY(suivante.fenetre->menus().mnuCollisions->isChecked());
        QVERIFY(suivante.fenetre->etat().collisions.pret);
        item->trigger();
        QCOMPARE(LireProfil("TARVEL", "Collisions", f.dossier.Chemin("Tarvel.ini")), std::string("0"));
    }

    // In its sample cell, remembered for the robot, the six-axis arm tilted
    // forward meets the board behind the table: the jog stops there, the line
    // names the cell's object, and the robot and the board are drawn in red.
    void jogStopsOnAnObjectOfTheCell() {
        FenetreEssai f(1, [](DossierTemporaire& d) {
            EcrireProfil("TARVEL", "Collisions", "1", d.Chemin("Tarvel.ini"));
            EcrireProfil("Robot1", "Cellule", "Cellules/Bras6.cel", d.Chemin("Tarvel.ini"));
        });
        Activer(f);
        QVERIFY(!f.fenetre->etat().cellule.objets.empty());
        QCOMPARE(Compter(ImageVue(f), Rouge), 0);
        Saisir(f, Boite(f, "AxeRobot", 2), "60");
        QCOMPARE(DerniereCollision(f), std::string("Collision : Bride et pointeur / Panneau"));
        QVERIFY(Valeur(f, 2) > 0 && Valeur(f, 2) < 60);
        QTRY_VERIFY_WITH_TIMEOUT(Compter(ImageVue(f), Rouge) > 200, 5000);
    }

    // "Distance de sécurité…" asks for the margin in mm, keeps it in
    // Tarvel.ini for the next start-up (a value that does not read is none),
    // and the collision line names it. Closer than the margin is contact:
    // the jog that brings the tool down onto the base stops sooner.
    void safetyMarginIsAskedRememberedAndNamed() {
        FenetreEssai f(1);
        f.Trouver<QSlider>("SliderIncrement")->setValue(1);  // fewer frames per jog
        Activer(f);
        const EtatCollisions& c = f.fenetre->etat().collisions;
        QCOMPARE(ChoisirMarge(f, std::nullopt), 0.0);
        QCOMPARE(c.marge, 0.0);
        Activer(f);  // the dialog took the activation away from the boxes
        f.fenetre->menus().mnuCollisions->trigger();
        Saisir(f, Boite(f, "AxeRobot", 5), "90");
        Saisir(f, Boite(f, "AxeRobot", 3), "45");
        Saisir(f, Boite(f, "AxeRobot", 2), "135");
        QCOMPARE(DerniereCollision(f), std::string("Collision : Embase / Bride et pointeur"));
        const double auContact = Valeur(f, 2);
        Saisir(f, Boite(f, "AxeRobot", 2), "0");

        QCOMPARE(ChoisirMarge(f, 20), 0.0);
        QCOMPARE(c.marge, 20.0);
        QCOMPARE(LireProfil("TARVEL", "Marge", f.dossier.Chemin("Tarvel.ini")), std::string("20"));
        Activer(f);
        Saisir(f, Boite(f, "AxeRobot", 2), "135");
        const std::string ligne = DerniereCollision(f);
        QVERIFY2(ligne.ends_with(" (distance de sécurité 20 mm)"), ligne.c_str());
        const double avecMarge = Valeur(f, 2);
        QCOMPARE(ChoisirMarge(f, std::nullopt), 20.0);
        QCOMPARE(c.marge, 20.0);

        FenetreEssai suivante(1, [](DossierTemporaire& d) {
            EcrireProfil("TARVEL", "Marge", "12.5", d.Chemin("Tarvel.ini"));
        });
        QCOMPARE(suivante.fenetre->etat().collisions.marge, 12.5);
        QVERIFY2(avecMarge < auContact, qPrintable(QString("%1, %2").arg(avecMarge).arg(auContact)));
    }

    // A text typed key by key stays as typed until its edit is complete; the
    // value then played is the whole number typed. Jog boxes, the user frame
    // and the gripper box alike.
    void typedTextIsPlayedWhole_data() {
        QTest::addColumn<int>("robot");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("entree");  // Enter completes the edit, or the focus leaving
        QTest::addColumn<double>("valeur");
        QTest::addColumn<QString>("fin");  // the box's text once complete
        QTest::newRow("jog 12.5") << 1 << "AxeRobot_1" << "12.5" << true << 12.5 << "12.5";
        QTest::newRow("jog -37.5") << 1 << "AxeRobot_1" << "-37.5" << true << -37.5 << "-37.5";
        QTest::newRow("jog .5") << 1 << "AxeRobot_2" << ".5" << false << 0.5 << "0.5";
        QTest::newRow("jog 12.") << 1 << "AxeRobot_1" << "12." << false << 12.0 << "12";
        QTest::newRow("jog 1e1") << 1 << "AxeRobot_3" << "1e1" << true << 10.0 << "10";
        QTest::newRow("jog 1.23456") << 1 << "AxeRobot_1" << "1.23456" << true << 1.2346 << "1.2346";
        QTest::newRow("jog -") << 1 << "AxeRobot_1" << "-" << false << 0.0 << "0";
        QTest::newRow("Pt -37.5") << 1 << "Pt_0" << "-37.5" << true << -37.5 << "-37.5";
        QTest::newRow("Pt .5") << 1 << "Pt_2" << ".5" << false << 0.5 << ".5";
        QTest::newRow("Mat 0.25") << 1 << "Mat_1" << "0.25" << true << 0.25 << "0.25";
        QTest::newRow("gripper 12.5") << 2 << "Pince" << "12.5" << true << 12.5 << "12.5";
        QTest::newRow("gripper .5") << 2 << "Pince" << ".5" << false << 0.5 << ".5";
    }

    void typedTextIsPlayedWhole() {
        QFETCH(int, robot);
        QFETCH(QString, boite);
        QFETCH(QString, texte);
        QFETCH(bool, entree);
        QFETCH(double, valeur);
        QFETCH(QString, fin);
        FenetreEssai f(robot);
        Activer(f);
        f.Trouver<QSlider>("SliderIncrement")->setValue(1);
        auto* b = f.Trouver<QLineEdit>(boite);
        Taper(b, "");
        for (qsizetype n = 1; n <= texte.size(); ++n) {
            QTest::keyClick(b, texte[n - 1].toLatin1());
            QCOMPARE(b->text(), texte.left(n));
        }
        if (entree) {
            QTest::keyClick(b, Qt::Key_Return);
        } else {
            f.Trouver<QWidget>("Programme")->setFocus(Qt::MouseFocusReason);
        }
        const Robot& r = f.fenetre->etat().robot;
        const double joue = boite == "Pt_0"       ? r.Pt.x
                            : boite == "Pt_2"     ? r.Pt.z
                            : boite == "Mat_1"    ? r.MatriceRepere[1][0]
                            : boite == "Pince"    ? r.Elt(7).Valeur
                                                  : r.Elt(boite.back().digitValue()).Valeur;
        QCOMPARE(joue, valeur);
        QCOMPARE(b->text(), fin);
    }

    // What the system writes into a jog box is rounded at once.
    void writtenTextIsRounded() {
        FenetreEssai f(1);
        QLineEdit* boite = Boite(f, "AxeRobot", 1);
        boite->setText("1.23456");
        QCOMPARE(boite->text(), QString("1.2346"));
        boite->setText("12.");
        QCOMPARE(boite->text(), QString("12"));
    }

    void validationMovesAndClamps() {
        FenetreEssai f(1);
        Activer(f);
        const int images = Saisir(f, Boite(f, "AxeRobot", 2), "90");
        QVERIFY(std::find(f.historique.begin(), f.historique.end(), "Validate 2") != f.historique.end());
        QCOMPARE(Valeur(f, 2), 90.0);
        QTRY_COMPARE_WITH_TIMEOUT(Images(f) - images, 51,
                                  5000);  // 45 steps are fewer than the speed: 50 steps and the final frame
        QVERIFY(f.Trouver<QWidget>("PictureVoyant_1")->isVisible());
        const int maxi = f.fenetre->etat().robot.Elements[3].Maxi_axe;
        Saisir(f, Boite(f, "AxeRobot", 3), "9999");
        QCOMPARE(Boite(f, "AxeRobot", 3)->text(), QString::number(maxi));
        QCOMPARE(Journal(f).back(), "Axe 3 > limite " + std::to_string(maxi));
        QCOMPARE(Valeur(f, 3), double(maxi));
        Saisir(f, Boite(f, "AxeRobot", 4), "abc");
        QCOMPARE(Boite(f, "AxeRobot", 4)->text(), QString("0"));
        // The absolute display shows the tool frame of the pose, to 3 decimals.
        Robot copie = f.fenetre->etat().robot;
        RepereOutil r = CalculRepereOutil(copie);
        QCOMPARE(Boite(f, "AxeAbsolu", 0)->text().toDouble(), std::floor(r.Pt.x * 1000 + 0.5) / 1000);
    }

    void zeroMoveDrawsSpeedPlusOneFrames() {
        FenetreEssai f(2);
        Activer(f);
        const int images = Saisir(f, Boite(f, "AxeRobot", 1), "0");
        QTRY_COMPARE_WITH_TIMEOUT(Images(f) - images, 51, 5000);
    }

    void sliderReleaseAndBaseValue() {
        FenetreEssai f(3);
        QSlider* slider = f.Trouver<QSlider>("SliderAxeRobot_2");
        slider->setValue(45);
        QTest::mouseRelease(slider, Qt::LeftButton);
        QCOMPARE(Boite(f, "AxeRobot", 2)->text(), QString("45"));
        QCOMPARE(Valeur(f, 2), 45.0);
        QTest::mouseDClick(f.Trouver<QWidget>("PictureAxeRobot_2"), Qt::LeftButton);
        QCOMPARE(Valeur(f, 2), double(f.fenetre->etat().robot.Elements[2].Valeur_Base));
    }

    // Each kind reaches a typed destination near its home pose; undo goes back.
    void destinationUndoAndRefusals() {
        for (int robot : {2, 3, 4}) {
            FenetreEssai f(robot);
            const Vecteur depart = f.fenetre->etat().repereOutil.Pt;
            const Vecteur but{depart.x - 60, depart.y + 40, depart.z - 30};
            Boite(f, "AxeDestination", 0)->setText(QString::number(but.x));
            Boite(f, "AxeDestination", 1)->setText(QString::number(but.y));
            Boite(f, "AxeDestination", 2)->setText(QString::number(but.z));
            f.Trouver<QToolButton>("CommandGoto")->click();
            const std::string atteinte = Journal(f).back();
            QVERIFY2(atteinte.rfind("Position atteinte :", 0) == 0, atteinte.c_str());
            for (int c = 0; c < 3; ++c) {
                const double attendu[] = {but.x, but.y, but.z};
                QCOMPARE(Boite(f, "AxeAbsolu", c)->text().toDouble(), std::floor(attendu[c] * 1000 + 0.5) / 1000);
            }
            f.Trouver<QToolButton>("CommandUndo")->click();
            const Vecteur retour = f.fenetre->etat().repereOutil.Pt;
            QCOMPARE(retour.x, depart.x);
            QCOMPARE(retour.z, depart.z);

            Boite(f, "AxeDestination", 0)->setText("99999");
            f.Trouver<QToolButton>("CommandGoto")->click();
            QCOMPARE(Journal(f).back(), std::string(" Attention point inaccessible"));
            QVERIFY(f.Trouver<QWidget>("PictureVoyant_2")->isVisible());
            QCOMPARE(f.fenetre->etat().repereOutil.Pt.x, depart.x);

            // A limit narrowed so that the solved base angle lies beyond it.
            f.fenetre->etat().robot.Elements[robot == 4 ? 2 : 1].Maxi_axe = 0;
            Boite(f, "AxeDestination", 0)->setText(QString::number(but.x));
            Boite(f, "AxeDestination", 1)->setText(QString::number(depart.y + 300));
            f.Trouver<QToolButton>("CommandGoto")->click();
            QCOMPARE(QString::fromStdString(Journal(f).back()),
                     QString("Axe %1 hors Limites  !!!!!").arg(robot == 4 ? 2 : 1));
            QCOMPARE(f.fenetre->etat().repereOutil.Pt.x, depart.x);
        }
    }

    // A command first completes the edit of the focused box, as leaving it
    // would: the typed value is played before the command runs, and the next
    // focus change does not play it again.
    void commandCompletesTheEditFirst_data() {
        QTest::addColumn<QString>("commande");
        QTest::addColumn<double>("axe1");         // axis 1 after the command; NaN: not checked
        const double libre = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("Goto") << "CommandGoto" << libre;
        QTest::newRow("Undo") << "CommandUndo" << 0.0;
        QTest::newRow("Redo") << "CommandRedo" << 0.0;
        QTest::newRow("menu command") << "mnuRazLog" << 30.0;
        QTest::newRow("program run") << "mnuExecute" << 30.0;
    }

    void commandCompletesTheEditFirst() {
        QFETCH(QString, commande);
        QFETCH(double, axe1);
        FenetreEssai f(1);
        Activer(f);
        f.Trouver<QSlider>("SliderIncrement")->setValue(1);
        DestinationProche(f);
        f.fenetre->etat().FichierProgramme = f.dossier.Chemin("essai.v+");
        f.Trouver<QTextEdit>("Programme")->setPlainText("' rien");
        Taper(Boite(f, "AxeRobot", 1), "30");
        QCOMPARE(Validations(f, 1), 0L);
        if (commande.startsWith("mnu")) {
            f.Trouver<QAction>(commande)->trigger();
        } else {
            QTest::mouseClick(f.Trouver<QToolButton>(commande), Qt::LeftButton);
        }
        if (!std::isnan(axe1)) QCOMPARE(Valeur(f, 1), axe1);
        // Played once, even by a command that empties the log.
        QCOMPARE(Validations(f, 1), 1L);
        const auto atteinte = std::find_if(f.historique.begin(), f.historique.end(),
                                           [](const std::string& l) { return l.rfind("Position atteinte :", 0) == 0; });
        if (commande == "CommandGoto") {
            QVERIFY(atteinte != f.historique.end());
            QVERIFY(std::find(f.historique.begin(), atteinte, "Validate 1") != atteinte);
        }

        const std::vector<std::string> avant = Journal(f);
        const double pose = Valeur(f, 1);
        QTest::mouseClick(f.Trouver<QTextEdit>("Programme")->viewport(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(f.Trouver<QTextEdit>("Programme")->hasFocus(), 5000);
        QCOMPARE(Journal(f), avant);
        QCOMPARE(Valeur(f, 1), pose);
    }

    // An edit of the user frame reaches the robot before Goto solves, whether
    // Goto or Enter completes it.
    void userFrameEditIsUsedByGoto_data() {
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("entree");
        QTest::newRow("Pt(0), Goto") << "Pt_0"
                                     << "-50" << false;
        QTest::newRow("Pt(2), Goto") << "Pt_2"
                                     << "20" << false;
        QTest::newRow("Mat(1), Goto") << "Mat_1"
                                      << "0.1" << false;
        QTest::newRow("Pt(0), Enter") << "Pt_0"
                                      << "-50" << true;
        QTest::newRow("Mat(1), Enter") << "Mat_1"
                                       << "0.1" << true;
    }

    void userFrameEditIsUsedByGoto() {
        QFETCH(QString, boite);
        QFETCH(QString, texte);
        QFETCH(bool, entree);
        FenetreEssai f(1);
        Activer(f);
        f.Trouver<QSlider>("SliderIncrement")->setValue(1);
        DestinationProche(f);
        const Robot avant = f.fenetre->etat().robot;
        Taper(f.Trouver<QLineEdit>(boite), texte);
        if (entree) {
            QTest::keyClick(f.Trouver<QLineEdit>(boite), Qt::Key_Return);
            QVERIFY(f.fenetre->etat().robot.Pt != avant.Pt ||
                    f.fenetre->etat().robot.MatriceRepere != avant.MatriceRepere);
        }
        QTest::mouseClick(f.Trouver<QToolButton>("CommandGoto"), Qt::LeftButton);
        const Robot& robot = f.fenetre->etat().robot;
        const double attendu = texte.toDouble();
        QCOMPARE(boite == "Pt_0" ? robot.Pt.x : boite == "Pt_2" ? robot.Pt.z : robot.MatriceRepere[1][0], attendu);
        // The pose reached is the solver's answer for the new frame.
        Vecteur point{Boite(f, "AxeDestination", 0)->text().toDouble(),
                      Boite(f, "AxeDestination", 1)->text().toDouble(),
                      Boite(f, "AxeDestination", 2)->text().toDouble()};
        ValeursAxes cible{};
        QCOMPARE(ResoudreDestination(robot, point, {}, {}, cible).resolution, Resolution::Atteinte);
        for (int k = 1; k <= robot.NB_axe; ++k)
            QVERIFY(std::abs(Valeur(f, k) - cible[static_cast<std::size_t>(k)]) < 1e-9);
    }

    // Enter completes the edit of a jog box (its move, played once) and of a
    // destination box (the move to the destination).
    void enterCompletesTheEdit() {
        FenetreEssai f(1);
        Activer(f);
        f.Trouver<QSlider>("SliderIncrement")->setValue(1);
        Taper(Boite(f, "AxeRobot", 1), "30");
        QTest::keyClick(Boite(f, "AxeRobot", 1), Qt::Key_Return);
        QCOMPARE(Valeur(f, 1), 30.0);
        QCOMPARE(Validations(f, 1), 1L);
        DestinationProche(f);
        Taper(Boite(f, "AxeDestination", 0), Boite(f, "AxeDestination", 0)->text());
        QTest::keyClick(Boite(f, "AxeDestination", 0), Qt::Key_Return);
        QVERIFY2(Journal(f).back().rfind("Position atteinte :", 0) == 0, Journal(f).back().c_str());
        // The jog box's edit was completed by Enter: leaving it later plays nothing again.
        QCOMPARE(Validations(f, 1), 1L);
    }

    // Each box shows the longest text it can be given in full, or, for the
    // user frame's exact values, holds it whole in its tooltip.
    void boxesShowTheirLongestText_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<int>("premiere");
        QTest::addColumn<int>("derniere");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("bulle");  // a tooltip with the whole text will do
        QTest::newRow("tool point") << "AxeAbsolu" << 0 << 2 << "-12345.678" << false;
        QTest::newRow("tool vectors") << "AxeAbsolu" << 3 << 11 << "-0.866" << false;
        QTest::newRow("destination") << "AxeDestination" << 0 << 5 << "-12345.678" << false;
        QTest::newRow("frame vectors, rounded") << "Mat" << 0 << 8 << "-0.866" << false;
        QTest::newRow("frame vectors, exact") << "Mat" << 0 << 8 << "-0.70710678118654757" << true;
        QTest::newRow("frame point, exact") << "Pt" << 0 << 2 << "-12345.678901234567" << true;
    }

    void boxesShowTheirLongestText() {
        QFETCH(QString, nom);
        QFETCH(int, premiere);
        QFETCH(int, derniere);
        QFETCH(QString, texte);
        QFETCH(bool, bulle);
        FenetreEssai f(1);
        for (int i = premiere; i <= derniere; ++i) {
            QLineEdit* boite = Boite(f, qPrintable(nom), i);
            boite->setText(texte);
            const int largeur = boite->fontMetrics().horizontalAdvance(texte) + 1;
            const bool entier = largeur <= LargeurTexte(boite);
            QVERIFY2(entier || (bulle && boite->toolTip() == texte),
                     qPrintable(QString("%1_%2: %3 needs %4 pixels, the box gives %5")
                                    .arg(nom)
                                    .arg(i)
                                    .arg(texte)
                                    .arg(largeur)
                                    .arg(LargeurTexte(boite))));
        }
    }

    // Captions whole, boxes inside their frames, frames inside the bottom
    // panel, lights 31 x 31, destination labels bold.
    void panelsHoldTheirControls() {
        FenetreEssai f(1);
        QWidget* support = f.Trouver<QWidget>("Support_BTN");
        for (const char* cadre : {"FrameXYZABC", "FrameTransformation", "FrameDestination"}) {
            auto* g = f.Trouver<QGroupBox>(cadre);
            QStyleOptionGroupBox option;
            option.initFrom(g);
            option.text = g->title();
            option.lineWidth = 1;
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            option.textAlignment = g->alignment();
            const QRect legende = g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
            QVERIFY2(legende.width() >= g->fontMetrics().horizontalAdvance(g->title()) && g->rect().contains(legende),
                     cadre);
            QVERIFY2(QRect(QPoint(0, 0), support->size()).contains(g->geometry()), cadre);
            for (QWidget* enfant : g->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                QVERIFY2(g->rect().contains(enfant->geometry()), qPrintable(enfant->objectName()));
            }
        }
        for (int i = 0; i < 3; ++i) {
            auto* voyant = f.Trouver<QLabel>(QString("PictureVoyant_%1").arg(i));
            QCOMPARE(voyant->size(), QSize(31, 31));
            QCOMPARE(voyant->pixmap().size(), QSize(31, 31));
        }
        for (int i = 0; i < 6; ++i) QVERIFY(f.Trouver<QLabel>(QString("LabelAxeDestination_%1").arg(i))->font().bold());
    }

    void fieldsFollowTheRobotKind_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("angles");
        QTest::addColumn<bool>("haute");
        QTest::addColumn<bool>("gauche");
        QTest::newRow("planar arm") << 1 << false << false << true;
        QTest::newRow("six-axis arm") << 2 << true << true << true;
        QTest::newRow("compensated arm") << 3 << false << false << false;
        QTest::newRow("general solver") << 4 << true << false << false;
        QTest::newRow("no solver: unchanged") << 5 << true << true << true;
    }

    void fieldsFollowTheRobotKind() {
        QFETCH(int, type);
        QFETCH(bool, angles);
        QFETCH(bool, haute);
        QFETCH(bool, gauche);
        QWidget parent;
        PanneauDestination panneau(&parent);
        panneau.PreparerChamps(static_cast<int16_t>(type));
        for (int i = 0; i < 6; ++i) {
            const bool attendu = (i != 3 && i != 4) || angles;
            QCOMPARE(!panneau.AxeDestination[i]->isHidden(), attendu);
            QCOMPARE(!panneau.LabelAxeDestination[i]->isHidden(), attendu);
        }
        QCOMPARE(!panneau.PositionHaute->isHidden(), haute);
        QCOMPARE(!panneau.PositionGauche->isHidden(), gauche);
    }

    void withoutRobotTheButtonsSaySo() {
        DossierTemporaire d;
        FenetrePrincipale f(d.Racine().string());
        f.Charger();
        f.findChild<QToolButton*>("CommandGoto")->click();
        f.findChild<QToolButton*>("CommandRedo")->click();
        const auto& lignes = f.findChild<MessageLog*>("MessageLOG")->journal().Lignes();
        QCOMPARE(lignes.size(), size_t{2});
        QCOMPARE(lignes[1], std::string("Vous devez charger un Robot"));
    }
};

}  // namespace tarvel

QTEST_MAIN(tarvel::PanneauxMouvementTest)
#include "PanneauxMouvementTest.moc"
