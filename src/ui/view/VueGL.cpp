#include "ui/view/VueGL.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QThread>

#include "gl/InitOpenGL.h"
#include "gl/ListesAffichage.h"

namespace tarvel {

namespace {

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

void VueGL::resizeEvent(QResizeEvent* evenement) {
    QOpenGLWidget::resizeEvent(evenement);
    if (isValid() || sansContexteSignale_ || size().isEmpty() || !window()->windowHandle()) return;
    sansContexteSignale_ = true;
    // Said from the event loop, not in the middle of the layout that resized the view.
    QMetaObject::invokeMethod(this, &VueGL::ContexteIndisponible, Qt::QueuedConnection);
}

void VueGL::paintGL() {
    OptionsScene o = options_();
    const qreal echelle = devicePixelRatioF();
    o.largeur = static_cast<int>(width() * echelle);
    o.hauteur = static_cast<int>(height() * echelle);
    Dessiner_Scene(etat_, o, placements_);
    ++images_;
}

// Qt turns a repaint into a later update when the window was composed less than
// a screen refresh ago; a move that never returns to the event loop would then
// show only its last step. So each frame waits out the refresh interval, and is
// asked for again if it was put off all the same.
void VueGL::Pic_Paint() {
    // Without a context nothing can be drawn, and no frame would ever come.
    if (!isVisible() || !isValid()) return;
    const qint64 intervalle = IntervalleImageMs();
    for (int essai = 0; essai < 3; ++essai) {
        if (derniereImage_.isValid() && derniereImage_.elapsed() <= intervalle) {
            QThread::msleep(static_cast<unsigned long>(intervalle + 1 - derniereImage_.elapsed()));
        }
        const int avant = images_;
        repaint();
        derniereImage_.start();
        if (images_ != avant) return;
    }
}

qint64 VueGL::IntervalleImageMs() const {
    const QScreen* ecran = screen();
    const qreal frequence = ecran && ecran->refreshRate() > 1 ? ecran->refreshRate() : 60;
    return static_cast<qint64>(1000.0 / frequence) + 1;
}

void VueGL::RecompilerListes() {
    AvecContexte([this] { Creer_Listes(etat_); });
}

void VueGL::AvecContexte(const std::function<void()>& f) {
    if (!context()) return;  // not shown yet: initializeGL will compile everything
    makeCurrent();
    f();
    doneCurrent();
}

void VueGL::mousePressEvent(QMouseEvent* evenement) {
    derniere_ = {static_cast<int>(evenement->position().x()), static_cast<int>(evenement->position().y())};
}

void VueGL::mouseMoveEvent(QMouseEvent* evenement) {
    NaviguerSouris(etat_.vue, derniere_, Boutons(evenement->buttons()), Modificateurs(evenement->modifiers()),
                   static_cast<int>(evenement->position().x()), static_cast<int>(evenement->position().y()));
    Pic_Paint();
}

void VueGL::mouseDoubleClickEvent(QMouseEvent*) {
    etat_.vue = etat_.vueBase;
    Pic_Paint();
}

}  // namespace tarvel
