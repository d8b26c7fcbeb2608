/*
 * Shows curves computed from the session's chronology and robot in four Qt Charts views, with a
 * label page in their place when there are no points. Actualiser recomputes courbes_ from etat_
 * and Remplir redraws, each chart's series rebuilt from scratch by Tracer, one per axis through
 * SeriesAxes, its two axes ranged from the points. The CSV export writes courbes_ as of the last
 * Actualiser and the PNG export grabs the Graphiques widget as shown; both get their path from
 * Destination and report through Signaler.
 */
#include "ui/program/FenetreCourbes.h"

#include <QBuffer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineSeries>
#include <QMessageBox>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include "base/Fichiers.h"
#include "ui/commun/DialogueFichier.h"

namespace tarvel {

namespace {

// One curve of a chart: its legend name, its pen colour, and how its value is read from a point.
struct Serie {
    QString nom;
    QColor couleur;
    std::function<double(const PointCourbes&)> valeur;
};

// Each chart gets exactly one horizontal and one vertical value axis; Tracer relies on that when
// it takes front() of each list.
QChartView* CreerGraphique(QWidget* parent, const char* nom, const QString& titre, const QString& unite, bool legende) {
    auto* chart = new QChart;
    chart->setTitle(titre);
    auto* temps = new QValueAxis;
    temps->setTitleText("Temps (s)");
    auto* valeurs = new QValueAxis;
    valeurs->setTitleText(unite);
    chart->addAxis(temps, Qt::AlignBottom);
    chart->addAxis(valeurs, Qt::AlignLeft);
    chart->legend()->setVisible(legende);
    chart->legend()->setAlignment(Qt::AlignRight);
    auto* vue = new QChartView(chart, parent);
    vue->setObjectName(nom);
    vue->setRenderHint(QPainter::Antialiasing);
    return vue;
}

// A flat curve still gets a range of its own around its value; values that
// are never negative (the tool's speed) keep 0 at the bottom.
void Cadrer(QValueAxis* axe, double bas, double haut) {
    // A flat curve is widened by 1 on each side so the range is never empty.
    if (!(bas < haut)) {
        bas -= 1;
        haut += 1;
    }
    const double marge = (haut - bas) / 20;
    // Example: values from -2 to 8 give a margin of 0.5 and the range -2.5 to 8.5; values all at 5
    // become 4 to 6, a margin of 0.1 and, bas being positive, the range 0 to 6.1, before
    // applyNiceNumbers rounds the ends.
    axe->setRange(bas >= 0 ? 0 : bas - marge, haut + marge);
    axe->applyNiceNumbers();
}

void Tracer(QChartView* vue, const CourbesAxes& courbes, const std::vector<Serie>& series) {
    QChart* chart = vue->chart();
    // removeAllSeries deletes the previous series, so repeated refreshes do not pile curves up.
    chart->removeAllSeries();
    auto* temps = static_cast<QValueAxis*>(chart->axes(Qt::Horizontal).front());
    auto* valeurs = static_cast<QValueAxis*>(chart->axes(Qt::Vertical).front());
    // bas and haut gather the extremes over every series of the chart, so all its curves share one
    // vertical range.
    double bas = std::numeric_limits<double>::infinity(), haut = -bas;
    for (const Serie& s : series) {
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(courbes.points.size()));
        for (const PointCourbes& p : courbes.points) {
            const double v = s.valeur(p);
            points.emplace_back(p.temps, v);
            bas = std::min(bas, v);
            haut = std::max(haut, v);
        }
        auto* ligne = new QLineSeries;
        ligne->setName(s.nom);
        ligne->setPen(QPen(s.couleur, 2));
        ligne->replace(points);
        chart->addSeries(ligne);
        ligne->attachAxis(temps);
        ligne->attachAxis(valeurs);
    }
    // The time axis ends at the last point's time; a zero or negative duration falls back to 1 so
    // the range is not empty.
    const double duree = courbes.points.empty() ? 0 : courbes.points.back().temps;
    temps->setRange(0, duree > 0 ? duree : 1);
    temps->applyNiceNumbers();
    Cadrer(valeurs, bas, haut);
}

// k is captured by value so each lambda reads its own axis; the accessors index the arrays with k
// itself, from 1.
std::vector<Serie> SeriesAxes(int axes, double (*valeur)(const PointCourbes&, int)) {
    std::vector<Serie> series;
    for (int k = 1; k <= axes; ++k) {
        series.push_back({QString("Axe %1").arg(k), FenetreCourbes::CouleurAxe(k),
                          [valeur, k](const PointCourbes& p) { return valeur(p, k); }});
    }
    return series;
}

}  // namespace

