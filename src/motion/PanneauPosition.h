#pragma once
// The "Position Absolue" frame (tool point and frame vectors) and the
// "Matrice de transformation" frame (the robot's user frame).
#include <QGroupBox>
#include <QLineEdit>
#include <array>

namespace tarvel {

class PanneauAbsolu : public QGroupBox {
    Q_OBJECT
public:
    explicit PanneauAbsolu(QWidget* parent);

    std::array<QLineEdit*, 12> AxeAbsolu{};
};

class PanneauTransformation : public QGroupBox {
    Q_OBJECT
public:
    explicit PanneauTransformation(QWidget* parent);

    std::array<QLineEdit*, 9> Mat{};  // row Vx: 0..2, Vy: 3..5, Vz: 6..8; columns X, Y, Z
    std::array<QLineEdit*, 3> Pt{};
};

}  // namespace tarvel
