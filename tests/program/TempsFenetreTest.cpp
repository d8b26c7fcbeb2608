// The program's time in the real window: the cycle time logged at the end of
// each kind of run and of a check, the time shown in the "Simulation" frame,
// and the real-time playback, remembered and stopped like any other move.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QtTest>
#include <algorithm>

#include "FenetreProgramme.h"
#include "base/Conventions.h"
#include "kinematics/ProfilMouvement.h"
#include "session/Chronologie.h"
#include "ui/motion/PanneauJog.h"

namespace tarvel {

using namespace essai;

namespace {

constexpr int kBleu = 16711680;

// The runs of a test end within 60 s, whatever happens.
void Garde(FenetreEssai& f) {
    QTimer::singleShot(60000, f.fenetre.get(), [&f] { f.fenetre->etat().Arret = true; });
}

QString Temps(const FenetreEssai& f) {
    return f.Trouver<QLabel>("LabelTemps")->text();
}

// The seconds the label shows, -1 when it does not read "Temps : <n> s".
double SecondesAffichees(const FenetreEssai& f) {
    const QString texte = Temps(f);
    if (!texte.startsWith("Temps : ") || !texte.endsWith(" s")) return -1;
    return ConvertirStrict(texte.mid(8, texte.size() - 10).toStdString());
}

QCheckBox* TempsReel(const FenetreEssai& f) {
    return f.Trouver<QCheckBox>("ChkTempsReel");
}

long Cycles(const FenetreEssai& f) {
    return std::count_if(f.historique.begin(), f.historique.end(),
                         [](const std::string& l) { return l.starts_with("Durée du cycle : "); });
}

void Curseur(FenetreEssai& f, int bloc) {
    Editeur(f).setTextCursor(QTextCursor(Editeur(f).document()->findBlockByNumber(bloc)));
}

}  // namespace

class TempsFenetreTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Axis 6 of the six-axis arm runs at 610°/s and 2500°/s², in one step
    // at slider 1: 244° take 244/610 + 610/2500 = 0.644 s, 183° take 0.544 s,
    // and 61° never reach full speed, 2·√(61/2500) = 0.3124 s. Each end of a
    // run or a check logs its cycle time once, after the check's verdict or
    // the run's times, and the frame shows the program's time where it ended.
    void cycleTimeEndsEveryRunAndCheck() {
        FenetreEssai f(1);
        f.Trouver<QSlider>("SliderIncrement")->setValue(1);
        Garde(f);
        QCOMPARE(Temps(f), QString("Temps : 0.00 s"));
        Programmer(f, "MOVEJ(0,0,0,0,0,244)\r\nMOVEJ(0,0,0,0,0,0)\r\nMOVEJ(0,0,0,0,0,61)");

        Menus(f).mnuVerifier->trigger();
        QCOMPARE(LignesJournal(f).back(), std::string("Durée du cycle : 1.60 s"));
        QCOMPARE(LigneAvantCycle(f), std::string("Vérification : aucune ligne en échec"));
        QCOMPARE(Temps(f), QString("Temps : 1.60 s"));
        // The check's timing is the one kept, for the curves as for the label.
        QCOMPARE(f.fenetre->etat().chrono.mouvements.size(), std::size_t{3});
        QCOMPARE(AxesFenetre(f)[5], 0.0);
        QCOMPARE(Cycles(f), 1L);

        Menus(f).mnuExecute->trigger();
        QCOMPARE(LignesJournal(f).back(), std::string("Durée du cycle : 1.60 s"));
        QCOMPARE(LigneAvantCycle(f).substr(0, 10), std::string("temps diff"));
        QCOMPARE(AxesFenetre(f)[5], 61.0);
        QCOMPARE(Cycles(f), 2L);

        // From the robot at 61°: back to 0, then to 61 again.
        Curseur(f, 1);
        Menus(f).mnuExecuterCurseur->trigger();
        QCOMPARE(LignesJournal(f).back(), std::string("Durée du cycle : 0.62 s"));
        QCOMPARE(Temps(f), QString("Temps : 0.62 s"));
        QCOMPARE(Cycles(f), 3L);

        // A stepping logs once, when it ends; the frame follows each step.
        Menus(f).mnuPasAPas->trigger();
        QCOMPARE(Temps(f), QString("Temps : 0.54 s"));
        Menus(f).mnuPasAPas->trigger();
        Menus(f).mnuPasAPas->trigger();
        QCOMPARE(Temps(f), QString("Temps : 1.50 s"));
        QCOMPARE(Cycles(f), 3L);
        Menus(f).mnuPasAPas->trigger();
        QCOMPARE(f.fenetre->etat().activite, Activite::Libre);
        QCOMPARE(LignesJournal(f).back(), std::string("Durée du cycle : 1.50 s"));
        QCOMPARE(Cycles(f), 4L);
    }

    // "Temps réel" is off unless Tarvel.ini says "1"; each click sets the
    // state and writes the key.
    void realTimeBoxIsRemembered_data() {
        QTest::addColumn<QString>("enregistre");  // "" for no key
        QTest::addColumn<bool>("coche");
        QTest::newRow("no key") << "" << false;
        QTest::newRow("ticked") << "1" << true;
        QTest::newRow("not ticked") << "0" << false;
        QTest::newRow("not a flag") << "oui" << false;
    }

