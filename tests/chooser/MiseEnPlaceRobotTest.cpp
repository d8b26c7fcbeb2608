// Setting a robot up, at start-up and when the chooser closes: a refused or
// missing robot leaves the current one whole and says why in full; every
// set-up fills the jog boxes and the undo pair with the pose and builds the
// robot's own floor grid; the chooser follows the arrow keys.
#include <GL/gl.h>

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <map>

#include "DossierTemporaire.h"
#include "FenetreEssai.h"
#include "base/Ini.h"
#include "gl/InitOpenGL.h"
#include "robot/LireFichierRobot.h"
#include "ui/app/FenetrePrincipale.h"
#include "ui/app/MessageLog.h"
#include "ui/chooser/PreVisu.h"
#include "ui/chooser/VuePrevisu.h"
#include "ui/view/VueGL.h"

namespace tarvel {

namespace {

// Where the set-up happens: in Essai's start-up reading Robot_Act, or when the chooser closes
// after a click.
enum Lieu { AuDemarrage, ParLeChoix };
// What becomes of Bras6.dat before the set-up: left as is, rewritten with nine axes, or deleted.
enum Cas { Accepte, Refuse, Absent };

// The sample data in a folder of its own, Robot_Act naming `robotAct`;
// `preparer` changes the files before the start-up.
class Essai : public FenetreEssai {
public:
    using FenetreEssai::FenetreEssai;

