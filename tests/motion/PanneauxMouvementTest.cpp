// The jog and destination panels driven through their real controls.
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

#include "FenetreEssai.h"
#include "app/MessageLog.h"
#include "kinematics/Chaine.h"
#include "view/VueGL.h"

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

private Q_SLOTS:
    void boxRoundingRule() {
        FenetreEssai f(1);
        QLineEdit* boite = Boite(f, "AxeRobot", 1);
        boite->clear();
        QTest::keyClicks(boite, "12.");
        QCOMPARE(boite->text(), QString("12"));
        boite->clear();
        QTest::keyClicks(boite, "0.5");
        QCOMPARE(boite->text(), QString("0.5"));
        boite->setText("1.23456");
        QCOMPARE(boite->text(), QString("1.2346"));
    }

    void validationMovesAndClamps() {
        FenetreEssai f(1);
        Activer(f);
        const int images = Saisir(f, Boite(f, "AxeRobot", 2), "90");
        QVERIFY(std::find(Journal(f).begin(), Journal(f).end(), "Validate 2") != Journal(f).end());
        QCOMPARE(Valeur(f, 2), 90.0);
        QTRY_COMPARE_WITH_TIMEOUT(Images(f) - images, 51, 5000);  // 45 steps are fewer than the speed: 50 steps and the final frame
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