FenetreCourbes::FenetreCourbes(QWidget* parent, const Etat& etat, Ihm& ihm) : QDialog(parent), etat_(etat), ihm_(ihm) {
    setObjectName("FenetreCourbes");
    setWindowTitle("Courbes des axes");
    // Non-modal, so it stays beside the main window while runs go on.
    setModal(false);
    resize(1100, 780);
    Pages = new QStackedWidget(this);
    LabelVide = new QLabel("Aucun programme exécuté", Pages);
    LabelVide->setObjectName("LabelVide");
    LabelVide->setAlignment(Qt::AlignCenter);
    Graphiques = new QWidget(Pages);
    Graphiques->setObjectName("Graphiques");
    auto* grille = new QGridLayout(Graphiques);
    grille->setContentsMargins(0, 0, 0, 0);
    VuePosition = CreerGraphique(Graphiques, "VuePosition", "Position des axes", "Position (° ou mm)", true);
    VueVitesse = CreerGraphique(Graphiques, "VueVitesse", "Vitesse des axes", "Vitesse (°/s ou mm/s)", true);
    VueAcceleration =
        CreerGraphique(Graphiques, "VueAcceleration", "Accélération des axes", "Accélération (°/s² ou mm/s²)", true);
    VueOutil = CreerGraphique(Graphiques, "VueOutil", "Vitesse de l'outil", "Vitesse de l'outil (mm/s)", false);
    grille->addWidget(VuePosition, 0, 0);
    grille->addWidget(VueVitesse, 0, 1);
    grille->addWidget(VueAcceleration, 1, 0);
    grille->addWidget(VueOutil, 1, 1);
    Pages->addWidget(LabelVide);
    Pages->addWidget(Graphiques);

    auto creerBouton = [this](const char* nom, const char* texte) {
        auto* bouton = new QPushButton(texte, this);
        bouton->setObjectName(nom);
        // Auto-default off, so pressing Enter in the dialog does not trigger an export.
        bouton->setAutoDefault(false);
        return bouton;
    };
    CommandCsv = creerBouton("CommandCsv", "Exporter en CSV…");
    CommandPng = creerBouton("CommandPng", "Exporter en PNG…");
    CommandFermer = creerBouton("CommandFermer", "Fermer");
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(CommandCsv);
    boutons->addWidget(CommandPng);
    boutons->addStretch();
    boutons->addWidget(CommandFermer);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(Pages, 1);
    disposition->addLayout(boutons);

    connect(CommandCsv, &QPushButton::clicked, this, &FenetreCourbes::ExporterCsv);
    connect(CommandPng, &QPushButton::clicked, this, &FenetreCourbes::ExporterPng);
    connect(CommandFermer, &QPushButton::clicked, this, &QDialog::close);
}

QColor FenetreCourbes::CouleurAxe(int k) {
    static const QColor couleurs[kAxesMax] = {{210, 30, 30},  {30, 150, 40}, {30, 80, 220}, {240, 140, 0},
                                              {150, 40, 180}, {0, 170, 180}, {120, 80, 40}};
    // An out-of-range k is clamped: 0 or less gives axis 1's colour, above kAxesMax the last one.
    return couleurs[std::clamp(k, 1, kAxesMax) - 1];
}

QColor FenetreCourbes::CouleurOutil() {
    return {200, 0, 120};
}

void FenetreCourbes::Ouvrir() {
    Actualiser();
    show();
    raise();
    activateWindow();
}

void FenetreCourbes::Actualiser() {
    // Recomputed from the current chronology, so the window shows whatever run or check last
    // filled etat_.chrono.
    courbes_ = CalculerCourbes(etat_.chrono, etat_.robot);
    Remplir();
}

void FenetreCourbes::Remplir() {
    const bool vide = courbes_.points.empty();
    // No points shows the label and disables both exports, so neither can start without curves.
    Pages->setCurrentWidget(vide ? static_cast<QWidget*>(LabelVide) : Graphiques);
    CommandCsv->setEnabled(!vide);
    CommandPng->setEnabled(!vide);
    if (vide) return;
    const int n = courbes_.axes;
    Tracer(VuePosition, courbes_, SeriesAxes(n, [](const PointCourbes& p, int k) { return p.position[k]; }));
    Tracer(VueVitesse, courbes_, SeriesAxes(n, [](const PointCourbes& p, int k) { return p.vitesse[k]; }));
    Tracer(VueAcceleration, courbes_, SeriesAxes(n, [](const PointCourbes& p, int k) { return p.acceleration[k]; }));
    Tracer(VueOutil, courbes_, {{"Outil", CouleurOutil(), [](const PointCourbes& p) { return p.vitesseOutil; }}});
}

std::string FenetreCourbes::Destination(const char* filtre, std::string& nom) {
    // A cancelled dialog gives an empty string, which both exports take as nothing to do.
    return ChoisirFichier(this, ModeDialogue::Sauver, filtre, nom, etat_.DossierProgramme).value_or("");
}

void FenetreCourbes::Signaler(const std::string& quoi, const std::string& fichier, const std::string& erreur) {
    if (!erreur.empty()) {
        // A non-empty error is a warning box; an empty one means success and becomes a log line
        // naming the file.
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(quoi + " non enregistrées : " + erreur));
        return;
    }
    ihm_.EcrireLog(quoi + " enregistrées : " + fichier, SansVoyant);
}

void FenetreCourbes::ExporterCsv() {
    const std::string fichier = Destination("Fichiers CSV (*.csv)|*.csv", nomCsv_);
    if (fichier.empty()) return;
    // The error text returned by the write, empty on success, decides the message in Signaler.
    Signaler("Courbes", fichier, EcrireFichierAtomique(fichier, TexteCsvCourbes(courbes_)));
}

void FenetreCourbes::ExporterPng() {
    const std::string fichier = Destination("Images PNG (*.png)|*.png", nomPng_);
    if (fichier.empty()) return;
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    // The PNG is encoded in memory from a grab of the whole chart grid, then written the same
    // atomic way as the CSV.
    Graphiques->grab().save(&tampon, "PNG");
    Signaler(
        "Images des courbes", fichier,
        EcrireFichierAtomique(fichier, std::string_view(octets.constData(), static_cast<std::size_t>(octets.size()))));
}

}  // namespace tarvel
