#pragma once
// "PicPrevisu", the chooser's 3D preview: a GL surface with its own context,
// holding the lists of the previewed robot (never those of the main view).
#include <QOpenGLWidget>

#include "robot/Robot.h"

namespace tarvel {

class VuePrevisu : public QOpenGLWidget {
    Q_OBJECT
public:
    // Draws `robot` with the shared view `vue`; both outlive the widget.
    VuePrevisu(const Robot& robot, const Vue& vue, QWidget* parent);

    // Compiles the robot's lists again, after it was replaced, and redraws.
    void RobotChange();

protected:
    void initializeGL() override;
    void resizeGL(int largeur, int hauteur) override;
    void paintGL() override;

private:
    const Robot& robot_;
    const Vue& vue_;
};

}  // namespace tarvel
