#pragma once
// The "Position Destination" frame: the Cartesian destination, the arm
// configuration, undo / go / redo, and the three indicator lights.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <array>
#include <cstdint>

namespace tarvel {

class PanneauDestination : public QGroupBox {
    Q_OBJECT
public:
    explicit PanneauDestination(QWidget* parent);
    // Lights 1 and 2 placed exactly over light 0, each covering it when shown.
    void EmpilerVoyants();
    // The fields the robot's kind uses: A and B for kinds 2 and 4, "Position
    // Haute" for kind 2 only, "Position Gauche" for kinds 1 and 2; a kind
    // without a solver changes nothing.
    void PreparerChamps(int16_t type);

    std::array<QLineEdit*, 6> AxeDestination{};
    std::array<QLabel*, 6> LabelAxeDestination{};
    QCheckBox* PositionHaute = nullptr;
    QCheckBox* PositionGauche = nullptr;
    QToolButton* CommandUndo = nullptr;
    QToolButton* CommandGoto = nullptr;
    QToolButton* CommandRedo = nullptr;
    std::array<QLabel*, 3> PictureVoyant{};
};

}  // namespace tarvel
