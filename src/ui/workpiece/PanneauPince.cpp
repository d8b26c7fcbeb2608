/*
 * Builds the "Control Pince" group box, placing each child with Creer at a fixed rectangle. It
 * holds a horizontal slider from 0 to 15, a centred text box starting at "0" and the CommandLock
 * button.
 */
#include "ui/workpiece/PanneauPince.h"

#include "ui/commun/Disposition.h"

namespace tarvel {

PanneauPince::PanneauPince(QWidget* parent) : QGroupBox("Control Pince", parent) {
    setObjectName("FramePince");
    // The frame's geometry is given in twips, shifted right by kElargissementPosition.
    setGeometry(RectTwips(6000 + kElargissementPosition, 3960, 2175, 1335));
    SliderPince = Creer<QSlider>(this, "SliderPince", QRect(6, 18, 132, 22));
    SliderPince->setOrientation(Qt::Horizontal);
    SliderPince->setRange(0, 15);
    Pince = Creer<QLineEdit>(this, "Pince", QRect(40, 42, 64, 20));
    Pince->setText("0");
    Pince->setAlignment(Qt::AlignCenter);
    CommandLock = Creer<QPushButton>(this, "CommandLock", QRect(20, 64, 104, 22));
    CommandLock->setText("Charger Pièce");
}

}  // namespace tarvel
