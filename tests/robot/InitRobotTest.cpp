// Setting the main window up for a robot: the controls of its axes and kind,
// the gripper or frame panel, the refusal of a broken definition.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QtTest>

#include "FenetreEssai.h"
#include "ui/app/MessageLog.h"

namespace tarvel {

// Each test opens a FenetreEssai for a sample robot number, then finds widgets by object name
// through Trouver and checks what loading that robot, or a robot written on the spot, showed, hid
// or left alone.
class InitRobotTest : public QObject {
    Q_OBJECT

    static bool Visible(FenetreEssai& f, const QString& nom) { return f.Trouver<QWidget>(nom)->isVisible(); }

    // Writes Robot_def/Essai.dat in the test folder and returns its path: a [Robot] header with
    // Zoom_base, then robot and elements pasted as given, so each part must end its own lines with
    // \r\n.
    static std::string Robot(FenetreEssai& f, const std::string& robot, const std::string& elements) {
        return f.dossier.Ecrire("Robot_def/Essai.dat", "[Robot]\r\nZoom_base=0.003\r\n" + robot + elements);
    }

private Q_SLOTS:
    void eachSampleRobotSetsItsControls() {
        // robotAct picks the sample robot, axes and type are the NB_axe and kind it must load
        // with, and pince and matrice say whether the gripper panel and the user frame panel are
        // shown.
        struct Cas {
            int robotAct, axes, type;
            bool pince, matrice;
        };
        // Bras6 (kind 2, user frame), Scara4 (kind 1, gripper), Palettiseur (kind 3), BrasRail7 (kind 2, 7 axes).
        const Cas cas[] = {
            {1, 6, 2, false, true}, {2, 4, 1, true, false}, {3, 6, 3, false, false}, {4, 7, 2, false, false}};
        for (const Cas& c : cas) {
            FenetreEssai f(c.robotAct);
            const tarvel::Robot& r = f.fenetre->etat().robot;
            QVERIFY(f.fenetre->etat().RobotCharge);
            QCOMPARE(int(r.NB_axe), c.axes);
            for (int i = 1; i <= 7; ++i) {
                // The first three axis controls stay shown whatever NB_axe is, so the i <= 3 term
                // keeps the expectation right for any row; for Scara4, with 4 axes, controls 5 to
                // 7 are hidden.
                bool axe = i <= c.axes || i <= 3;
                QCOMPARE(Visible(f, QString("SliderAxeRobot_%1").arg(i)), axe);
                QCOMPARE(Visible(f, QString("PictureAxeRobot_%1").arg(i)), axe);
                // Only real axes have a range and a picture to check; hidden controls past NB_axe
                // are skipped.
                if (i > c.axes) continue;
                auto* slider = f.Trouver<QSlider>(QString("SliderAxeRobot_%1").arg(i));
                // Axis i's slider takes its range from element i, so the element number and the
                // axis number match.
                QCOMPARE(slider->minimum(), r.Elements[i].Mini_axe);
                QCOMPARE(slider->maximum(), r.Elements[i].Maxi_axe);
                QVERIFY(!f.Trouver<QLabel>(QString("PictureAxeRobot_%1").arg(i))->pixmap().isNull());
            }
            // These three fields belong to kind 2 only, while PositionGauche is hidden for kind 3
            // alone.
            QCOMPARE(Visible(f, "AxeDestination_3"), c.type == 2);
            QCOMPARE(Visible(f, "LabelAxeDestination_4"), c.type == 2);
            QCOMPARE(Visible(f, "PositionHaute"), c.type == 2);
            QCOMPARE(Visible(f, "PositionGauche"), c.type != 3);
            QVERIFY(Visible(f, "AxeDestination_5"));
            QCOMPARE(Visible(f, "FramePince"), c.pince);
            QCOMPARE(Visible(f, "FrameTransformation"), c.matrice);
            if (c.pince) {
                auto* pince = f.Trouver<QSlider>("SliderPince");
                // The gripper slider's upper bound comes from element 8.
                QCOMPARE(pince->maximum(), r.Elements[8].Maxi_axe);
            }
        }
    }

    // Robot 1 first shows its frame as -100 and 1; the file written next gives Vx=0.5,0.25,0,
    // whose first two items land in Mat_0 and Mat_1, and the frame point's first item lands in
    // Pt_0, each as the shortest text of the number.
    void userFrameShownAsExactText() {
        FenetreEssai f(1);
        QCOMPARE(f.Trouver<QLineEdit>("Pt_0")->text(), QString("-100"));
        QCOMPARE(f.Trouver<QLineEdit>("Mat_0")->text(), QString("1"));
        std::string fichier =
            Robot(f, "Element=8\r\nNB_axe=1\r\nMatrice=1\r\n",
                  "[Element1]\r\nType_axe=1\r\n[Matrice]\r\nPt=0.1,0,0\r\nVx=0.5,0.25,0\r\nVy=0,1,0\r\nVZ=0,0,1\r\n");
        // Init_robot returns true once the file is accepted and applied to the window.
        QVERIFY(f.fenetre->Init_robot(fichier));
        QCOMPARE(f.Trouver<QLineEdit>("Mat_0")->text(), QString("0.5"));
        QCOMPARE(f.Trouver<QLineEdit>("Mat_1")->text(), QString("0.25"));
        QCOMPARE(f.Trouver<QLineEdit>("Pt_0")->text(), QString("0.1"));
    }

