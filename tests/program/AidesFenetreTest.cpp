// The editor's aids in the real window: the pose taught into the program,
// the program checked without moving, and run line by line or from the caret.
#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QtTest>
#include <algorithm>
#include <regex>

#include "FenetreProgramme.h"
#include "IhmEnregistreur.h"
#include "Pixels.h"
#include "session/program/Apprentissage.h"
#include "session/program/Execution.h"
#include "session/program/FichierProgramme.h"
#include "ui/program/SourceEditeur.h"
#include "ui/view/VueGL.h"

namespace tarvel {

using namespace essai;

namespace {

// Values compared with what Couleurs reports for each editor line; -1 there means a line left
// unpainted.
constexpr int kBleu = 16711680, kOrange = 33023, kPause = 1671168;

// SliderIncrement at 1, as set before each run here that must play to its end.
void Rapide(const FenetreEssai& f) {
    f.Trouver<QSlider>("SliderIncrement")->setValue(1);
}

// A PAUSE the code under test should not wait at ends within 60 s.
void Garde(FenetreEssai& f) {
    // The timer is parented to the window, so it is dropped with the window and the captured
    // reference is used only while f lives.
    QTimer::singleShot(60000, f.fenetre.get(), [&f] { f.fenetre->etat().Arret = true; });
}

// Writes pose[k-1] into element k for k from 1 to NB_axe, so pose needs at least NB_axe values;
// the values go straight into the elements.
void Poser(FenetreEssai& f, const std::vector<double>& pose) {
    Robot& r = f.fenetre->etat().robot;
    for (int k = 1; k <= r.NB_axe; ++k) r.Elt(k).Valeur = pose[static_cast<std::size_t>(k - 1)];
}

// The column counts from the block's start, e.g. (0, 8) is the end of "MOVEJ(0)".
void Curseur(FenetreEssai& f, int bloc, int colonne) {
    QTextCursor c(Editeur(f).document()->findBlockByNumber(bloc));
    c.setPosition(c.position() + colonne);
    Editeur(f).setTextCursor(c);
}

// One string per editor block, empty lines included, so a test can compare the whole text line by
// line.
std::vector<std::string> Blocs(const FenetreEssai& f) {
    std::vector<std::string> blocs;
    for (QTextBlock b = Editeur(f).document()->begin(); b.isValid(); b = b.next()) {
        blocs.push_back(b.text().toStdString());
    }
    return blocs;
}

// The path's yellow line and magenta line-end crosses.
bool Trace(QRgb p) {
    // Bands rather than exact colours; a pixel in either band counts as part of the drawn path.
    const bool jaune = qRed(p) > 240 && qGreen(p) > 190 && qGreen(p) < 235 && qBlue(p) < 40;
    const bool magenta = qRed(p) > 240 && qGreen(p) < 20 && qBlue(p) > 240;
    return jaune || magenta;
}

// The poses a whole run gives after each instruction line.
class Releve : public SourceProgramme {
public:
    // Serves the program text to ExecuterProgramme from a copy split once by DecouperLignes.
    explicit Releve(const std::string& texte) : lignes_(DecouperLignes(texte)) {}
    std::optional<std::string> Ligne(int numero) override {
        // Any number past the last line gives nullopt.
        if (numero >= static_cast<int>(lignes_.size())) return std::nullopt;
        return lignes_[static_cast<std::size_t>(numero)];
    }
    // Line colours are ignored; only executed lines are recorded.
    void Peindre(int, int32_t) override {}
    // numeros[i] and poses[i] come from the same call, so poses[i] is the pose after line
    // numeros[i].
    void LigneExecutee(const CompteRenduLigne& compte, const Etat& etat) override {
        numeros.push_back(compte.numero);
        std::vector<double> v;
        for (int k = 1; k <= etat.robot.NB_axe; ++k) v.push_back(etat.robot.Elt(k).Valeur);
        poses.push_back(v);
    }
    std::vector<int> numeros;
    std::vector<std::vector<double>> poses;

private:
    std::vector<std::string> lignes_;
};

}  // namespace

class AidesFenetreTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The path shows only while "Trajectoire" is ticked; unticked, or ticked
    // with no path, the view is the same as without the option.
    void pathShowsOnlyWhenTicked() {
        FenetreEssai f(1);
        Rapide(f);
        auto* trajectoire = f.Trouver<QCheckBox>("ChkTrajectoire");
        QVERIFY(!trajectoire->isChecked());
        Programmer(f, "MOVEJ(30,10,-20,0,0,0)\r\nMOVEJ(-30,-10,20,0,30,0)\r\nMOVEJ(0,5,0,0,0,0)");
        Menus(f).mnuExecute->trigger();
        // The view is captured only once the run has reached its last pose.
        QTRY_COMPARE_WITH_TIMEOUT(AxesFenetre(f), (std::vector<double>{0, 5, 0, 0, 0, 0}), 5000);
        const QImage sans = ImageVue(f);
        QCOMPARE(Compter(sans, Trace), 0);
        trajectoire->click();
        // Over 200 matching pixels counts as a drawn path.
        QTRY_VERIFY_WITH_TIMEOUT(Compter(ImageVue(f), Trace) > 200, 5000);
        // With the box ticked but the path emptied, the view must equal the unticked capture; the
        // path is then restored before unticking.
        const Trajectoire chemin = f.fenetre->etat().trajectoire;
        f.fenetre->etat().trajectoire = Trajectoire{};
        // QTRY waits because the view repaints after the change, not during it.
        QTRY_COMPARE_WITH_TIMEOUT(ImageVue(f), sans, 5000);
        f.fenetre->etat().trajectoire = chemin;
        trajectoire->click();
        QTRY_COMPARE_WITH_TIMEOUT(ImageVue(f), sans, 5000);
    }

