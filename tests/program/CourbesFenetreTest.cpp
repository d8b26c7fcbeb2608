// "Courbes des axes" after a run in the real window: the curves the charts
// hold, their colours on the screen, the CSV and PNG exports.
#include <QFileDialog>
#include <QLineEdit>
#include <QLineSeries>
#include <QSlider>
#include <QValueAxis>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "FenetreProgramme.h"
#include "Pixels.h"
#include "base/Conventions.h"
#include "base/Fichiers.h"
#include "ui/program/FenetreCourbes.h"

namespace tarvel {

using namespace essai;

namespace {

// Axes 1 to 3 move apart from each other, 4 to 6 stay at 0.
constexpr const char* kProgramme = "MOVEJ(60,-30,20)\r\nMOVEJ(-20,10,45)";

FenetreCourbes* Courbes(const FenetreEssai& f) {
    return f.Trouver<FenetreCourbes>("FenetreCourbes");
}

// Sets the slider named SliderIncrement to 1, puts the text in as the program and triggers the
// Execute menu entry; the tests then read the run's result from the window's state or from the
// curves window.
void Executer(FenetreEssai& f, const std::string& texte) {
    f.Trouver<QSlider>("SliderIncrement")->setValue(1);
    Programmer(f, texte);
    Menus(f).mnuExecute->trigger();
}

// qobject_cast yields null for any series that is not a QLineSeries, and that null still takes its
// place in the list, so the indexes stay in step with the chart's own order.
QList<QLineSeries*> Series(QChartView* vue) {
    QList<QLineSeries*> series;
    for (QAbstractSeries* s : vue->chart()->series()) series.append(qobject_cast<QLineSeries*>(s));
    return series;
}

// Starts from 0, so the result is never negative; callers pass a lambda taking either |y| for
// speeds or y for the tool, e.g. points at y = -180 and 72 give 180 with the first.
double PlusGrand(const QLineSeries* s, double (*valeur)(const QPointF&)) {
    double m = 0;
    for (const QPointF& p : s->points()) m = std::max(m, valeur(p));
    return m;
}

// Answers the next file dialog with `chemin`.
void RepondreDialogue(const std::string& chemin) {
    // Must be called before the click that opens the dialog, since the dialog then blocks; the
    // handler writes the path into the dialog's QLineEdit named fileNameEdit and accepts it.
    QuandModal<QFileDialog>([chemin](QFileDialog* d) {
        d->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(chemin));
        static_cast<QDialog*>(d)->accept();
    });
}

// Each channel may differ by at most 29 and alpha is ignored, so antialiased edges still count:
// (200,10,10) is near (220,0,0) with differences 20, 10 and 10.
bool Proche(QRgb p, const QColor& c) {
    return std::abs(qRed(p) - c.red()) < 30 && std::abs(qGreen(p) - c.green()) < 30 &&
           std::abs(qBlue(p) - c.blue()) < 30;
}

// The pixels of colour c inside the plot area of `vue`, in a picture of the
// charts' page.
int CompterDansTrace(const QImage& image, const FenetreCourbes& fc, QChartView* vue, const QColor& c) {
    // Chart coordinates go to the scene, then to the view's own pixels, giving the plot area's
    // rectangle inside the view.
    const QRect trace = vue->mapFromScene(vue->chart()->mapToScene(vue->chart()->plotArea())).boundingRect();
    // The picture is a grab of the Graphiques page, so the rectangle is shifted by the view's
    // offset in that page, e.g. a plot at (40,20) in a view placed at (0,300) becomes (40,320).
    const QRect zone = trace.translated(vue->mapTo(fc.Graphiques, QPoint(0, 0)));
    int n = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y) {
        for (int x = zone.left(); x <= zone.right(); ++x) n += Proche(image.pixel(x, y), c) ? 1 : 0;
    }
    return n;
}

}  // namespace