    Etat& etat() { return fenetre->etat(); }
    PreVisu* Choix() { return Trouver<PreVisu>("PreVisu"); }
    void OuvrirChoix() { fenetre->menus().mnuChargerRobot->trigger(); }
    // Clicks the centre of the row's rectangle, so the row must be visible in the list.
    void CliquerLigne(int ligne) {
        QListWidget* liste = Choix()->List1;
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier,
                          liste->visualItemRect(liste->item(ligne)).center());
    }
    // Reads Robot_Act back from the file on disk, so checks see what was written rather than the
    // number held in memory.
    std::string RobotAct() const { return LireProfil("TARVEL", "Robot_Act", dossier.Chemin("Tarvel.ini")); }
    std::string Robot(const char* nom) const { return dossier.Chemin(std::string("Robot_def/") + nom); }
};

// Every robot file of the folder and its bytes.
std::map<std::string, std::string> FichiersRobots(const DossierTemporaire& d) {
    // Keyed by full path, the same form e.Robot and etat.FichierRobot use, so later lookups by
    // those paths match.
    std::map<std::string, std::string> fichiers;
    for (const auto& f : std::filesystem::directory_iterator(d.Racine() / "Robot_def")) {
        // Only .dat entries are kept; anything else in Robot_def is ignored.
        if (f.path().extension() == ".dat")
            fichiers[f.path().string()] = d.Lire("Robot_def/" + f.path().filename().string());
    }
    return fichiers;
}

// Bras6.dat asking for nine axes: a definition the checks refuse.
void RefuserBras6(DossierTemporaire& d) {
    std::string texte = d.Lire("Robot_def/Bras6.dat");
    texte.replace(texte.find("NB_axe=6"), 8, "NB_axe=9");
    d.Ecrire("Robot_def/Bras6.dat", texte);
}

void Modifier(DossierTemporaire& d, Cas cas) {
    // Accepte changes nothing. Refuse keeps the file but breaks its axis count. Absent removes the
    // file.
    if (cas == Refuse) RefuserBras6(d);
    if (cas == Absent) std::filesystem::remove(d.Racine() / "Robot_def/Bras6.dat");
}

// The refusal line the log must hold whole.
std::string LigneRefus(const DossierTemporaire& d, Cas cas) {
    // Called after Modifier. For the refused case the reason comes from reading and checking the
    // altered file itself; a missing file has a fixed reason.
    const std::string raison = cas == Absent
                                   ? "fichier introuvable"
                                   : VerifierRobot(LireDefinitionRobot(d.Chemin("Robot_def/Bras6.dat"), Robot{}).robot);
    return "Robot refusé (Bras6.dat) : " + raison;
}

// Dark pixels of the log between two heights: the text printed there.
int Encre(const QImage& image, int haut, int bas) {
    // Counts pixels with a grey level under 128, across the full width, from row haut inclusive to
    // bas exclusive, clipped to the image height.
    int n = 0;
    for (int y = haut; y < bas && y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) n += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return n;
}

// What list 99 draws, seen from above in a known frame: the lines that cross
// a row and a column of pixels, and how far they reach, in model units.
struct LignesGrille {
    // Counts are lines crossed by one sampled row and one sampled column. The extents are the
    // first and last lit pixel, converted to model units.
    int verticales = 0, horizontales = 0;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};

// The grid a robot file asks for.
LignesGrille GrilleAttendue(const Grille& g) {
    LignesGrille l;
    // One line every 10 grid indices from -GrilleX to GrilleX inclusive. For example, GrilleX 50
    // gives -50, -40, …, 50: 11 vertical lines.
    for (int i = -g.GrilleX; i <= g.GrilleX; i += 10) ++l.verticales;
    for (int i = -g.GrilleY; i <= g.GrilleY; i += 10) ++l.horizontales;
    // The outermost lines lie at ±GrilleX × PasGrille and ±GrilleY × PasGrille.
    l.xMax = g.GrilleX * g.PasGrille;
    l.yMax = g.GrilleY * g.PasGrille;
    l.xMin = -l.xMax;
    l.yMin = -l.yMax;
    return l;
}

// List 99 alone, drawn in the view's own context on black, in a square of
// `cote` pixels showing -r to r; the row and the column read lie half a grid
// step inside the expected grid's lower and left edges, between two lines.
LignesGrille LireGrille(VueGL& vue, const Grille& g) {
    // 20% beyond the farthest grid edge, so the edge lines land inside the square rather than on
    // its border.
    const double r = 1.2 * std::max(g.GrilleX, g.GrilleY) * g.PasGrille;
    vue.makeCurrent();
    // A square viewport keeps x and y at the same scale, so one conversion serves both.
    const int cote = std::min(vue.width(), vue.height());
    // All attributes and both matrices are saved and restored afterwards, so the view's own
    // lighting, depth test, clear colour and projection come back after the read.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glViewport(0, 0, cote, cote);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // An orthographic box from -r to r on every axis maps model x and y linearly onto pixels,
    // whatever the grid's height.
    glOrtho(-r, r, -r, r, -r, r);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glCallList(kListeGrille);
    // glFinish makes sure the drawing is done before the pixels are read.
    glFinish();
    std::vector<unsigned char> image(static_cast<std::size_t>(cote) * static_cast<std::size_t>(cote) * 4);
    // glReadPixels returns rows bottom-up, matching pixel(), which sends -r to index 0, so y grows
    // upward in both.
    glReadPixels(0, 0, cote, cote, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
    vue.doneCurrent();
    // A pixel belongs to a line when all three channels exceed 200; the background is black.
    auto blanc = [&](int x, int y) {
        const unsigned char* p =
            &image[(static_cast<std::size_t>(y) * static_cast<std::size_t>(cote) + static_cast<std::size_t>(x)) * 4];
        return p[0] > 200 && p[1] > 200 && p[2] > 200;
    };
    // Model value to pixel index: -r maps to 0 and r to cote. For example, r = 1200 and cote = 600
    // put v = 0 at pixel 300.
    auto pixel = [&](double v) { return static_cast<int>((v + r) / (2 * r) * cote); };
    // Pixel index back to the model coordinate of the pixel's centre, which is why the edges are
    // allowed a tolerance of a pixel or two.
    auto modele = [&](int p) { return (p + 0.5) / cote * 2 * r - r; };
    // The row lies at model y = PasGrille × (-GrilleY + 5), half of the 10-index spacing inside
    // the lower edge. It passes between two horizontal lines and so crosses only vertical ones;
    // the column does the same for x.
    const int ligne = pixel(g.PasGrille * (-g.GrilleY + 5)), colonne = pixel(g.PasGrille * (-g.GrilleX + 5));
    LignesGrille l;
    int premier = -1, dernier = -1;
    for (int x = 0; x < cote; ++x) {
        if (!blanc(x, ligne)) continue;
        // A run of lit pixels counts once, so a line drawn several pixels wide is still one line.
        if (x == 0 || !blanc(x - 1, ligne)) ++l.verticales;
        if (premier < 0) premier = x;
        dernier = x;
    }
    l.xMin = modele(premier);
    l.xMax = modele(dernier);
    premier = dernier = -1;
    for (int y = 0; y < cote; ++y) {
        if (!blanc(colonne, y)) continue;
        if (y == 0 || !blanc(colonne, y - 1)) ++l.horizontales;
        if (premier < 0) premier = y;
        dernier = y;
    }
    l.yMin = modele(premier);
    l.yMax = modele(dernier);
    return l;
}

}  // namespace

class MiseEnPlaceRobotTest : public QObject {
    Q_OBJECT

