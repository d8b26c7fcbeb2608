#pragma once
// The "Affichage" frame (display mode, grid, vectors, the tool's path) and the "Vue" frame
// (camera presets).
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <array>
#include <cstdint>

namespace tarvel {

class PanneauAffichage : public QGroupBox {
    Q_OBJECT
public:
    explicit PanneauAffichage(QWidget* parent);
    // The mode of the selected button: 1, 2 or 3; the last selected one wins.
    int16_t ModeChoisi() const;

    std::array<QRadioButton*, 3> OPT{};
    QCheckBox* CHK = nullptr;
    QCheckBox* Optiontracer = nullptr;
    QCheckBox* ChkTrajectoire = nullptr;
};

class PanneauVue : public QGroupBox {
    Q_OBJECT
public:
    explicit PanneauVue(QWidget* parent);
    // The index of the selected camera preset.
    int Choisie() const;

    std::array<QRadioButton*, 4> OptionVue{};
};

}  // namespace tarvel
