#include "ui/chooser/VuePrevisu.h"

#include "gl/DessinerPrevisu.h"
#include "gl/InitOpenGL.h"
#include "session/Etat.h"

namespace tarvel {

VuePrevisu::VuePrevisu(const Robot& robot, const Vue& vue, QWidget* parent)
    : QOpenGLWidget(parent), robot_(robot), vue_(vue) {
    setObjectName("PicPrevisu");
}

void VuePrevisu::initializeGL() {
    // The fixed state, light and projection of every view; an empty state
    // compiles no element, the previewed robot's lists follow.
    static const Etat kSansRobot;
    Init_OpenGL(width(), height(), kSansRobot);
    CompilerListesPrevisu(robot_);
}

void VuePrevisu::resizeGL(int largeur, int hauteur) {
    Init_Projection(largeur, hauteur);
}

void VuePrevisu::paintGL() {
    const qreal echelle = devicePixelRatioF();
    PrevisuRobot(robot_, vue_, static_cast<int>(width() * echelle), static_cast<int>(height() * echelle));
}

void VuePrevisu::RobotChange() {
    if (context()) {  // otherwise initializeGL compiles them
        makeCurrent();
        CompilerListesPrevisu(robot_);
        doneCurrent();
    }
    update();
}

}  // namespace tarvel
