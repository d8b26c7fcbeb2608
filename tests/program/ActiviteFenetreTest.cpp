// One run at a time in the real window: what a run, its PAUSE and the
// stepping leave to the user, a stop in the middle of a move, and a continue
// click with no PAUSE waiting.
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

#include "FenetreProgramme.h"
#include "ui/chooser/PreVisu.h"

namespace tarvel {

using namespace essai;

namespace {

constexpr int kBleu = 16711680;

QLabel* Image(const FenetreEssai& f, const char* nom) {
    return f.Trouver<QLabel>(nom);
}

bool EnPause(const FenetreEssai& f) {
    return f.fenetre->etat().activite == Activite::Pause;
}

// The runs of a test end within 60 s, whatever happens.
void Garde(FenetreEssai& f) {
    QTimer::singleShot(60000, f.fenetre.get(), [&f] { f.fenetre->etat().Arret = true; });
}

// The commands that would change what a run works on, with the name of each.
std::vector<std::pair<const char*, QAction*>> CommandesGardees(const FenetreEssai& f) {
    const ActionsMenus& m = f.fenetre->menus();
    const MenusProgramme& p = m.programme;
    return {{"choose a robot", m.mnuChargerRobot},
            {"import a robot", m.mnuImporterUrdf},
            {"open", p.mnuOuvrir},
            {"new", p.mnuNouveau},
            {"run", p.mnuExecute},
            {"run from the caret", p.mnuExecuterCurseur},
            {"check", p.mnuVerifier},
            {"teach MOVEJ", p.mnuInsererMOVEJ},
            {"teach MOVEA", p.mnuInsererMOVEA},
            {"load the workpiece", m.piece.mnuCharger},
            {"unload the workpiece", m.piece.mnuDeCharger},
            {"edit the cell", m.mnuCellule}};
}

// Each guarded command, by its menu item and by its key where it has one,
// does nothing: no log line, no dialog, no chooser, the editor unchanged.
bool RienNeSePasse(FenetreEssai& f, QString& pourquoi) {
    const std::size_t lignes = LignesJournal(f).size();
    const QString texte = Editeur(f).toPlainText();
    for (const auto& [nom, action] : CommandesGardees(f)) {
        if (action->isEnabled()) pourquoi += QString("%1 enabled; ").arg(nom);
        action->trigger();
        if (!action->shortcut().isEmpty()) {
            QTest::keySequence(f.fenetre->windowHandle(), action->shortcut());
        }
        if (QApplication::activeModalWidget()) {
            pourquoi += QString("%1 opened a dialog; ").arg(nom);
            QApplication::activeModalWidget()->close();
        }
    }
    if (f.Trouver<PreVisu>("PreVisu")->isVisible()) pourquoi += "the chooser opened; ";
    if (LignesJournal(f).size() != lignes) pourquoi += "the log changed; ";
    if (Editeur(f).toPlainText() != texte) pourquoi += "the editor changed; ";
    return pourquoi.isEmpty();
}

// Types into jog box `axe` and presses Enter, as a user would.
void Jog(FenetreEssai& f, int axe, const QString& valeur) {
    QLineEdit* boite = f.Trouver<QLineEdit>(QString("AxeRobot_%1").arg(axe));
    boite->selectAll();
    QTest::keyClicks(boite, valeur);
    QTest::keyClick(boite, Qt::Key_Return);
}

}  // namespace

class ActiviteFenetreTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // At a PAUSE the guarded commands do nothing, while a jog moves the robot
    // and is no part of the path; after the run every command is back.
    void pauseLeavesJogsOnly() {
        FenetreEssai f(1);
        f.Trouver<QSlider>("SliderIncrement")->setValue(1);
        Garde(f);
        Programmer(f, "MOVEJ(10)\r\nPAUSE\r\nMOVEJ(20)");
        QString pourquoi;
        bool gardees = false, jogJoue = false, horsDuChemin = false;
        Quand([&] { return EnPause(f); },
              [&] {
                  gardees = RienNeSePasse(f, pourquoi);
                  const std::size_t points = f.fenetre->etat().trajectoire.pas.Points().size();
                  Jog(f, 2, "30");
                  jogJoue = AxesFenetre(f)[1] == 30;
                  horsDuChemin = f.fenetre->etat().trajectoire.pas.Points().size() == points;
                  QTest::mouseClick(Image(f, "ImageReturn_1"), Qt::LeftButton);
              });
        Menus(f).mnuExecute->trigger();
        QVERIFY2(gardees, qPrintable(pourquoi));
        QVERIFY(jogJoue);
        QVERIFY(horsDuChemin);
        QCOMPARE(AxesFenetre(f), (std::vector<double>{20, 0, 0, 0, 0, 0}));
        QCOMPARE(f.fenetre->etat().activite, Activite::Libre);
        for (const auto& [nom, action] : CommandesGardees(f)) QVERIFY2(action->isEnabled(), nom);
        QVERIFY(f.Trouver<QLineEdit>("AxeRobot_1")->isEnabled());
    }

