#pragma once
// The "Control Manuel" frame: for each axis 1 to 7 its label, value box,
// slider and axis-kind picture; and the "Simulation" frame with the speed,
// the program's time and the real-time playback.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <array>

#include "robot/Robot.h"

namespace tarvel {

class PanneauJog : public QGroupBox {
    Q_OBJECT
public:
    explicit PanneauJog(QWidget* parent);
    // Shows or hides the four controls of axis i (1..7).
    void AfficherAxe(int i, bool visible);
    // The axis-kind picture number (1..5) on axis i.
    void ImageAxe(int i, int numero);
    // The controls of the robot's axes: picture, range, tick spacing (kept
    // when StepAffichage is 0), shown; axes 4 to 7 hidden first. Values and
    // texts are left as they are.
    void PreparerAxes(const Robot& robot);

    // Index 0 unused, as axes count from 1.
    std::array<QLabel*, kAxesMax + 1> LabelAxeRobot{};
    std::array<QLineEdit*, kAxesMax + 1> AxeRobot{};
    std::array<QSlider*, kAxesMax + 1> SliderAxeRobot{};
    std::array<QLabel*, kAxesMax + 1> PictureAxeRobot{};
};

class PanneauSimulation : public QGroupBox {
    Q_OBJECT
public:
    explicit PanneauSimulation(QWidget* parent);
    // The program's time at the pose shown, in seconds.
    void AfficherTemps(double instant);

    QSlider* SliderIncrement = nullptr;
    QLabel* LabelTemps = nullptr;
    QCheckBox* ChkTempsReel = nullptr;
};

}  // namespace tarvel