    static void Saisir(Essai& e, int axe, const QString& texte) {
        QLineEdit* boite = e.Trouver<QLineEdit>(QString("AxeRobot_%1").arg(axe));
        // Focus and select-all make keyClicks replace the whole text. Focus then moves to the
        // Programme editor, leaving the box; callers wait for the axis value to change.
        boite->setFocus(Qt::MouseFocusReason);
        boite->selectAll();
        QTest::keyClicks(boite, texte);
        e.Trouver<QWidget>("Programme")->setFocus(Qt::MouseFocusReason);
    }
    static void Activer(Essai& e) {
        e.fenetre->activateWindow();
        // Keystrokes need the main window active, so this waits for it before any typing.
        QVERIFY(QTest::qWaitForWindowActive(e.fenetre.get()));
    }
    static std::vector<double> Pose(Essai& e) {
        std::vector<double> pose;
        // Axes are Elements 1 to NB_axe, and element 0 is left out. Index k-1 of the pose holds
        // axis k.
        for (int k = 1; k <= e.etat().robot.NB_axe; ++k) pose.push_back(e.etat().robot.Elements[k].Valeur);
        return pose;
    }

private Q_SLOTS:
    void refusedOrMissingRobotChangesNothing_data() {
        QTest::addColumn<int>("lieu");
        QTest::addColumn<int>("cas");
        QTest::newRow("start-up, accepted") << int(AuDemarrage) << int(Accepte);
        QTest::newRow("start-up, refused") << int(AuDemarrage) << int(Refuse);
        QTest::newRow("start-up, missing") << int(AuDemarrage) << int(Absent);
        QTest::newRow("chooser, accepted") << int(ParLeChoix) << int(Accepte);
        QTest::newRow("chooser, refused") << int(ParLeChoix) << int(Refuse);
        QTest::newRow("chooser, missing") << int(ParLeChoix) << int(Absent);
    }
    // At start-up Robot_Act names the six-axis arm; through the chooser the
    // Scara is current and the arm is clicked, then the chooser closed.
    void refusedOrMissingRobotChangesNothing() {
        QFETCH(int, lieu);
        QFETCH(int, cas);
        const Cas c = static_cast<Cas>(cas);
        // At start-up Robot_Act 1 names the arm, and the preparer alters it before loading.
        // Through the chooser, Robot_Act 2 starts the Scara, and the arm's file is altered only
        // afterwards, so only the later click meets it.
        const bool demarrage = lieu == AuDemarrage;
        Essai e(demarrage ? 1 : 2, [&](DossierTemporaire& d) {
            if (demarrage) Modifier(d, c);
        });
        Vue vueAvant{};
        if (!demarrage) {
            Modifier(e.dossier, c);
            // Saved before the click. The preview shares the view, so after a refused pick and a
            // close, the view must be back to this.
            vueAvant = e.etat().vue;
            e.OuvrirChoix();
            e.CliquerLigne(0);
            // Closing after the click is what sets the clicked robot up.
            e.Choix()->close();
        }
        const std::string bras6 = e.Robot("Bras6.dat"), scara = e.Robot("Scara4.dat");
        Etat& etat = e.etat();
        if (c == Accepte) {
            QCOMPARE(etat.FichierRobot, bras6);
            QCOMPARE(e.RobotAct(), std::string("1"));
            QCOMPARE(QString::fromStdString(etat.robot.Nom), QString("Bras six axes"));
            QVERIFY(!e.Choix()->isVisible());
        } else {
            // A failure at start-up leaves no robot: no file, RobotCharge false, zero axes,
            // Robot_Act still 1. Through the chooser the Scara stays with its four axes and
            // Robot_Act 2.
            QCOMPARE(etat.FichierRobot, demarrage ? std::string() : scara);
            QCOMPARE(e.RobotAct(), std::string(demarrage ? "1" : "2"));
            QCOMPARE(etat.RobotCharge, !demarrage);
            QCOMPARE(etat.robot.NB_axe, static_cast<int16_t>(demarrage ? 0 : 4));
            QVERIFY2(e.Choix()->isVisible() == demarrage, "the chooser opens at start-up, and only then");
            if (!demarrage) {
                QCOMPARE(etat.vue.Zoom, vueAvant.Zoom);
                QCOMPARE(etat.vue.xm, vueAvant.xm);
            }
            // The whole line, kept in the log and shown whole on its rows.
            const std::string ligne = LigneRefus(e.dossier, c);
            auto* log = e.Trouver<MessageLog>("MessageLOG");
            const auto& lignes = log->journal().Lignes();
            QVERIFY2(std::find(lignes.begin(), lignes.end(), ligne) != lignes.end(), ligne.c_str());
            QVERIFY(e.Trouver<QWidget>("PictureVoyant_2")->isVisible());
            // The refusal line must be wider than the log, so the ink check below really tests a
            // line that continues onto a second row.
            QVERIFY2(log->fontMetrics().horizontalAdvance(QString::fromStdString(ligne)) > log->width(),
                     "the line is wider than the log");
            // Loading clears the log, so the refusal is its first line.
            QCOMPARE(QString::fromStdString(lignes.front()), QString::fromStdString(ligne));
            const int h = log->fontMetrics().lineSpacing();
            // Ink between one and two line spacings from the top means the long line went on onto
            // a second row of the log.
            QTRY_VERIFY_WITH_TIMEOUT(Encre(log->grab().toImage(), h, 2 * h) > 0, 5000);
        }
        // Both view updates write into the current robot's file or nowhere.
        const auto avant = FichiersRobots(e.dossier);
        // Both view-update actions run. Afterwards only the loaded robot's own file may differ,
        // and with no robot loaded none may.
        e.fenetre->menus().mnuUpdateInfoVue->trigger();
        e.fenetre->menus().mnuUpdateInfoVueAuxiliaire->trigger();
        for (const auto& [fichier, octets] : FichiersRobots(e.dossier)) {
            if (etat.RobotCharge && fichier == etat.FichierRobot) continue;
            QVERIFY2(avant.at(fichier) == octets, fichier.c_str());
        }
        // After a failed start-up, the arm's file is either still absent or byte-identical to
        // before.
        if (c != Accepte && demarrage) {
            QVERIFY2(!std::filesystem::exists(e.dossier.Racine() / "Robot_def" / "Bras6.dat") ||
                         e.dossier.Lire("Robot_def/Bras6.dat") == avant.at(bras6),
                     "nothing written into the refused file");
        }
    }

