// Programs run from the menu of the real window: lines painted as they run,
// PAUSE with the continue and stop images and Escape, the log's lines.
#include <QLabel>
#include <QRegularExpression>
#include <QSlider>
#include <QtTest>
#include <algorithm>

#include "FenetreProgramme.h"
#include "LancerBatch.h"
#include "base/Conventions.h"
#include "base/Ini.h"
#include "session/program/FichierProgramme.h"

namespace tarvel {

using namespace essai;

namespace {

// Paint colours compared exactly as the window stores them; -1 in Couleurs means a line that was
// never painted.
constexpr int kBleu = 16711680, kBleuClair = 14653050, kOrange = 33023, kRougeFonce = 133023, kVertS = 233023,
              kRougeS = 333023, kPause = 1671168, kEnd = 250, kRouge = 255;

QLabel* Image(const FenetreEssai& f, const char* nom) {
    return f.Trouver<QLabel>(nom);
}

bool EnPause(const FenetreEssai& f) {
    // A pause is recognised by two signs at once: the lit continue image and the prompt as the
    // log's last line.
    const auto journal = LignesJournal(f);
    return Image(f, "ImageReturn_1")->isVisible() && !journal.empty() &&
           journal.back() == "APPUYEZ SUR LE BOUTON ENTREE (JAUNE)";
}

// Short moves draw few frames.
void Rapide(const FenetreEssai& f) {
    // The increment slider at 1 gives the fewest steps per move.
    f.Trouver<QSlider>("SliderIncrement")->setValue(1);
}

// The runs of a test end within 60 s, whatever happens at a PAUSE.
void Garde(FenetreEssai& f) {
    // The window is the timer's context, so the call is dropped if the window dies first; setting
    // Arret ends a run even when it waits at a PAUSE.
    QTimer::singleShot(60000, f.fenetre.get(), [&f] { f.fenetre->etat().Arret = true; });
}

// The final axis values tarvel-batch reports, in order.
std::vector<double> AxesBatch(const std::string& sortie) {
    // The values follow this marker to the end of its line; for "\nfin : END\n  axes : 10 0 5\n"
    // the result is {10, 0, 5}, and it is empty without the marker.
    const std::string marque = "\nfin : END\n  axes :";
    const std::size_t debut = sortie.find(marque);
    std::vector<double> v;
    if (debut == std::string::npos) return v;
    // With no newline after the marker, find gives npos, and substr then takes the rest of the
    // output.
    const std::string ligne =
        sortie.substr(debut + marque.size(), sortie.find('\n', debut + marque.size()) - debut - marque.size());
    for (const QString& x : QString::fromStdString(ligne).split(' ', Qt::SkipEmptyParts)) {
        v.push_back(ConvertirStrict(x.toStdString()));
    }
    return v;
}

// The largest distance of the points from the segment between the first and
// the last of them.
double EcartAuSegment(const std::vector<Vecteur>& points) {
    // Each point is projected onto ab with t clamped to [0, 1]; for points (0,0,0), (1,1,0),
    // (2,0,0) the middle one has t = 0.5 and lies 1 from the segment.
    const Vecteur a = points.front(), ab = DifferenceVecteurs(points.back(), a);
    const double l2 = ProduitScalaire(ab, ab);
    double ecart = 0;
    for (const Vecteur& p : points) {
        const Vecteur ap = DifferenceVecteurs(p, a);
        const double t = std::clamp(ProduitScalaire(ap, ab) / l2, 0.0, 1.0);
        ecart = std::max(ecart, Norme(SoustraireMultiple(ap, ab, t)));
    }
    return ecart;
}

}  // namespace

class ExecutionFenetreTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Stop: a red round push button on a grey housing. Continue: a smaller
    // yellow round button with the Enter key's return arrow. Each twin is the
    // same picture lit brighter, exactly on top of it.
    void stopAndContinuePictures() {
        FenetreEssai f(1);
        // The pictures are checked pixel by pixel, each colour class by fixed bounds on its
        // channels.
        auto image = [&f](const char* nom) { return Image(f, nom)->pixmap().toImage(); };
        auto luminosite = [](QRgb p) { return qRed(p) + qGreen(p) + qBlue(p); };
        auto rouge = [](QRgb p) { return qRed(p) > 150 && qGreen(p) < 110 && qBlue(p) < 110; };
        auto gris = [](QRgb p) {
            return qAlpha(p) == 255 && std::abs(qRed(p) - qGreen(p)) < 20 && std::abs(qGreen(p) - qBlue(p)) < 20 &&
                   qRed(p) > 90 && qRed(p) < 220;
        };
        auto jaune = [](QRgb p) { return qRed(p) > 190 && qGreen(p) > 150 && qBlue(p) < 110; };
        auto sombre = [](QRgb p) { return qAlpha(p) == 255 && qRed(p) < 70 && qGreen(p) < 70 && qBlue(p) < 70; };
        for (const char* nom : {"ImageARRU", "ImageReturn"}) {
            // Each lit twin has exactly the geometry of its plain picture, so showing it hides the
            // plain one.
            QCOMPARE(Image(f, qPrintable(QString("%1_1").arg(nom)))->geometry(),
                     Image(f, qPrintable(QString("%1_0").arg(nom)))->geometry());
        }
        const QImage arret[] = {image("ImageARRU_0"), image("ImageARRU_1")};
        const QImage reprise[] = {image("ImageReturn_0"), image("ImageReturn_1")};
        for (const QImage& a : arret) {
            const QPoint c(a.width() / 2, a.height() / 2);
            // Red both at the centre and a fifth of the width to the right of it.
            QVERIFY(rouge(a.pixel(c)) && rouge(a.pixel(c.x() + a.width() / 5, c.y())));
            // The housing: grey in the corners, all round the round button.
            for (QPoint coin : {QPoint(4, c.y()), QPoint(a.width() - 5, c.y()), QPoint(c.x(), 4), QPoint(4, 4)}) {
                QVERIFY2(gris(a.pixel(coin)), qPrintable(QString("%1,%2").arg(coin.x()).arg(coin.y())));
            }
        }
        // Compared 6 pixels off the centre, the lit twin is brighter.
        QVERIFY(luminosite(arret[1].pixel(arret[1].width() / 2 + 6, arret[1].height() / 2 + 6)) >
                luminosite(arret[0].pixel(arret[0].width() / 2 + 6, arret[0].height() / 2 + 6)));
        for (const QImage& r : reprise) {
            QVERIFY(r.width() < arret[0].width() && r.height() < arret[0].height());
            // Round: nothing in the corners; yellow around a dark arrow.
            QCOMPARE(qAlpha(r.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(r.pixel(r.width() - 1, r.height() - 1)), 0);
            int jaunes = 0, fleche = 0;
            for (int y = 0; y < r.height(); ++y) {
                for (int x = 0; x < r.width(); ++x) {
                    jaunes += jaune(r.pixel(x, y));
                    fleche += sombre(r.pixel(x, y));
                }
            }
            // More than a third of the pixels yellow and more than a twentieth dark.
            QVERIFY2(jaunes > r.width() * r.height() / 3, qPrintable(QString::number(jaunes)));
            QVERIFY2(fleche > r.width() * r.height() / 20, qPrintable(QString::number(fleche)));
            // The arrow turns: down the right side, then points to the left.
            QVERIFY(sombre(r.pixel(r.width() * 2 / 3, r.height() / 3)));
            QVERIFY(sombre(r.pixel(r.width() / 4, r.height() * 17 / 32)));
            QVERIFY(!sombre(r.pixel(r.width() / 4, r.height() / 3)));
        }
        QVERIFY(luminosite(reprise[1].pixel(reprise[1].width() / 2 + 6, reprise[1].height() / 2 + 8)) >
                luminosite(reprise[0].pixel(reprise[0].width() / 2 + 6, reprise[0].height() / 2 + 8)));
    }

    void paintsEachInstructionLineInItsColour() {
        FenetreEssai f(1);
        Rapide(f);
        Programmer(f,
                   "' titre\r\n\r\nMOVEJ(10,0,0,0,0,0)\r\nMOVEV(600,0,500,1,0,0)\r\nMOVEA(600,0,500,0,0,0)\r\n"
                   "MOVESJ(0,0,0,0,0,0)\r\nMOVESV(600,0,450,1,0,0)\r\nMOVESA(600,0,400,0,0,0)\r\nXYZ\r\nMOVEJ(5) ' "
                   "remarque\r\n"
                   "END\r\nMOVEJ(20)\r\n'fin");
        Menus(f).mnuExecute->trigger();
        // Blank lines and comments stay -1, each instruction up to END is painted, and the lines
        // after END are never reached.
        QCOMPARE(Couleurs(f), (std::vector<int>{-1, -1, kBleu, kBleuClair, kOrange, kRougeFonce, kVertS, kRougeS,
                                                kRouge, 4144959, kEnd, -1, -1}));
        // The line that ended the run stays selected.
        QCOMPARE(Editeur(f).textCursor().selectedText(), QString("END"));
        // The first axis is back at 0 once the run ends.
        QCOMPARE(AxesFenetre(f)[0], 0.0);
    }

    void runToTheEndLeavesTheCaretThere() {
        FenetreEssai f(1);
        Rapide(f);
        // With no END, the run ends at the end of the text and leaves no selection.
        Programmer(f, "MOVEJ(10)\r\nMOVEJ(15)");
        Menus(f).mnuExecute->trigger();
        QVERIFY(!Editeur(f).textCursor().hasSelection());
        QVERIFY(Editeur(f).textCursor().atEnd());
        QCOMPARE(AxesFenetre(f)[0], 15.0);
    }

    void refusedMoveEndsTheRunWithTheRedLight() {
        FenetreEssai f(1);
        Rapide(f);
        // The second line's value for axis 2 is out of its limits; the first two lines are painted
        // and the third is never run.
        Programmer(f, "MOVEJ(10)\r\nMOVEJ(10,200)\r\nMOVEJ(30)");
        Menus(f).mnuExecute->trigger();
        QCOMPARE(Couleurs(f), (std::vector<int>{kBleu, kBleu, -1}));
        QCOMPARE(LignesJournal(f)[1], std::string("Axe 2 hors Limites  !!!!!"));
        // The red light shows the refused move.
        QVERIFY(f.Trouver<QLabel>("PictureVoyant_2")->isVisible());
        QCOMPARE(AxesFenetre(f), (std::vector<double>{10, 0, 0, 0, 0, 0}));
    }

    void unreachablePointEndsTheRunAfterItsLine() {
        FenetreEssai f(1);
        Rapide(f);
        // An unreachable point paints its line orange and ends the run; the axes keep the first
        // line's result.
        Programmer(f, "MOVEJ(10)\r\nMOVEA(5000,0,0,0,0,0)\r\nMOVEJ(30)");
        Menus(f).mnuExecute->trigger();
        QCOMPARE(Couleurs(f), (std::vector<int>{kBleu, kOrange, -1}));
        QCOMPARE(LignesJournal(f)[0], std::string(" Attention point inaccessible"));
        QCOMPARE(AxesFenetre(f), (std::vector<double>{10, 0, 0, 0, 0, 0}));
    }

    void pauseWaitsUntilTheContinueImageIsClicked() {
        FenetreEssai f(1);
        Rapide(f);
        Garde(f);
        Programmer(f, "MOVEJ(10)\r\nPAUSE\r\nMOVEJ(20)");
        bool attendait = false, pointeurSurBouton = false;
        Quand([&] { return EnPause(f); },
              [&] {
                  // Waits 100 ms and checks that the run still waits, with the next line unpainted
                  // and the axis still at 10.
                  QTest::qWait(100);  // still waiting after a while
                  QLabel* bouton = Image(f, "ImageReturn_0");
                  // The pointer must have been moved onto the continue button.
                  pointeurSurBouton = QRect(bouton->mapToGlobal(QPoint(0, 0)), bouton->size()).contains(QCursor::pos());
                  attendait = EnPause(f) && AxesFenetre(f)[0] == 10 && Couleurs(f)[2] == -1 &&
                              LignesJournal(f).size() == 3 && LignesJournal(f)[1] == "COMMANDE PAUSE";
                  QTest::mouseClick(Image(f, "ImageReturn_1"), Qt::LeftButton);
              });
        Menus(f).mnuExecute->trigger();
        QVERIFY(attendait);
        QVERIFY(pointeurSurBouton);
        QCOMPARE(AxesFenetre(f)[0], 20.0);
        QVERIFY(!Image(f, "ImageReturn_1")->isVisible());
        // Reprise is cleared once the run goes on.
        QVERIFY(!f.fenetre->etat().Reprise);
    }

    void stopDuringPauseEndsTheRun_data() {
        QTest::addColumn<QString>("arret");
        QTest::newRow("Escape") << "echap";
        QTest::newRow("stop image") << "image";
        QTest::newRow("window closed") << "fermeture";
    }

    void stopDuringPauseEndsTheRun() {
        QFETCH(QString, arret);
        FenetreEssai f(1);
        Rapide(f);
        Garde(f);
        Programmer(f, "MOVEJ(10)\r\nPAUSE\r\nMOVEJ(20)");
        bool demande = false;
        Quand([&] { return EnPause(f); },
              [&] {
                  if (arret == "echap") {
                      QTest::keyClick(f.fenetre->windowHandle(), Qt::Key_Escape);
                  } else if (arret == "image") {
                      QTest::mouseClick(Image(f, "ImageARRU_0"), Qt::LeftButton);
                  } else {
                      f.fenetre->close();
                  }
                  // Read right after the action, long before Garde could set it.
                  demande = f.fenetre->etat().Arret;  // by the action itself, not by Garde
              });
        Menus(f).mnuExecute->trigger();
        QVERIFY(demande);
        // MOVEJ is painted, PAUSE keeps its pause colour, and the last line never runs.
        QCOMPARE(Couleurs(f), (std::vector<int>{kBleu, kPause, -1}));
        QCOMPARE(AxesFenetre(f)[0], 10.0);
        const auto journal = LignesJournal(f);
        QCOMPARE(journal[journal.size() - 4], std::string("Programme arrêté"));
        QCOMPARE(LigneAvantCycle(f).substr(0, 10), std::string("temps diff"));
        // Nothing failed there: the PAUSE line is no longer selected.
        QVERIFY(!Editeur(f).textCursor().hasSelection());
    }

    // The run's own command is disabled while the run waits at a PAUSE.
    void secondRunDuringPauseIsRefused() {
        FenetreEssai f(1);
        Rapide(f);
        Garde(f);
        Programmer(f, "PAUSE\r\nMOVEJ(20)");
        bool desactive = false;
        std::size_t lignes = 0;
        Quand([&] { return EnPause(f); },
              [&] {
                  // Execute is disabled during the pause; triggering it anyway must add no log
                  // line.
                  desactive = !Menus(f).mnuExecute->isEnabled();
                  lignes = LignesJournal(f).size();
                  Menus(f).mnuExecute->trigger();
                  lignes = LignesJournal(f).size() - lignes;
                  QTest::mouseClick(Image(f, "ImageReturn_1"), Qt::LeftButton);
              });
        Menus(f).mnuExecute->trigger();
        QVERIFY(desactive);
        QCOMPARE(lignes, std::size_t{0});
        QCOMPARE(AxesFenetre(f)[0], 20.0);
    }

    void runNeedsAProgramFileAndLogsItsTimes() {
        FenetreEssai f(1);
        Rapide(f);
        Editeur(f).setPlainText("MOVEJ(10)");
        Menus(f).mnuExecute->trigger();
        // Without a program file, the run is refused and nothing moves.
        QCOMPARE(LignesJournal(f), std::vector<std::string>{"Vous devez ouvrir un fichier Iso"});
        QCOMPARE(AxesFenetre(f)[0], 0.0);

        // The path of a file that does not exist is enough: the editor's text is what runs.
        f.fenetre->etat().FichierProgramme = f.dossier.Chemin("absent.v+");
        Menus(f).mnuExecute->trigger();
        const auto journal = LignesJournal(f);
        // Three time lines, then the cycle's duration.
        QCOMPARE(journal.size(), std::size_t{4});
        const QRegularExpression heure("^temps (departs|fin|diff) \\d\\d:\\d\\d:\\d\\d$");
        for (std::size_t i = 0; i < 3; ++i)
            QVERIFY2(heure.match(QString::fromStdString(journal[i])).hasMatch(), journal[i].c_str());
        // The difference is 0 or 1 s, depending on whether the clock's second changed during the
        // run.
        QVERIFY(journal[2] == "temps diff 00:00:00" || journal[2] == "temps diff 00:00:01");
        // 10° of an axis at 200°/s and 800°/s² never reach full speed: 2·√(10 / 800) s.
        QCOMPARE(journal[3], std::string("Durée du cycle : 0.22 s"));
        QCOMPARE(AxesFenetre(f)[0], 10.0);
    }

    // "Mouvements S en ligne droite" is off unless Tarvel.ini says "1", and
    // each click is remembered. On, a MOVESA that keeps its orientation moves
    // the tool along the segment; off, the same line swings away from it.
    void straightLineOptionIsRememberedAndKeepsTheToolOnTheSegment() {
        for (const bool enregistre : {false, true}) {
            // Tarvel.ini is written before the window reads it, and only in the run where the
            // option is saved as on.
            FenetreEssai f(1, [enregistre](DossierTemporaire& d) {
                if (enregistre) EcrireProfil("TARVEL", "LigneDroite", "1", d.Chemin("Tarvel.ini"));
            });
            QAction* option = Menus(f).mnuLigneDroite;
            QCOMPARE(option->isChecked(), enregistre);
            QCOMPARE(f.fenetre->etat().LigneDroite, enregistre);
            Rapide(f);
            // The first run moves to the start point; the second keeps the orientation and moves
            // 300 along y.
            Programmer(f, "MOVEA(620,-150,550,30,10,-20)");
            Menus(f).mnuExecute->trigger();
            Programmer(f, "MOVESA(620,150,550,30,10,-20)");
            Menus(f).mnuExecute->trigger();
            const std::vector<Vecteur>& pas = f.fenetre->etat().trajectoire.pas.Points();
            QVERIFY(pas.size() > 4);
            // On, no step is more than 1e-6 from the segment; off, the tool swings more than 1
            // away from it.
            QVERIFY2(enregistre ? EcartAuSegment(pas) < 1e-6 : EcartAuSegment(pas) > 1,
                     std::to_string(EcartAuSegment(pas)).c_str());
            // Two clicks switch the option and then switch it back, and each click writes "1" or
            // "0" to Tarvel.ini.
            for (const bool attendu : {!enregistre, enregistre}) {
                option->trigger();
                QCOMPARE(f.fenetre->etat().LigneDroite, attendu);
                QCOMPARE(LireProfil("TARVEL", "LigneDroite", f.dossier.Chemin("Tarvel.ini")),
                         std::string(attendu ? "1" : "0"));
            }
        }
    }

    void runWithoutRobotIsRefused() {
        DossierTemporaire d;
        // A window with no robot loaded; FichierProgramme is set so that only the robot check can
        // refuse the run.
        FenetrePrincipale f(d.Racine().string());
        f.Charger();
        f.etat().FichierProgramme = "essai.v+";
        f.menus().programme.mnuExecute->trigger();
        QCOMPARE(f.findChild<MessageLog*>("MessageLOG")->journal().Lignes(),
                 std::vector<std::string>{"Vous devez charger un Robot"});
    }

    // Moves sent to the controls themselves: with tests side by side on one
    // screen, the real pointer may be over another test's window.
    void imagesLightUpUnderThePointer() {
        FenetreEssai f(1);
        auto survoler = [](QWidget* w, QPoint p) {
            // The event carries both the local and the global position, and it goes straight to
            // the widget.
            QMouseEvent survol(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &survol);
        };
        survoler(Image(f, "ImageARRU_0"), {10, 10});
        QVERIFY(Image(f, "ImageARRU_1")->isVisible());
        QVERIFY(!Image(f, "ImageReturn_1")->isVisible());
        survoler(Image(f, "ImageReturn_0"), {10, 10});
        QVERIFY(Image(f, "ImageReturn_1")->isVisible());
        survoler(Image(f, "ImageReturn_1"), {12, 10});
        QVERIFY(Image(f, "ImageReturn_1")->isVisible());
        // Moving over Picture1, away from both images, turns both lit twins off.
        survoler(f.Trouver<QWidget>("Picture1"), {300, 10});
        QVERIFY(!Image(f, "ImageReturn_1")->isVisible());
        QVERIFY(!Image(f, "ImageARRU_1")->isVisible());
    }

    // The same programs, the same final axes in the window and in tarvel-batch
    // (both with the fewest steps: the final values do not depend on them).
    void sampleProgramsRunToTheEndAsInTheBatchRunner_data() {
        QTest::addColumn<int>("robot");
        QTest::addColumn<QString>("nom");
        QTest::newRow("Bras6") << 1 << "Bras6";
        QTest::newRow("Scara4") << 2 << "Scara4";
        QTest::newRow("Palettiseur") << 3 << "Palettiseur";
        QTest::newRow("BrasRail7") << 4 << "BrasRail7";
    }

    void sampleProgramsRunToTheEndAsInTheBatchRunner() {
        QFETCH(int, robot);
        QFETCH(QString, nom);
        FenetreEssai f(robot);
        Rapide(f);
        Garde(f);
        const std::string programme = f.dossier.Chemin("Programmes/" + nom.toStdString() + "_demo.v+");
        std::string erreur;
        EcrireTexteEditeur(Editeur(f), *LireProgramme(programme, erreur));
        f.fenetre->etat().FichierProgramme = programme;
        QTimer continuer;
        int pauses = 0;
        // Clicks continue at each pause not already resumed; the Reprise check keeps one pause
        // from being clicked and counted twice.
        connect(&continuer, &QTimer::timeout, [&] {
            if (!EnPause(f) || f.fenetre->etat().Reprise) return;
            ++pauses;
            QTest::mouseClick(Image(f, "ImageReturn_1"), Qt::LeftButton);
        });
        continuer.start(20);
        Menus(f).mnuExecute->trigger();
        // The run ended on the END line, which stays selected.
        QCOMPARE(Editeur(f).textCursor().selectedText(), QString("END"));
        QVERIFY(pauses >= 1);
        // tarvel-batch runs the same robot and program at speed 1 and must exit with 0.
        const auto batch = LancerBatch("--vitesse 1 " + Exemple(nom.toStdString() + ".dat", programme));
        QCOMPARE(batch.code, 0);
        const std::vector<double> attendu = AxesBatch(batch.sortie), obtenu = AxesFenetre(f);
        QCOMPARE(obtenu.size(), attendu.size());
        // Each final axis must match the batch runner's within 1e-9.
        for (std::size_t k = 0; k < obtenu.size(); ++k) QVERIFY(std::fabs(obtenu[k] - attendu[k]) < 1e-9);
    }
};

}  // namespace tarvel

// Builds the application object and runs every private slot as a test.
QTEST_MAIN(tarvel::ExecutionFenetreTest)
#include "ExecutionFenetreTest.moc"