    // With the collision control on, a check, a run and a stepping of the same
    // program from the same pose each end their log with the same closest
    // approach, followed by the cycle time; with it off, none do.
    void closestApproachEndsTheLogOfACheckAndARun() {
        FenetreEssai f(1);
        Rapide(f);
        Programmer(f, "MOVEJ(0,60,30)\r\nMOVEJ(0,0,0)");
        const auto approches = [&f] {
            // rfind at position 0 is a prefix test on each history line.
            return std::count_if(f.historique.begin(), f.historique.end(),
                                 [](const std::string& l) { return l.rfind("Distance minimale", 0) == 0; });
        };
        Menus(f).mnuVerifier->trigger();
        Menus(f).mnuExecute->trigger();
        // The collision control is off at start, so neither the check nor the run wrote an
        // approach line.
        QCOMPARE(approches(), 0);

        f.fenetre->menus().mnuCollisions->trigger();
        Menus(f).mnuVerifier->trigger();
        const std::string verifiee = LigneAvantCycle(f);
        const std::regex texte("Distance minimale : [0-9]+\\.[0-9]{2} mm entre .+ et .+, ligne [12]");
        QVERIFY2(std::regex_match(verifiee, texte), verifiee.c_str());
        Menus(f).mnuExecute->trigger();
        // The run gives the very line the check gave.
        QCOMPARE(LigneAvantCycle(f), verifiee);
        QCOMPARE(AxesFenetre(f), (std::vector<double>{0, 0, 0, 0, 0, 0}));
        // After three triggers the stepping is over and Libre, and its log ends as the check's
        // did.
        for (int pas = 0; pas < 3; ++pas) Menus(f).mnuPasAPas->trigger();
        QCOMPARE(f.fenetre->etat().activite, Activite::Libre);
        QCOMPARE(LigneAvantCycle(f), verifiee);
    }

    // A check draws the path it would follow, the robot left where it is.
    void checkShowsItsPath() {
        FenetreEssai f(1);
        f.Trouver<QCheckBox>("ChkTrajectoire")->click();
        const std::vector<double> axes = AxesFenetre(f);
        QCOMPARE(Compter(ImageVue(f), Trace), 0);
        // The third line is out of limits, as the failing-check cases show, yet the lines before
        // it still draw more than 200 path pixels.
        Programmer(f, "MOVEJ(30,10,-20,0,0,0)\r\nMOVEJ(-30,-10,20,0,30,0)\r\nMOVEJ(10,200)");
        Menus(f).mnuVerifier->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(Compter(ImageVue(f), Trace) > 200, 5000);
        // The check leaves the robot's axes as they were.
        QCOMPARE(AxesFenetre(f), axes);
    }