    // The refused arm is clicked while the Scara is current, so Robot_Act stays 2. A second
    // start-up from that Tarvel.ini loads the Scara and keeps the chooser shut.
    void nextStartUpOpensTheRobotThatWasShown() {
        Essai e(2);
        RefuserBras6(e.dossier);
        e.OuvrirChoix();
        e.CliquerLigne(0);
        e.Choix()->close();
        // The preparer overwrites the new folder's Tarvel.ini with the first window's, so the 0
        // given here does not survive to the start-up.
        Essai suivant(0, [&](DossierTemporaire& d) {
            std::filesystem::copy_file(e.dossier.Chemin("Tarvel.ini"), d.Chemin("Tarvel.ini"),
                                       std::filesystem::copy_options::overwrite_existing);
        });
        QCOMPARE(QString::fromStdString(suivant.etat().robot.Nom), QString("Scara preneur"));
        QVERIFY(!suivant.Choix()->isVisible());
    }

    void startUpWithoutARobotSaysWhy_data() {
        QTest::addColumn<QString>("robotAct");
        QTest::addColumn<QString>("debut");
        // A number outside 1 to the robot count names no robot, while a value past int16 is
        // unreadable altogether, as NB_robot is.
        QTest::newRow("beyond the list") << "9"
                                         << "Tarvel.ini : Robot_Act 9 ne désigne aucun robot";
        QTest::newRow("zero") << "0"
                              << "Tarvel.ini : Robot_Act 0 ne désigne aucun robot";
        QTest::newRow("beyond int16") << "40000"
                                      << "Tarvel.ini : Robot_Act illisible";
    }
    void startUpWithoutARobotSaysWhy() {
        QFETCH(QString, robotAct);
        QFETCH(QString, debut);
        Essai e(1, [&](DossierTemporaire& d) {
            EcrireProfil("TARVEL", "Robot_Act", robotAct.toStdString(), d.Chemin("Tarvel.ini"));
        });
        QVERIFY(e.Choix()->isVisible());
        const auto& lignes = e.Trouver<MessageLog>("MessageLOG")->journal().Lignes();
        QVERIFY(!lignes.empty());
        QVERIFY2(QString::fromStdString(lignes.front()).startsWith(debut), lignes.front().c_str());
        QVERIFY(e.Trouver<QWidget>("PictureVoyant_2")->isVisible());
    }

