#pragma once
// "Pic", the main 3D view: a GL surface drawn from the state record, with the
// mouse navigation (moves with a button down; a move without one changes
// nothing, so it draws nothing). It reads the display options from the "Affichage" and
// "Vue" frames through a callback so that it knows no other widget.
#include <QElapsedTimer>
#include <QOpenGLWidget>
#include <functional>

#include "gl/DessinerScene.h"
#include "session/Etat.h"
#include "session/view/Navigation.h"

namespace tarvel {

class VueGL : public QOpenGLWidget {
    Q_OBJECT
public:
    VueGL(Etat& etat, std::function<OptionsScene()> options, QWidget* parent);

    // Draws a frame now, before returning: moves show every step.
    void Pic_Paint();
    // Compiles every list again (elements, workpiece, cell), in the current
    // display mode.
    void RecompilerListes();
    // Runs f with this view's GL context current (for compiling lists).
    void AvecContexte(const std::function<void()>& f);

    int NombreImages() const { return images_; }

Q_SIGNALS:
    // No GL context could be had for the view: it stays blank, once said.
    void ContexteIndisponible();

protected:
    void initializeGL() override;
    void resizeGL(int largeur, int hauteur) override;
    // Qt tries to get the context when the shown view gets its size.
    void resizeEvent(QResizeEvent* evenement) override;
    void paintGL() override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;

private:
    qint64 IntervalleImageMs() const;

    Etat& etat_;
    std::function<OptionsScene()> options_;
    DernierePosition derniere_;
    int images_ = 0;
    QElapsedTimer derniereImage_;
    PlacementsRobot placements_;  // the drawing's storage, reused from frame to frame
    bool sansContexteSignale_ = false;
};

}  // namespace tarvel
