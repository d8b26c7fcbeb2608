/*
 * A Qt OpenGL widget that shows the scene of a shared Etat. Qt calls initializeGL, resizeGL and
 * paintGL, which hand off to the drawing functions. A mouse drag moves etat_.vue and redraws at
 * once, and a double click restores vueBase. Display lists are rebuilt only while the widget's
 * context is current, through AvecContexte.
 */
#include "view/VueGL.h"

#include <QMouseEvent>

#include "view/InitOpenGL.h"
#include "view/ListesAffichage.h"

namespace tarvel {

namespace {

// Only the left and right buttons are mapped to the program's flags; any other button adds
// nothing.
int Boutons(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? BoutonGauche : 0) | (b & Qt::RightButton ? BoutonDroit : 0);
}

int Modificateurs(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? ModifMaj : 0) | (m & Qt::ControlModifier ? ModifCtrl : 0) |
           (m & Qt::AltModifier ? ModifAlt : 0);
}

}  // namespace

VueGL::VueGL(Etat& etat, std::function<OptionsScene()> options, QWidget* parent)
    : QOpenGLWidget(parent), etat_(etat), options_(std::move(options)) {
    setObjectName("Pic");
}

void VueGL::initializeGL() {
    // A new context (also after the widget moves to another window): every list again.
    Init_OpenGL(width(), height(), etat_);
}

void VueGL::resizeGL(int largeur, int hauteur) {
    Init_Projection(largeur, hauteur);
}

void VueGL::paintGL() {
    OptionsScene o = options_();
    // The scene is drawn in device pixels: a widget 800 wide at a ratio of 2 gives 1600.
    const qreal echelle = devicePixelRatioF();
    o.largeur = static_cast<int>(width() * echelle);
    o.hauteur = static_cast<int>(height() * echelle);
    Dessiner_Scene(etat_, o);
    // images_ counts the frames drawn.
    ++images_;
}

void VueGL::Pic_Paint() {
    // repaint draws immediately instead of queuing an update, and a hidden widget is not drawn.
    if (isVisible()) repaint();
}

void VueGL::RecompilerListes() {
    // Display lists belong to a GL context, so they must be compiled while this widget's context
    // is current.
    AvecContexte([this] { Creer_Listes(etat_.robot, etat_.Piece, etat_.ModeAffichage); });
}

void VueGL::AvecContexte(const std::function<void()>& f) {
    if (!context()) return;  // not shown yet: initializeGL will compile everything
    makeCurrent();
    f();
    doneCurrent();
}

void VueGL::mousePressEvent(QMouseEvent* evenement) {
    // The press records the point from which NaviguerSouris measures the first drag movement.
    derniere_ = {static_cast<int>(evenement->position().x()), static_cast<int>(evenement->position().y())};
}

void VueGL::mouseMoveEvent(QMouseEvent* evenement) {
    NaviguerSouris(etat_.vue, derniere_, Boutons(evenement->buttons()), Modificateurs(evenement->modifiers()),
                   static_cast<int>(evenement->position().x()), static_cast<int>(evenement->position().y()));
    Pic_Paint();
}

void VueGL::mouseDoubleClickEvent(QMouseEvent*) {
    // A double click puts back the base view and redraws.
    etat_.vue = etat_.vueBase;
    Pic_Paint();
}

}  // namespace tarvel
