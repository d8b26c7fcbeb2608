#pragma once
// frmInvite, the splash shown while the start-up loads the robot: a picture,
// the title and a progress label that gains a dot per step.
#include <QLabel>
#include <QWidget>

namespace tarvel {

class Accueil : public QWidget {
    Q_OBJECT
public:
    explicit Accueil(QWidget* parent = nullptr);
    // Horizontally centred on the main window; its top stays where it is.
    void Centrer(const QWidget& fenetre);

    QLabel* LabelTitre = nullptr;
    QLabel* Label = nullptr;
};

}  // namespace tarvel
