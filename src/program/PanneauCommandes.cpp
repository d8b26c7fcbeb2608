/*
 * Builds the command panel, a dark framed area placed in twips, with a stop image and a resume
 * image in two states each, loaded from resources numbered 0 and 1.
 */
#include "program/PanneauCommandes.h"

#include <QPixmap>

#include "app/Disposition.h"

namespace tarvel {

PanneauCommandes::PanneauCommandes(QWidget* parent) : QFrame(parent) {
    setObjectName("Picture1");
    setGeometry(RectTwips(8400, 120, 6375, 4935));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QColor(0x2B, 0x35, 0x40));
    setPalette(fond);
    for (int i = 0; i < 2; ++i) {
        ImageARRU[i] = Creer<QLabel>(this, NomIndice("ImageARRU", i), QRect(40, 24, 48, 48));
        ImageARRU[i]->setPixmap(QPixmap(QString(":/images/arret%1.xpm").arg(i)));
        ImageARRU[i]->setToolTip("Arrêt");
        ImageReturn[i] = Creer<QLabel>(this, NomIndice("ImageReturn", i), QRect(40, 88, 48, 48));
        ImageReturn[i]->setPixmap(QPixmap(QString(":/images/reprise%1.xpm").arg(i)));
        ImageReturn[i]->setToolTip("Reprise");
    }
    CacherSurbrillances();
}

void PanneauCommandes::CacherSurbrillances() {
    // Each state-1 image is laid over its state-0 image and hidden, so showing it later covers the
    // other in place.
    ImageARRU[1]->move(ImageARRU[0]->pos());
    ImageARRU[1]->hide();
    ImageReturn[1]->move(ImageReturn[0]->pos());
    ImageReturn[1]->hide();
}

}  // namespace tarvel