    void taughtLineGoesOnALineOfItsOwn_data() {
        QTest::addColumn<int>("bloc");
        QTest::addColumn<int>("colonne");
        // Each row gives the caret's block and column and the expected blocks.
        QTest::addColumn<QStringList>("attendu");  // "*": the taught line
        // Inside or at the end of "MOVEJ(0)", the taught line goes after it and pushes the empty
        // line down; on the empty line it takes that line's place; at the start of "END" it goes
        // before it.
        QTest::newRow("end of a line") << 0 << 8 << QStringList{"MOVEJ(0)", "*", "", "END"};
        QTest::newRow("inside a line") << 0 << 3 << QStringList{"MOVEJ(0)", "*", "", "END"};
        QTest::newRow("empty line") << 1 << 0 << QStringList{"MOVEJ(0)", "*", "END"};
        QTest::newRow("start of a line") << 2 << 0 << QStringList{"MOVEJ(0)", "", "*", "END"};
    }

    void taughtLineGoesOnALineOfItsOwn() {
        QFETCH(int, bloc);
        QFETCH(int, colonne);
        QFETCH(QStringList, attendu);
        FenetreEssai f(1);
        Programmer(f, "MOVEJ(0)\r\n\r\nEND");
        Poser(f, {20, -10, 30, 15, 40, -25});
        Curseur(f, bloc, colonne);
        Menus(f).mnuInsererMOVEJ->trigger();
        // The expected text is built from the same pose the menu command taught.
        const std::string appris = LigneMOVEJ(f.fenetre->etat().robot);
        std::vector<std::string> voulu;
        for (const QString& l : attendu) voulu.push_back(l == "*" ? appris : l.toStdString());
        QCOMPARE(Blocs(f), voulu);
        const int numero = static_cast<int>(attendu.indexOf("*"));
        // numero is the taught line's block, and that line is painted blue.
        QCOMPARE(Couleurs(f)[static_cast<std::size_t>(numero)], kBleu);
        // The caret past the new line, nothing selected.
        const QTextCursor c = Editeur(f).textCursor();
        QVERIFY(!c.hasSelection());
        QCOMPARE(c.blockNumber(), numero);
        QVERIFY(c.atBlockEnd());
    }