    void everySetUpWritesThePoseIntoTheJogBoxes_data() {
        QTest::addColumn<int>("robotAct");
        QTest::addColumn<int>("ligne");  // -1: the start-up's robot
        QTest::addColumn<int>("axe");
        QTest::newRow("Scara at start-up, axis 4") << 2 << -1 << 4;
        QTest::newRow("arm then Scara by the chooser, axis 1") << 1 << 1 << 1;
        QTest::newRow("Scara then arm by the chooser, axis 5") << 2 << 0 << 5;
    }
    void everySetUpWritesThePoseIntoTheJogBoxes() {
        QFETCH(int, robotAct);
        QFETCH(int, ligne);
        QFETCH(int, axe);
        Essai e(robotAct);
        // Axis 2 of the first robot is set to 35 before the chooser. The undo after the new set-up
        // must then replay the new pose, not this one.
        if (ligne >= 0) {
            // A pose of the first robot that the undo pair would replay.
            Activer(e);
            Saisir(e, 2, "35");
            QTRY_COMPARE_WITH_TIMEOUT(e.etat().robot.Elements[2].Valeur, 35.0, 5000);
            e.OuvrirChoix();
            e.CliquerLigne(ligne);
            e.Choix()->close();
        }
        const Robot& robot = e.etat().robot;
        for (int k = 1; k <= robot.NB_axe; ++k) {
            // Each jog box must read back exactly its axis's value once parsed.
            QCOMPARE(e.Trouver<QLineEdit>(QString("AxeRobot_%1").arg(k))->text().toDouble(), robot.Elements[k].Valeur);
        }
        const std::vector<double> pose = Pose(e);
        // Undo right after a set-up must leave the pose unchanged, which shows the undo pair holds
        // the set-up pose on both sides.
        e.Trouver<QToolButton>("CommandUndo")->click();
        QCOMPARE(Pose(e), pose);
        Activer(e);
        Saisir(e, axe, "45");
        QTRY_COMPARE_WITH_TIMEOUT(robot.Elements[axe].Valeur, 45.0, 5000);
        std::vector<double> attendue = pose;
        // Pose starts at axis 1, hence axe - 1.
        attendue[static_cast<std::size_t>(axe - 1)] = 45;
        QCOMPARE(Pose(e), attendue);
    }

    void aNewSetUpClearsThePreviousPath_data() {
        QTest::addColumn<int>("ligne");  // -1: the chooser closed without a preview
        QTest::newRow("another robot") << 1;
        QTest::newRow("the same robot again") << -1;
    }
    void aNewSetUpClearsThePreviousPath() {
        QFETCH(int, ligne);
        Essai e(1);
        e.Trouver<QSlider>("SliderIncrement")->setValue(1);
        e.etat().FichierProgramme = e.dossier.Chemin("essai.v+");
        e.Trouver<QTextEdit>("Programme")->setPlainText("MOVEJ(10)\nMOVEJ(20)");
        e.fenetre->menus().programme.mnuExecute->trigger();
        // Running two MOVEJ lines leaves both the step and the end lists of the path filled.
        QVERIFY(!e.etat().trajectoire.pas.Vide());
        QVERIFY(!e.etat().trajectoire.fins.Vide());
        e.OuvrirChoix();
        if (ligne >= 0) e.CliquerLigne(ligne);
        e.Choix()->close();
        // Closing without a click still sets the current arm up again, and that set-up clears the
        // path too.
        QCOMPARE(e.etat().FichierRobot, e.Robot(ligne >= 0 ? "Scara4.dat" : "Bras6.dat"));
        QVERIFY(e.etat().trajectoire.pas.Vide());
        QVERIFY(e.etat().trajectoire.fins.Vide());
    }

