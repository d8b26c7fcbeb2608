#pragma once
// "Picture1": the stop and continue images of a running program, each with
// a highlighted twin shown while the pointer is over it.
#include <QFrame>
#include <QLabel>
#include <array>

namespace tarvel {

class PanneauCommandes : public QFrame {
    Q_OBJECT
public:
    explicit PanneauCommandes(QWidget* parent);
    // The highlighted twins hidden, exactly over their plain images.
    void CacherSurbrillances();

    std::array<QLabel*, 2> ImageARRU{};
    std::array<QLabel*, 2> ImageReturn{};

Q_SIGNALS:
    // A click on either stop image, on either continue image.
    void ArretDemande();
    void RepriseDemandee();

protected:
    bool eventFilter(QObject* cible, QEvent* evenement) override;
    // The pointer on the background, off both buttons.
    void mouseMoveEvent(QMouseEvent* evenement) override;

private:
    void Suivre(QLabel* image);
};

}  // namespace tarvel