    // The keys answer while the user types in the editor.
    void keysWorkFromTheEditor() {
        FenetreEssai f(1);
        Programmer(f, "MOVEJ(10,200)");
        f.fenetre->activateWindow();
        // Key events reach the editor only once the window is active and the editor has focus.
        QVERIFY(QTest::qWaitForWindowActive(f.fenetre.get()));
        Editeur(f).setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(Editeur(f).hasFocus(), 5000);
        Curseur(f, 0, 0);
        QTest::keyClick(&Editeur(f), Qt::Key_J, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(Editeur(f).document()->blockCount(), 2, 5000);
        QCOMPARE(Blocs(f)[0], std::string("MOVEJ(0,0,0,0,0,0)"));
        QTest::keyClick(&Editeur(f), Qt::Key_F7);
        QTRY_COMPARE_WITH_TIMEOUT(LigneAvantCycle(f),
                                  std::string("Vérification : ligne 2 en échec : Axe 2 hors Limites  !!!!!"), 5000);
    }

    // Both lines taught at a pose bring the robot back there from elsewhere.
    void taughtProgramRunsBackToThePose() {
        FenetreEssai f(1);
        Rapide(f);
        Programmer(f, "END");
        const std::vector<double> pose{20, -10, 30, 15, 40, -25};
        Poser(f, pose);
        Curseur(f, 0, 0);
        // MOVEA then MOVEJ: the caret ends past each taught line, so the MOVEJ follows the MOVEA
        // and its comment.
        Menus(f).mnuInsererMOVEA->trigger();
        Menus(f).mnuInsererMOVEJ->trigger();
        // Recomputes the taught MOVEA for the same pose to build the expected text; a comment line
        // is expected only when it is non-empty.
        const auto appris = ApprendreMOVEA(f.fenetre->etat().robot, {});
        QVERIFY(appris && appris->configuration);
        std::vector<std::string> voulu{appris->ligne};
        if (!appris->commentaire.empty()) voulu.push_back(appris->commentaire);
        voulu.push_back(LigneMOVEJ(f.fenetre->etat().robot));
        voulu.push_back("END");
        QCOMPARE(Blocs(f), voulu);
        QCOMPARE(Couleurs(f)[0], kOrange);
        // The position boxes are set to the configuration the MOVEA was taught with before it is
        // run.
        f.Trouver<QCheckBox>("PositionHaute")->setChecked(appris->configuration->positionHaute);
        f.Trouver<QCheckBox>("PositionGauche")->setChecked(appris->configuration->positionGauche);
        for (int essai = 0; essai < 2; ++essai) {
            Poser(f, {0, 0, 0, 0, 0, 0});
            // From the MOVEA alone, then from the MOVEJ alone.
            Curseur(f, essai == 0 ? 0 : static_cast<int>(voulu.size()) - 2, 0);
            Menus(f).mnuExecuterCurseur->trigger();
            const auto axes = AxesFenetre(f);
            for (std::size_t k = 0; k < pose.size(); ++k) QVERIFY(std::fabs(axes[k] - pose[k]) <= 1e-9);
        }
    }

    void checkShowsTheFailingLineWithoutMoving_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("ligne");
        QTest::addColumn<QString>("raison");
        // ligne is a zero-based block; the log counts from 1, so block 2 is reported as "ligne 3".
        // The second row shows the check passing the PAUSE on its way.
        QTest::newRow("outside the limits")
            << "MOVEJ(10)\r\n' note\r\nMOVEJ(10,200)\r\nMOVEJ(30)" << 2 << "Axe 2 hors Limites  !!!!!";
        QTest::newRow("out of reach") << "MOVEJ(10)\r\nPAUSE\r\nMOVEA(5000,0,0,0,0,0)\r\nMOVEJ(30)" << 2
                                      << "Attention point inaccessible";
    }

    void checkShowsTheFailingLineWithoutMoving() {
        QFETCH(QString, texte);
        QFETCH(int, ligne);
        QFETCH(QString, raison);
        FenetreEssai f(1);
        Garde(f);
        Programmer(f, texte.toStdString());
        Menus(f).mnuVerifier->trigger();
        QCOMPARE(LigneAvantCycle(f),
                 "Vérification : ligne " + std::to_string(ligne + 1) + " en échec : " + raison.toStdString());
        // The light label appears after the log line is written, so it is waited for.
        QTRY_VERIFY_WITH_TIMEOUT(f.Trouver<QLabel>("PictureVoyant_2")->isVisible(), 5000);
        const auto couleurs = Couleurs(f);
        // The failing line is painted, the line after it is not, and the failing block holds the
        // caret with a selection and the one highlight.
        QVERIFY(couleurs[static_cast<std::size_t>(ligne)] != -1);
        QCOMPARE(couleurs.back(), -1);
        QCOMPARE(Editeur(f).textCursor().blockNumber(), ligne);
        QVERIFY(Editeur(f).textCursor().hasSelection());
        const auto marques = Editeur(f).extraSelections();
        QCOMPARE(marques.size(), 1);
        QCOMPARE(marques[0].cursor.blockNumber(), ligne);
        // The failing check leaves the robot at the zero pose.
        QCOMPARE(AxesFenetre(f), (std::vector<double>{0, 0, 0, 0, 0, 0}));
        // A paint leaves the text as it is, and the highlight; an edit clears it.
        PeindreLigne(Editeur(f), 0, kOrange);
        // Painting a line and moving the caret keep the highlight; typing a space clears it, and
        // after the backspace a new check puts it back.
        QCOMPARE(Editeur(f).extraSelections().size(), 1);
        QTest::keyClick(&Editeur(f), Qt::Key_End);
        QCOMPARE(Editeur(f).extraSelections().size(), 1);
        QTest::keyClicks(&Editeur(f), " ");
        QVERIFY(Editeur(f).extraSelections().isEmpty());
        QTest::keyClick(&Editeur(f), Qt::Key_Backspace);
        Menus(f).mnuVerifier->trigger();
        QCOMPARE(Editeur(f).extraSelections().size(), 1);
        // A run clears the highlight.
        Rapide(f);
        Menus(f).mnuExecute->trigger();
        // Running clears the highlight even though the program still fails the check.
        QVERIFY(Editeur(f).extraSelections().isEmpty());
    }