// QTest runs each private slot as a test case, and each builds its own window, so no state carries
// from one slot to the next.
class CourbesFenetreTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // With no run yet, the window shows the empty label page and both exports stay disabled.
    void beforeAnyRunTheWindowSaysSo() {
        FenetreEssai f(1);
        Menus(f).mnuCourbes->trigger();
        FenetreCourbes* fc = Courbes(f);
        QTRY_VERIFY(fc->isVisible());
        QCOMPARE(fc->Pages->currentWidget(), static_cast<QWidget*>(fc->LabelVide));
        QCOMPARE(fc->LabelVide->text(), QString("Aucun programme exécuté"));
        QVERIFY(!fc->CommandCsv->isEnabled());
        QVERIFY(!fc->CommandPng->isEnabled());
        // The window leaves the main window free.
        QVERIFY(!fc->isModal());
        QVERIFY(Menus(f).mnuExecute->isEnabled());
    }

    // Each axis's position ends on its target, each speed peaks where the
    // profiles of the moves put it, and the tool moves.
    void chartsHoldTheCurvesOfTheRun() {
        FenetreEssai f(1);
        Executer(f, kProgramme);
        const Etat& etat = f.fenetre->etat();
        QCOMPARE(etat.chrono.mouvements.size(), std::size_t{2});
        Menus(f).mnuCourbes->trigger();
        FenetreCourbes* fc = Courbes(f);
        QTRY_VERIFY(fc->isVisible());
        QCOMPARE(fc->Pages->currentWidget(), fc->Graphiques);
        const int axes = etat.robot.NB_axe;
        const QList<QLineSeries*> positions = Series(fc->VuePosition), vitesses = Series(fc->VueVitesse),
                                  accelerations = Series(fc->VueAcceleration);
        QCOMPARE(positions.size(), axes);
        QCOMPARE(vitesses.size(), axes);
        QCOMPARE(accelerations.size(), axes);
        for (int k = 1; k <= axes; ++k) {
            const QLineSeries* p = positions[k - 1];
            QCOMPARE(p->name(), QString("Axe %1").arg(k));
            QCOMPARE(p->pen().color(), FenetreCourbes::CouleurAxe(k));
            QCOMPARE(vitesses[k - 1]->pen().color(), FenetreCourbes::CouleurAxe(k));
            QVERIFY(p->count() > 100);
            QCOMPARE(p->points().front().x(), 0.0);
            QCOMPARE(p->points().back().y(), etat.robot.Elt(k).Valeur);
            double pointe = 0;  // |travel| s' at cruise, or at the top of a triangle
            for (const MouvementChronometre& m : etat.chrono.mouvements) {
                // The fraction's speed at cruise is 1/(duration − acceleration time), and the same
                // formula gives a triangle's top speed: T = 0.75 s and t_a = 0.25 s give 2/s, and
                // 90° of travel then gives 180°/s; T = 1/3 s and t_a = 1/6 s give 6/s, and 20°
                // gives 120°/s.
                const double croisiere = 1 / (m.profil.duree - m.profil.acceleration);
                pointe = std::max(pointe, std::fabs(m.cible[k] - m.depart[k]) * croisiere);
            }
            const double vue = PlusGrand(vitesses[k - 1], [](const QPointF& q) { return std::fabs(q.y()); });
            QVERIFY2(std::fabs(vue - pointe) <= 1e-9 * (1 + pointe), qPrintable(QString("axe %1").arg(k)));
        }
        // The curves end at the program's time, not at the last sample of an even spread.
        QCOMPARE(positions[0]->points().back().x(), etat.chrono.instant);
        const QList<QLineSeries*> outil = Series(fc->VueOutil);
        QCOMPARE(outil.size(), 1);
        QCOMPARE(outil[0]->pen().color(), FenetreCourbes::CouleurOutil());
        QVERIFY(PlusGrand(outil[0], [](const QPointF& q) { return q.y(); }) > 100);
        QVERIFY(fc->VuePosition->chart()->legend()->isVisible());
        // Each chart's first horizontal axis is taken to be a QValueAxis; the static_cast does not
        // check it.
        for (QChartView* v : {fc->VuePosition, fc->VueVitesse, fc->VueAcceleration, fc->VueOutil}) {
            QCOMPARE(static_cast<QValueAxis*>(v->chart()->axes(Qt::Horizontal).front())->titleText(),
                     QString("Temps (s)"));
        }
        QCOMPARE(static_cast<QValueAxis*>(fc->VueOutil->chart()->axes(Qt::Vertical).front())->titleText(),
                 QString("Vitesse de l'outil (mm/s)"));
    }

    // The moving axes' colours and the tool's are drawn inside the plots, not
    // only in the legends.
    void curvesAreDrawnInTheirColours() {
        FenetreEssai f(1);
        Executer(f, kProgramme);
        Menus(f).mnuCourbes->trigger();
        FenetreCourbes* fc = Courbes(f);
        // Waiting for the window to be exposed lets the charts paint before the grab, otherwise
        // the counts could be zero.
        QVERIFY(QTest::qWaitForWindowExposed(fc));
        const QImage image = fc->Graphiques->grab().toImage();
        // Only the three axes the program moves are checked.
        for (int k = 1; k <= 3; ++k) {
            for (QChartView* v : {fc->VuePosition, fc->VueVitesse, fc->VueAcceleration}) {
                const int n = CompterDansTrace(image, *fc, v, FenetreCourbes::CouleurAxe(k));
                QVERIFY2(n > 50, qPrintable(QString("axe %1, %2 : %3 pixels").arg(k).arg(v->objectName()).arg(n)));
            }
        }
        QVERIFY(CompterDansTrace(image, *fc, fc->VueOutil, FenetreCourbes::CouleurOutil()) > 50);
        // The tool's colour belongs to its own chart only.
        QCOMPARE(CompterDansTrace(image, *fc, fc->VuePosition, FenetreCourbes::CouleurOutil()), 0);
    }

    void exportsToCsvAndPng() {
        FenetreEssai f(1);
        Executer(f, kProgramme);
        Menus(f).mnuCourbes->trigger();
        FenetreCourbes* fc = Courbes(f);
        QTRY_VERIFY(fc->isVisible());

        const std::string csv = f.dossier.Chemin("courbes.csv");
        RepondreDialogue(csv);
        fc->CommandCsv->click();
        // QTRY polls, because the file may be written only after the click has returned.
        QTRY_VERIFY(LireFichier(csv).has_value());
        const QStringList lignes = QString::fromStdString(*LireFichier(csv)).split('\n', Qt::SkipEmptyParts);
        QVERIFY(lignes.front().startsWith("temps,axe1_position,axe1_vitesse,axe1_acceleration,axe2_position"));
        QVERIFY(lignes.front().endsWith(",axe6_acceleration,outil_vitesse"));
        // One header line plus one line per curve point; empty lines are dropped by the split.
        QCOMPARE(lignes.size(), static_cast<qsizetype>(fc->Courbes().points.size()) + 1);
        const QStringList derniere = lignes.back().split(',');
        // Time, then position, speed and acceleration for each of the six axes, then the tool
        // speed: 20 fields.
        QCOMPARE(derniere.size(), 1 + 3 * 6 + 1);
        QCOMPARE(ConvertirStrict(derniere[0].toStdString()), f.fenetre->etat().chrono.instant);
        for (int k = 1; k <= 6; ++k) {
            // Axis k's position sits in column 1 + 3(k − 1), e.g. column 4 for axis 2.
            QCOMPARE(ConvertirStrict(derniere[1 + 3 * (k - 1)].toStdString()), f.fenetre->etat().robot.Elt(k).Valeur);
        }
        QVERIFY(std::any_of(f.historique.begin(), f.historique.end(),
                            [&csv](const std::string& l) { return l == "Courbes enregistrées : " + csv; }));

        const std::string png = f.dossier.Chemin("courbes.png");
        RepondreDialogue(png);
        fc->CommandPng->click();
        QTRY_VERIFY(LireFichier(png).has_value());
        const QImage image(QString::fromStdString(png));
        QVERIFY(!image.isNull());
        // The grab is saved in device pixels, e.g. an 800×600 page at ratio 2 gives 1600×1200.
        QCOMPARE(image.size(), fc->Graphiques->size() * fc->Graphiques->devicePixelRatio());
        // Each export keeps a name of its own: the picture left the CSV as it was.
        QVERIFY(LireFichier(csv)->starts_with("temps,axe1_position,"));
    }

    // Left open, the window follows the next run.
    void openWindowFollowsTheNextRun() {
        FenetreEssai f(1);
        Executer(f, kProgramme);
        Menus(f).mnuCourbes->trigger();
        FenetreCourbes* fc = Courbes(f);
        QTRY_VERIFY(fc->isVisible());
        Executer(f, "MOVEJ(5,5,5)");
        // QTRY because the open window takes in the new run's curves without being reopened.
        QTRY_COMPARE(Series(fc->VuePosition)[0]->points().back().y(), 5.0);
        QCOMPARE(fc->Courbes().points.back().temps, f.fenetre->etat().chrono.instant);
    }
};

}  // namespace tarvel

// The moc include supplies the meta-object that Q_OBJECT needs for a class declared in this .cpp.
QTEST_MAIN(tarvel::CourbesFenetreTest)
#include "CourbesFenetreTest.moc"