    void followingRobotKeepsWhatItDoesNotSet() {
        FenetreEssai f(1);  // six axes, kind 2
        auto* slider3 = f.Trouver<QSlider>("SliderAxeRobot_3");
        // Axis 3's range is recorded before loading a two-axis file, which has no element 3 to set
        // it.
        const int mini3 = slider3->minimum(), maxi3 = slider3->maximum();
        auto* slider1 = f.Trouver<QSlider>("SliderAxeRobot_1");
        // Element 1 of the new file has no StepAffichage, so this hand-set interval must survive,
        // while element 2 sets its slider to 30.
        slider1->setTickInterval(25);
        std::string fichier = Robot(f, "Element=2\r\nNB_axe=2\r\nType=7\r\n",
                                    "[Element1]\r\nType_axe=2\r\nMini_axe=-5\r\nMaxi_axe=5\r\n"
                                    "[Element2]\r\nType_axe=1\r\nStepAffichage=30\r\n");
        QVERIFY(f.fenetre->Init_robot(fichier));
        // Axis 3 stays shown with its old range, because the first three controls are always
        // shown; axis 4 is hidden.
        QVERIFY(Visible(f, "AxeRobot_3"));
        QCOMPARE(slider3->minimum(), mini3);
        QCOMPARE(slider3->maximum(), maxi3);
        QVERIFY(!Visible(f, "AxeRobot_4"));
        QCOMPARE(slider1->tickInterval(), 25);
        QCOMPARE(f.Trouver<QSlider>("SliderAxeRobot_2")->tickInterval(), 30);
        QVERIFY(Visible(f, "AxeDestination_3"));  // kind 7 leaves the kind 2 fields
        QVERIFY(!Visible(f, "FramePince"));
    }

    void brokenDefinitionLeavesPreviousRobot() {
        // Robot 2 has four axes, so AxeRobot_4 is shown before the broken file is tried.
        FenetreEssai f(2);
        const std::string nom = f.fenetre->etat().robot.Nom;
        const std::size_t elements = f.fenetre->etat().robot.Elements.size();
        // Pince=1 with Element=6 has no element 8 for the jaws, so the whole file is refused.
        std::string fichier = Robot(f, "Element=6\r\nNB_axe=2\r\nPince=1\r\n",
                                    "[Element1]\r\nType_axe=1\r\n[Element2]\r\nType_axe=1\r\n");
        // A refused file returns false and leaves the robot, its element count and its panels as
        // they were.
        QVERIFY(!f.fenetre->Init_robot(fichier));
        QCOMPARE(f.fenetre->etat().robot.Nom, nom);
        QCOMPARE(f.fenetre->etat().robot.Elements.size(), elements);
        QVERIFY(Visible(f, "AxeRobot_4"));
        QVERIFY(Visible(f, "PictureVoyant_2"));
        // The last log line names the file and gives the reason for the refusal.
        const auto& lignes = f.Trouver<MessageLog>("MessageLOG")->journal().Lignes();
        QCOMPARE(QString::fromStdString(lignes.back()),
                 QString("Robot refusé (Essai.dat) : Pince sans élément 8 (mâchoires 7 et 8)"));
    }

    // Every mesh is read for the view and logged in element order; the
    // collision control remembered on is built with the robot.
    void setUpLogsEachMeshAndBuildsTheControlWhenOn() {
        for (bool controle : {false, true}) {
            // The callback writes Collisions=1 into the test folder's Tarvel.ini before the window
            // opens, and only on the second pass.
            FenetreEssai f(2, [controle](DossierTemporaire& d) {
                if (controle) EcrireProfil("TARVEL", "Collisions", "1", d.Chemin("Tarvel.ini"));
            });
            const tarvel::Robot& r = f.fenetre->etat().robot;
            std::vector<std::string> attendu, lu;
            for (const Element& e : r.Elements) {
                // Every element's mesh must hold facets; the expected log is built in the order of
                // r.Elements.
                QVERIFY(e.maillage->NbFacettes > 0);
                attendu.push_back("CHARGEMENT DE " + e.Fichier);
                attendu.push_back("Maillage de " + std::to_string(e.maillage->NbFacettes) + " Facettes");
            }
            for (const std::string& l : f.historique) {
                // rfind with position 0 matches only at the start, so this keeps the history lines
                // that begin with either prefix and drops the rest.
                if (l.rfind("CHARGEMENT DE ", 0) == 0 || l.rfind("Maillage de ", 0) == 0) lu.push_back(l);
            }
            QCOMPARE(lu, attendu);
            // The collision control is ready after loading only when the saved setting turned it
            // on.
            QCOMPARE(f.fenetre->etat().collisions.pret, controle);
        }
    }

    void splashCountsTwoDotsPerElementAndFive() {
        FenetreEssai f(1);
        auto* accueil = f.fenetre->findChild<QWidget*>("frmInvite");
        QVERIFY(accueil && !accueil->isVisible());
        const int elements = int(f.fenetre->etat().robot.Elements.size());
        // The dot count follows the element count: with 9 elements the label reads Chargement
        // followed by 23 dots.
        QCOMPARE(accueil->findChild<QLabel*>("Label")->text(), QString("Chargement") + QString(2 * elements + 5, '.'));
        QCOMPARE(accueil->findChild<QLabel*>("LabelTitre")->text(), QString("Tarvel Version 0.2"));
        // Both indicator lights are hidden once a robot has loaded without trouble.
        QVERIFY(!Visible(f, "PictureVoyant_1"));
        QVERIFY(!Visible(f, "PictureVoyant_2"));
    }
};

}  // namespace tarvel

// QTEST_MAIN builds the main function that runs this class; the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(tarvel::InitRobotTest)
#include "InitRobotTest.moc"
