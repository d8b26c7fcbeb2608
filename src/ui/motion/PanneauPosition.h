#pragma once
// The "Position Absolue" frame (tool point and frame vectors) and the
// "Matrice de transformation" frame (the robot's user frame).
#include <QGroupBox>
#include <QLineEdit>
#include <array>

#include "kinematics/Repere.h"
#include "robot/Robot.h"

namespace tarvel {

class PanneauAbsolu : public QGroupBox {
    Q_OBJECT
public:
    explicit PanneauAbsolu(QWidget* parent);
    // AfficherRepereOutil: point, then Vx, Vy, Vz, each rounded to 3 decimals.
    void AfficherRepereOutil(const RepereOutil& repere);

    std::array<QLineEdit*, 12> AxeAbsolu{};
};

class PanneauTransformation : public QGroupBox {
    Q_OBJECT
public:
    explicit PanneauTransformation(QWidget* parent);
    // The robot's user frame, each value as the exact text of its double.
    void AfficherMatrice(const Robot& robot);

    std::array<QLineEdit*, 9> Mat{};  // row Vx: 0..2, Vy: 3..5, Vz: 6..8; columns X, Y, Z
    std::array<QLineEdit*, 3> Pt{};
};

}  // namespace tarvel
