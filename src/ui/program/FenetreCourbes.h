#pragma once
// "Courbes des axes": position, speed and acceleration of every axis against
// the program's time for the last run or check, and the tool point's speed,
// in four charts; one colour per axis. The curves export to CSV and the
// charts to PNG. A window of its own, left open beside the main window: it
// follows each run or check that ends.
#include <QChartView>
#include <QColor>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include "session/CourbesAxes.h"
#include "session/Etat.h"
#include "session/Ihm.h"

namespace tarvel {

class FenetreCourbes : public QDialog {
    Q_OBJECT
public:
    FenetreCourbes(QWidget* parent, const Etat& etat, Ihm& ihm);

    // Shows the curves of the last run or check, or that there was none.
    void Ouvrir();
    // The curves worked out again from the state, the window left as it is.
    void Actualiser();

    // Axis k's colour (1 to kAxesMax), and the tool's.
    static QColor CouleurAxe(int k);
    static QColor CouleurOutil();

    const CourbesAxes& Courbes() const { return courbes_; }

    QStackedWidget* Pages = nullptr;
    QLabel* LabelVide = nullptr;  // in place of the charts before any run
    QWidget* Graphiques = nullptr;
    QChartView* VuePosition = nullptr;
    QChartView* VueVitesse = nullptr;
    QChartView* VueAcceleration = nullptr;
    QChartView* VueOutil = nullptr;
    QPushButton* CommandCsv = nullptr;
    QPushButton* CommandPng = nullptr;
    QPushButton* CommandFermer = nullptr;

private:
    void Remplir();
    void ExporterCsv();
    void ExporterPng();
    // The path chosen in the common file dialog, or "" when cancelled; `nom`
    // keeps the name of each kind of export, so a picture never offers to
    // replace the CSV.
    std::string Destination(const char* filtre, std::string& nom);
    void Signaler(const std::string& quoi, const std::string& fichier, const std::string& erreur);

    const Etat& etat_;
    Ihm& ihm_;
    CourbesAxes courbes_;
    std::string nomCsv_ = "courbes-axes.csv";
    std::string nomPng_ = "courbes-axes.png";
};

}  // namespace tarvel
