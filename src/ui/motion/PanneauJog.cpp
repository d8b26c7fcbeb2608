/*
 * Builds the "Control Manuel" frame, one row per axis 1 to kAxesMax (bold underlined number, value
 * box, axis-kind picture, slider), and the "Simulation" frame with the speed slider, the
 * program-time label and the real-time box. PreparerAxes fits the rows to a loaded robot: it hides
 * axes 4 and up, then gives each of the robot's axes its picture, slider range and tick spacing
 * and shows it.
 */
#include "ui/motion/PanneauJog.h"

#include <QPixmap>

#include "session/Chronologie.h"
#include "ui/commun/Disposition.h"

namespace tarvel {

PanneauJog::PanneauJog(QWidget* parent) : QGroupBox("Control Manuel", parent) {
    setObjectName("FrameControl");
    setGeometry(RectTwips(1920, 0, 1935, 5295));
    for (int i = 1; i <= kAxesMax; ++i) {
        // Each axis takes 47 pixels: its box at y, its slider 23 below; axis 7 starts at y = 300.
        int y = 18 + 47 * (i - 1);
        LabelAxeRobot[i] = Creer<QLabel>(this, NomIndice("LabelAxeRobot", i), QRect(6, y + 2, 14, 18));
        LabelAxeRobot[i]->setText(QString::number(i));
        QFont gras = LabelAxeRobot[i]->font();
        gras.setBold(true);
        gras.setUnderline(true);
        LabelAxeRobot[i]->setFont(gras);
        AxeRobot[i] = Creer<QLineEdit>(this, NomIndice("AxeRobot", i), QRect(22, y, 72, 22));
        AxeRobot[i]->setText("0");
        PictureAxeRobot[i] = Creer<QLabel>(this, NomIndice("PictureAxeRobot", i), QRect(100, y + 1, 20, 20));
        SliderAxeRobot[i] = Creer<QSlider>(this, NomIndice("SliderAxeRobot", i), QRect(4, y + 23, 120, 22));
        SliderAxeRobot[i]->setOrientation(Qt::Horizontal);
        // The range until PreparerAxes sets the robot's axis limits.
        SliderAxeRobot[i]->setRange(-360, 360);
        SliderAxeRobot[i]->setTickInterval(50);
        SliderAxeRobot[i]->setTickPosition(QSlider::TicksBelow);
    }
}

void PanneauJog::AfficherAxe(int i, bool visible) {
    LabelAxeRobot[i]->setVisible(visible);
    AxeRobot[i]->setVisible(visible);
    SliderAxeRobot[i]->setVisible(visible);
    PictureAxeRobot[i]->setVisible(visible);
}

void PanneauJog::ImageAxe(int i, int numero) {
    PictureAxeRobot[i]->setPixmap(QPixmap(QString(":/images/axe%1.xpm").arg(numero)));
}

void PanneauJog::PreparerAxes(const Robot& robot) {
    // Axes 1 to 3 are not hidden here, so they stay visible even for a robot with fewer axes.
    for (int i = 4; i <= kAxesMax; ++i) AfficherAxe(i, false);
    // The kAxesMax bound keeps a robot with more axes from indexing past the arrays.
    for (int i = 1; i <= robot.NB_axe && i <= kAxesMax; ++i) {
        const Element& e = robot.Elt(i);
        ImageAxe(i, e.Type_axe);
        SliderAxeRobot[i]->setRange(e.Mini_axe, e.Maxi_axe);
        // A zero step keeps the interval already set, 50 at first.
        if (e.StepAffichage != 0) SliderAxeRobot[i]->setTickInterval(e.StepAffichage);
        AfficherAxe(i, true);
    }
}

PanneauSimulation::PanneauSimulation(QWidget* parent) : QGroupBox("Simulation", parent) {
    setObjectName("FrameSimu");
    // Down to the bottom of the panel, for the time and the real-time box.
    setGeometry(RectTwips(120, 3720, 1695, 1575));
    auto* legende = Creer<QLabel>(this, "Label2", QRect(6, 16, 104, 18));
    legende->setText("Vitesse  Simulation");
    QFont petite = legende->font();
    // 85% of the default point size.
    petite.setPointSizeF(petite.pointSizeF() * 0.85);
    legende->setFont(petite);
    SliderIncrement = Creer<QSlider>(this, "SliderIncrement", QRect(6, 34, 100, 26));
    SliderIncrement->setOrientation(Qt::Horizontal);
    SliderIncrement->setRange(1, 100);
    SliderIncrement->setTickInterval(10);
    SliderIncrement->setTickPosition(QSlider::TicksBelow);
    // Small as the legend, so that an hour's program time shows whole.
    LabelTemps = Creer<QLabel>(this, "LabelTemps", QRect(6, 61, 104, 18));
    LabelTemps->setFont(petite);
    // Writes the text for time 0, so the label is filled before the first pose.
    AfficherTemps(0);
    ChkTempsReel = Creer<QCheckBox>(this, "ChkTempsReel", QRect(6, 80, 104, 20));
    ChkTempsReel->setText("Temps réel");
}

void PanneauSimulation::AfficherTemps(double instant) {
    LabelTemps->setText(QString::fromStdString(TexteTemps(instant)));
}

}  // namespace tarvel
