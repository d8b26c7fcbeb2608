// The end of the program closes an open chooser without making its robot the
// current one. The end stops every event loop for good, hence a program of
// its own.
#include <QAction>
#include <QListWidget>
#include <QtTest>

#include "FenetreEssai.h"
#include "ui/chooser/PreVisu.h"

namespace tarvel {

class FinProgrammeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void quitClosesTheChooserWithoutSettingItsRobotUp() {
        FenetreEssai f(1);
        const std::string avant = f.dossier.Lire("Tarvel.ini");
        f.fenetre->menus().mnuChargerRobot->trigger();
        auto* p = f.fenetre->findChild<PreVisu*>("PreVisu");
        int choix = 0;
        connect(p, &PreVisu::Choisi, [&choix] { ++choix; });
        QListWidget* liste = p->List1;
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier,
                          liste->visualItemRect(liste->item(1)).center());
        QCOMPARE(f.fenetre->etat().vue.Zoom, 0.00399f);  // the Scara is previewed
        // What QApplication::quit sends inside the running program.
        QEvent fin(QEvent::Quit);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &fin);
        QVERIFY(!p->isVisible());
        QCOMPARE(choix, 0);
        QCOMPARE(f.dossier.Lire("Tarvel.ini"), avant);
        QCOMPARE(QString::fromStdString(f.fenetre->etat().robot.Nom), QString("Bras six axes"));
    }
};

}  // namespace tarvel

QTEST_MAIN(tarvel::FinProgrammeTest)
#include "FinProgrammeTest.moc"