    void checkPassesPausesAtOnce() {
        FenetreEssai f(1);
        // If the check waited at the PAUSE, Garde would set Arret after 60 s; Arret still false
        // shows it went straight on.
        Garde(f);
        Programmer(f, "MOVEJ(10)\r\nPAUSE\r\nMOVEJ(20)");
        Menus(f).mnuVerifier->trigger();
        QCOMPARE(LigneAvantCycle(f), std::string("Vérification : aucune ligne en échec"));
        // The PAUSE line gets its own colour; both moves are blue.
        QCOMPARE(Couleurs(f), (std::vector<int>{kBleu, kPause, kBleu}));
        QVERIFY(!f.fenetre->etat().Arret);
        QVERIFY(Editeur(f).extraSelections().isEmpty());
        QCOMPARE(AxesFenetre(f), (std::vector<double>{0, 0, 0, 0, 0, 0}));
    }

    // Each step runs one instruction line and leaves the robot where a whole
    // run is after that line; the stop image starts the stepping over.
    void stepsFollowAWholeRun() {
        FenetreEssai f(1);
        Rapide(f);
        const std::string texte =
            "MOVEJ(10,20)\r\n' note\r\nMOVEV(600,0,500,1,0,0)\r\n\r\nMOVEV(600,0,400)\r\nMOVESA(600,100,400)\r\n"
            "MOVEJ(5,0,0,0,0,0)\r\nEND\r\nMOVEJ(90)";
        Programmer(f, texte);
        Releve releve(texte);
        {
            // The reference run works on a copy of the window's state with a recording UI, so the
            // window and robot stay untouched.
            Etat copie = f.fenetre->etat();
            IhmEnregistreur ihm;
            ExecuterProgramme(copie, ihm, releve);
        }
        QCOMPARE(releve.numeros, (std::vector<int>{0, 2, 4, 5, 6, 7}));
        for (std::size_t pas = 0; pas < releve.numeros.size(); ++pas) {
            Menus(f).mnuPasAPas->trigger();
            QCOMPARE(Editeur(f).textCursor().blockNumber(), releve.numeros[pas]);
            QCOMPARE(AxesFenetre(f), releve.poses[pas]);
            // At the third step the stop image is clicked; the next step starts again from block 0
            // with the first line's pose.
            if (pas == 2) {
                QTest::mouseClick(f.Trouver<QLabel>("ImageARRU_0"), Qt::LeftButton);
                Menus(f).mnuPasAPas->trigger();
                QCOMPARE(Editeur(f).textCursor().blockNumber(), 0);
                QCOMPARE(AxesFenetre(f), releve.poses[0]);
                break;
            }
        }
        // After END the stepping starts from the top again.
        for (std::size_t pas = 1; pas < releve.numeros.size(); ++pas) Menus(f).mnuPasAPas->trigger();
        Menus(f).mnuPasAPas->trigger();
        QCOMPARE(Editeur(f).textCursor().blockNumber(), 0);
    }

    void runFromTheCaretsLine() {
        FenetreEssai f(1);
        Rapide(f);
        Programmer(f, "MOVEJ(1,2,3,4,5,6)\r\nMOVEJ(5000)\r\n' note\r\nMOVEJ(10,20)");
        Curseur(f, 2, 3);
        Menus(f).mnuExecuterCurseur->trigger();
        QCOMPARE(Couleurs(f), (std::vector<int>{-1, -1, -1, kBleu}));
        QCOMPARE(AxesFenetre(f), (std::vector<double>{10, 20, 0, 0, 0, 0}));
        QVERIFY(Editeur(f).textCursor().atEnd());
    }
};

}  // namespace tarvel

QTEST_MAIN(tarvel::AidesFenetreTest)
#include "AidesFenetreTest.moc"
