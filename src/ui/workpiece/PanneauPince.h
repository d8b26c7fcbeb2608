#pragma once
// The "Control Pince" frame: the jaw opening and the take / release button.
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

namespace tarvel {

class PanneauPince : public QGroupBox {
    Q_OBJECT
public:
    explicit PanneauPince(QWidget* parent);

    QSlider* SliderPince = nullptr;
    QLineEdit* Pince = nullptr;
    QPushButton* CommandLock = nullptr;
};

}  // namespace tarvel