    // Between two steps of "Pas à pas" neither the guarded commands nor the
    // jog boxes nor the destination panel act; the next step and the stop do.
    void steppingLeavesOnlyTheNextStepAndTheStop() {
        FenetreEssai f(1);
        f.Trouver<QSlider>("SliderIncrement")->setValue(1);
        Programmer(f, "MOVEJ(10)\r\nMOVEJ(20)\r\nMOVEJ(30)");
        Menus(f).mnuPasAPas->trigger();
        QCOMPARE(AxesFenetre(f)[0], 10.0);
        QCOMPARE(f.fenetre->etat().activite, Activite::EntrePas);
        QString pourquoi;
        QVERIFY2(RienNeSePasse(f, pourquoi), qPrintable(pourquoi));
        const std::size_t points = f.fenetre->etat().trajectoire.pas.Points().size();
        Jog(f, 2, "30");
        f.Trouver<QLineEdit>("AxeDestination_0")->setText("500");
        f.Trouver<QToolButton>("CommandGoto")->click();
        QCOMPARE(AxesFenetre(f), (std::vector<double>{10, 0, 0, 0, 0, 0}));
        QCOMPARE(f.fenetre->etat().trajectoire.pas.Points().size(), points);

        Menus(f).mnuPasAPas->trigger();
        QCOMPARE(AxesFenetre(f)[0], 20.0);
        QTest::mouseClick(Image(f, "ImageARRU_0"), Qt::LeftButton);
        QCOMPARE(f.fenetre->etat().activite, Activite::Libre);
        QCOMPARE(LigneAvantCycle(f), std::string("Programme arrêté"));
        // The two steps played, 10° each at 200°/s and 800°/s²: 2 × 2·√(10/800) s.
        QCOMPARE(LignesJournal(f).back(), std::string("Durée du cycle : 0.45 s"));
        QVERIFY(!Editeur(f).textCursor().hasSelection());
        Jog(f, 2, "30");
        QCOMPARE(AxesFenetre(f)[1], 30.0);
        // The stepping starts again from the top.
        Menus(f).mnuPasAPas->trigger();
        QCOMPARE(AxesFenetre(f)[0], 10.0);
    }

    void stopInTheMiddleOfAMove_data() {
        QTest::addColumn<QString>("arret");
        QTest::newRow("stop image") << "image";
        QTest::newRow("Escape") << "echap";
        QTest::newRow("window closed") << "fermeture";
    }