    void theRobotsOwnGridIsBuilt_data() {
        QTest::addColumn<int>("robotAct");
        QTest::addColumn<int>("ligne");  // -1: the start-up's robot
        QTest::addColumn<QString>("fichier");
        QTest::newRow("Scara at start-up") << 2 << -1 << "Scara4.dat";
        QTest::newRow("palletiser at start-up") << 3 << -1 << "Palettiseur.dat";
        QTest::newRow("arm then Scara by the chooser") << 1 << 1 << "Scara4.dat";
        QTest::newRow("Scara then robot on rail by the chooser") << 2 << 3 << "BrasRail7.dat";
        QTest::newRow("Scara then arm by the chooser") << 2 << 0 << "Bras6.dat";
    }
    void theRobotsOwnGridIsBuilt() {
        QFETCH(int, robotAct);
        QFETCH(int, ligne);
        QFETCH(QString, fichier);
        Essai e(robotAct);
        if (ligne >= 0) {
            e.OuvrirChoix();
            e.CliquerLigne(ligne);
            e.Choix()->close();
        }
        // The expected grid comes from the robot file's own grid fields, read independently of the
        // window.
        const Grille grille = LireDefinitionRobot(e.Robot(fichier.toStdString().c_str()), Robot{}).grille;
        const LignesGrille attendue = GrilleAttendue(grille);
        auto* vue = e.Trouver<VueGL>("Pic");
        auto verifier = [&](const char* quand) {
            const LignesGrille lue = LireGrille(*vue, grille);
            // One pixel in model units: 2r / cote with r = 1.2 × max × step, hence 2.4. Edges may
            // be off by up to two pixels.
            const double pixel = 2.4 * std::max(grille.GrilleX, grille.GrilleY) * grille.PasGrille /
                                 std::min(vue->width(), vue->height());
            QVERIFY2(lue.verticales == attendue.verticales && lue.horizontales == attendue.horizontales,
                     qPrintable(QString("%1: %2 x %3 lines, %4 x %5 expected")
                                    .arg(quand)
                                    .arg(lue.verticales)
                                    .arg(lue.horizontales)
                                    .arg(attendue.verticales)
                                    .arg(attendue.horizontales)));
            for (auto [l, a] : {std::pair{lue.xMin, attendue.xMin},
                                {lue.xMax, attendue.xMax},
                                {lue.yMin, attendue.yMin},
                                {lue.yMax, attendue.yMax}}) {
                QVERIFY2(std::abs(l - a) < 2 * pixel,
                         qPrintable(QString("%1: edge %2, %3 expected").arg(quand).arg(l).arg(a)));
            }
        };
        verifier("after the set-up");
        const QSize taille = vue->size();
        // The grid is read again once the view's size has changed, so the list must still draw the
        // robot's grid after a resize.
        e.fenetre->showNormal();
        e.fenetre->resize(e.fenetre->width() - 200, e.fenetre->height() - 150);
        // Waits up to 5 s for the view to take its new size before reading.
        QTRY_VERIFY_WITH_TIMEOUT(vue->size() != taille, 5000);
        verifier("after a resize");
    }

    void arrowKeysPreviewAndCloseSetsThatRobotUp_data() {
        QTest::addColumn<QList<int>>("touches");
        QTest::addColumn<int>("ligne");
        QTest::addColumn<QString>("nom");
        QTest::newRow("down") << QList<int>{Qt::Key_Down} << 1 << "Scara preneur";
        QTest::newRow("down, down, up") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << 1 << "Scara preneur";
        QTest::newRow("end") << QList<int>{Qt::Key_End} << 3 << "Bras sur rail";
    }
    void arrowKeysPreviewAndCloseSetsThatRobotUp() {
        QFETCH(QList<int>, touches);
        QFETCH(int, ligne);
        QFETCH(QString, nom);
        Essai e(3);
        e.OuvrirChoix();
        PreVisu* p = e.Choix();
        QVERIFY(QTest::qWaitForWindowExposed(p));
        e.CliquerLigne(0);
        // Clicking row 0 first previews the arm and gives the list its current row, from which the
        // keys then move.
        QCOMPARE(e.etat().vue.Zoom, 0.00227f);  // the arm's base view, which the preview shares
        for (int touche : touches) QTest::keyClick(p->List1, static_cast<Qt::Key>(touche));
        // Down, down, up ends on row 1; End reaches the last of the four rows, row 3.
        QCOMPARE(p->List1->currentRow(), ligne);
        const std::string fichier = e.dossier.Chemin(
            "Robot_def/" + LireProfil("Robot" + std::to_string(ligne + 1), "Fichier", e.dossier.Chemin("Tarvel.ini")));
        QCOMPARE(e.etat().vue.Zoom, LireDefinitionRobot(fichier, Robot{}).vueBase.Zoom);
        p->close();
        QCOMPARE(QString::fromStdString(e.etat().robot.Nom), nom);
        QCOMPARE(e.etat().FichierRobot, fichier);
        // Closing writes Robot_Act as the row plus one.
        QCOMPARE(e.RobotAct(), std::to_string(ligne + 1));
    }
};

}  // namespace tarvel

QTEST_MAIN(tarvel::MiseEnPlaceRobotTest)
#include "MiseEnPlaceRobotTest.moc"
