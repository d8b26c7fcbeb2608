/*
 * Builds the dark panel holding the stop and continue images, each as a pair of labels: index 0
 * the plain image, index 1 its highlighted twin kept at the same place. The panel filters the
 * events of all four labels: a move over a label shows that button's twin, a move on the bare
 * panel hides both twins, and a left release inside a label emits ArretDemande or RepriseDemandee.
 */
#include "ui/program/PanneauCommandes.h"

#include <QMouseEvent>
#include <QPixmap>

#include "ui/commun/Disposition.h"

namespace tarvel {

PanneauCommandes::PanneauCommandes(QWidget* parent) : QFrame(parent) {
    setObjectName("Picture1");
    setGeometry(RectTwips(8400 + kElargissementPosition, 120, 6375, 4935));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QColor(0x2B, 0x35, 0x40));
    setPalette(fond);
    setMouseTracking(true);
    // i selects the image file: index 0 the plain picture, index 1 the highlighted one.
    for (int i = 0; i < 2; ++i) {
        ImageARRU[i] = Creer<QLabel>(this, NomIndice("ImageARRU", i), QRect(40, 24, 48, 48));
        ImageARRU[i]->setPixmap(QPixmap(QString(":/images/arret%1.xpm").arg(i)));
        ImageARRU[i]->setToolTip("Arrêt");
        // The continue button is the small one, centred under the stop button.
        ImageReturn[i] = Creer<QLabel>(this, NomIndice("ImageReturn", i), QRect(48, 88, 32, 32));
        ImageReturn[i]->setPixmap(QPixmap(QString(":/images/reprise%1.xpm").arg(i)));
        ImageReturn[i]->setToolTip("Reprise");
        Suivre(ImageARRU[i]);
        Suivre(ImageReturn[i]);
    }
    CacherSurbrillances();
}

void PanneauCommandes::CacherSurbrillances() {
    // Each twin is put back on its plain image's position, so showing it covers that image
    // exactly.
    ImageARRU[1]->move(ImageARRU[0]->pos());
    ImageARRU[1]->hide();
    ImageReturn[1]->move(ImageReturn[0]->pos());
    ImageReturn[1]->hide();
}

// Moves over an image reach it without a button held.
void PanneauCommandes::Suivre(QLabel* image) {
    image->setMouseTracking(true);
    image->installEventFilter(this);
}

bool PanneauCommandes::eventFilter(QObject* cible, QEvent* evenement) {
    const bool arret = cible == ImageARRU[0] || cible == ImageARRU[1];
    const bool reprise = cible == ImageReturn[0] || cible == ImageReturn[1];
    if (!arret && !reprise) return QFrame::eventFilter(cible, evenement);
    if (evenement->type() == QEvent::MouseMove) {
        (arret ? ImageARRU : ImageReturn)[1]->show();
        return true;  // a label passes moves on to the panel, which would hide the twin again
    }
    if (evenement->type() == QEvent::MouseButtonRelease) {
        auto* souris = static_cast<QMouseEvent*>(evenement);
        // The release must fall inside the label it began on, so dragging off a button before
        // letting go sends no request.
        const bool dedans = static_cast<QWidget*>(cible)->rect().contains(souris->position().toPoint());
        if (souris->button() == Qt::LeftButton && dedans) {
            if (arret) Q_EMIT ArretDemande();
            if (reprise) Q_EMIT RepriseDemandee();
        }
    }
    // The labels' events still go on to their normal handling.
    return QFrame::eventFilter(cible, evenement);
}

void PanneauCommandes::mouseMoveEvent(QMouseEvent* evenement) {
    // Reached only for moves on the panel itself, since moves over a label are consumed in
    // eventFilter.
    ImageARRU[1]->hide();
    ImageReturn[1]->hide();
    QFrame::mouseMoveEvent(evenement);
}

}  // namespace tarvel