    // A program without a PAUSE stops where the robot is when asked.
    void stopInTheMiddleOfAMove() {
        QFETCH(QString, arret);
        FenetreEssai f(1);
        f.Trouver<QSlider>("SliderIncrement")->setValue(100);
        Garde(f);
        Programmer(f, "MOVEJ(160)\r\nMOVEJ(0)");
        double axeALaDemande = 0;
        Quand([&] { return AxesFenetre(f)[0] >= 16; },
              [&] {
                  axeALaDemande = AxesFenetre(f)[0];
                  if (arret == "image") {
                      QTest::mouseClick(Image(f, "ImageARRU_0"), Qt::LeftButton);
                  } else if (arret == "echap") {
                      QTest::keyClick(f.fenetre->windowHandle(), Qt::Key_Escape);
                  } else {
                      f.fenetre->close();
                  }
              });
        Menus(f).mnuExecute->trigger();
        const double axe = AxesFenetre(f)[0];
        QVERIFY2(axeALaDemande >= 16 && axe >= axeALaDemande && axe < 160, qPrintable(QString::number(axe)));
        QCOMPARE(f.Trouver<QLineEdit>("AxeRobot_1")->text().toDouble(), axe);
        QCOMPARE(Couleurs(f), (std::vector<int>{kBleu, -1}));
        const auto journal = LignesJournal(f);
        QCOMPARE(journal[1], std::string("Programme arrêté"));
        QCOMPARE(LigneAvantCycle(f).substr(0, 10), std::string("temps diff"));
        QVERIFY(!Editeur(f).textCursor().hasSelection());
        QCOMPARE(f.fenetre->etat().activite, Activite::Libre);
        QVERIFY(Menus(f).mnuExecute->isEnabled());
    }

    // A long check keeps the window live: its commands are disabled
    // meanwhile, and the stop image ends it without a line in failure.
    void checkCanBeStopped() {
        FenetreEssai f(1);
        f.Trouver<QSlider>("SliderIncrement")->setValue(100);
        Garde(f);
        std::string texte;
        for (int i = 0; i < 2000; ++i) texte += "MOVEJ(160)\r\nMOVEJ(-160)\r\n";
        Programmer(f, texte);
        bool gardee = false;
        Quand([&] { return f.fenetre->etat().activite == Activite::Verification; },
              [&] {
                  gardee = !Menus(f).mnuExecute->isEnabled() && !f.Trouver<QLineEdit>("AxeRobot_1")->isEnabled();
                  QTest::mouseClick(Image(f, "ImageARRU_0"), Qt::LeftButton);
              });
        Menus(f).mnuVerifier->trigger();
        QVERIFY(gardee);
        QCOMPARE(LigneAvantCycle(f), std::string("Vérification arrêtée"));
        QVERIFY(Editeur(f).extraSelections().isEmpty());
        QCOMPARE(AxesFenetre(f), (std::vector<double>{0, 0, 0, 0, 0, 0}));
        QCOMPARE(f.fenetre->etat().activite, Activite::Libre);
        QVERIFY(Menus(f).mnuExecute->isEnabled());
    }

    // Clicked before the run or while a move plays, the continue image does
    // not answer the PAUSE that comes later.
    void continueClickWithoutAPauseIsIgnored() {
        FenetreEssai f(1);
        f.Trouver<QSlider>("SliderIncrement")->setValue(100);
        Garde(f);
        QTest::mouseClick(Image(f, "ImageReturn_0"), Qt::LeftButton);
        QVERIFY(!f.fenetre->etat().Reprise);
        Programmer(f, "MOVEJ(100)\r\nPAUSE\r\nMOVEJ(20)");
        bool clicPendantMouvement = false, attendait = false;
        Quand([&] { return AxesFenetre(f)[0] >= 10; },
              [&] {
                  clicPendantMouvement = f.fenetre->etat().activite == Activite::Mouvement;
                  QTest::mouseClick(Image(f, "ImageReturn_0"), Qt::LeftButton);
                  Quand([&] { return EnPause(f); },
                        [&] {
                            QTest::qWait(200);
                            attendait = EnPause(f);
                            QTest::mouseClick(Image(f, "ImageReturn_1"), Qt::LeftButton);
                        });
              });
        Menus(f).mnuExecute->trigger();
        QVERIFY(clicPendantMouvement);
        QVERIFY(attendait);
        QCOMPARE(AxesFenetre(f)[0], 20.0);
    }
};

}  // namespace tarvel

QTEST_MAIN(tarvel::ActiviteFenetreTest)
#include "ActiviteFenetreTest.moc"