    void realTimeBoxIsRemembered() {
        QFETCH(QString, enregistre);
        QFETCH(bool, coche);
        FenetreEssai f(1, [&enregistre](DossierTemporaire& d) {
            if (!enregistre.isEmpty())
                EcrireProfil("TARVEL", "TempsReel", enregistre.toStdString(), d.Chemin("Tarvel.ini"));
        });
        QCOMPARE(TempsReel(f)->isChecked(), coche);
        QCOMPARE(f.fenetre->etat().TempsReel, coche);
        for (const bool attendu : {!coche, coche}) {
            TempsReel(f)->click();
            QCOMPARE(f.fenetre->etat().TempsReel, attendu);
            QCOMPARE(LireProfil("TARVEL", "TempsReel", f.dossier.Chemin("Tarvel.ini")),
                     std::string(attendu ? "1" : "0"));
        }
        QVERIFY(std::none_of(f.historique.begin(), f.historique.end(),
                             [](const std::string& l) { return l.find("non enregistré") != std::string::npos; }));
    }

    // Ticked, a move plays at the arm's speed: axis 4 turns 180° in about
    // 0.68 s, in four steps of 45° at slider 4, with frames in between that
    // show the time of their own pose. The stop image asked during such a
    // frame ends the run at the step under way, shown in the boxes, the log
    // and the time saying where it stopped.
    void stopImageStopsARealTimeMove() {
        FenetreEssai f(1);
        f.Trouver<QSlider>("SliderIncrement")->setValue(4);
        Garde(f);
        TempsReel(f)->click();
        QVERIFY(f.fenetre->etat().TempsReel);
        Programmer(f, "MOVEJ(0,0,0,180)\r\nMOVEJ(0,0,0,0)");
        ValeursAxes depart{}, cible{};
        cible[4] = 180;
        const ProfilMouvement profil = ProfilArticulaire(f.fenetre->etat().robot, depart, cible, 100);
        QVERIFY(profil.duree > 0.5);
        // A frame between two steps of the first move: the pose set is the
        // next step's, the time shown earlier than that step's.
        auto entreDeuxPas = [&] {
            const Etat& e = f.fenetre->etat();
            const double t = SecondesAffichees(f);
            return e.activite == Activite::Mouvement && e.chrono.mouvements.size() == 1 && t > 0 &&
                   t < profil.Instant(AxesFenetre(f)[3] / 180) - 0.01;
        };
        bool pendantLaLecture = false;
        Quand(entreDeuxPas, [&] {
            pendantLaLecture = entreDeuxPas();
            QTest::mouseClick(f.Trouver<QLabel>("ImageARRU_0"), Qt::LeftButton);
        });
        Menus(f).mnuExecute->trigger();
        QVERIFY(pendantLaLecture);
        const double axe = AxesFenetre(f)[3];
        QVERIFY2(axe == 45 || axe == 90 || axe == 135, qPrintable(QString::number(axe)));
        QCOMPARE(f.Trouver<QLineEdit>("AxeRobot_4")->text().toDouble(), axe);
        QCOMPARE(Couleurs(f), (std::vector<int>{kBleu, -1}));
        const auto journal = LignesJournal(f);
        QVERIFY(std::find(journal.begin(), journal.end(), "Programme arrêté") != journal.end());
        const double instant = profil.Instant(axe / 180);
        QCOMPARE(f.fenetre->etat().chrono.instant, instant);
        QCOMPARE(journal.back(), "Durée du cycle : " + FormatDeuxDecimales(instant) + " s");
        QCOMPARE(Temps(f), QString::fromStdString(TexteTemps(instant)));
        QCOMPARE(f.fenetre->etat().activite, Activite::Libre);
        QVERIFY(Menus(f).mnuExecute->isEnabled());
    }

    // The frame's controls inside it, apart, their texts whole, an hour's
    // program time included; the frame inside the bottom panel.
    void simulationFrameHoldsItsControls() {
        FenetreEssai f(1);
        auto* cadre = f.Trouver<PanneauSimulation>("FrameSimu");
        cadre->AfficherTemps(3600);
        QVERIFY(QRect(QPoint(0, 0), f.Trouver<QWidget>("Support_BTN")->size()).contains(cadre->geometry()));
        const QList<QWidget*> enfants = cadre->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(enfants.size(), 4);
        for (QWidget* enfant : enfants) {
            const QByteArray nom = enfant->objectName().toUtf8();
            QVERIFY2(enfant->isVisible() && cadre->rect().contains(enfant->geometry()), nom.constData());
            QVERIFY2(enfant->sizeHint().width() <= enfant->width(), nom.constData());
            for (QWidget* autre : enfants) {
                QVERIFY2(autre == enfant || !autre->geometry().intersects(enfant->geometry()), nom.constData());
            }
        }
    }
};

}  // namespace tarvel

QTEST_MAIN(tarvel::TempsFenetreTest)
#include "TempsFenetreTest.moc"
