/*
 * Builds the "Position Destination" frame: six bold-labelled boxes X to C, the two configuration
 * check boxes, the undo / go / redo tool buttons and three indicator pictures created at one spot.
 * PreparerChamps then shows only the fields a robot kind uses. EmpilerVoyants stacks lights 1 and
 * 2 on light 0 and hides them, so light 0 shows until one of them is shown over it.
 */
#include "ui/motion/PanneauDestination.h"

#include <QPixmap>
#include <QStyle>

#include "ui/commun/Disposition.h"

namespace tarvel {

namespace {

// The icon comes from the parent's style, so it follows the platform theme; the tooltip names the
// action.
QToolButton* Bouton(QWidget* parent, const char* nom, QStyle::StandardPixmap image, const char* aide, QRect place) {
    auto* b = Creer<QToolButton>(parent, nom, place);
    b->setIcon(parent->style()->standardIcon(image));
    b->setIconSize(QSize(22, 22));
    b->setToolTip(aide);
    return b;
}

}  // namespace

PanneauDestination::PanneauDestination(QWidget* parent) : QGroupBox("Position Destination", parent) {
    setObjectName("FrameDestination");
    setGeometry(RectTwips(6000 + kElargissementPosition, 120, 2295, 3855));
    const char* legendes[] = {"X", "Y", "Z", "A", "B", "C"};
    for (int i = 0; i < 6; ++i) {
        // Rows 23 pixels apart from y = 20: row 5 (C) starts at 135 and ends at 156, just above
        // the check box at 160.
        int y = 20 + 23 * i;
        LabelAxeDestination[i] = Creer<QLabel>(this, NomIndice("LabelAxeDestination", i), QRect(8, y, 16, 21));
        LabelAxeDestination[i]->setText(legendes[i]);
        QFont gras = LabelAxeDestination[i]->font();
        gras.setBold(true);
        LabelAxeDestination[i]->setFont(gras);
        AxeDestination[i] = Creer<QLineEdit>(this, NomIndice("AxeDestination", i), QRect(26, y, 90, 21));
        AxeDestination[i]->setText("0");
        AxeDestination[i]->setAlignment(Qt::AlignRight);
    }
    PositionHaute = Creer<QCheckBox>(this, "PositionHaute", QRect(8, 160, 130, 18));
    PositionHaute->setText("Position Haute");
    PositionGauche = Creer<QCheckBox>(this, "PositionGauche", QRect(8, 178, 130, 18));
    PositionGauche->setText("Position Gauche");
    CommandUndo = Bouton(this, "CommandUndo", QStyle::SP_ArrowBack, "Annuler", QRect(8, 202, 32, 32));
    CommandGoto = Bouton(this, "CommandGoto", QStyle::SP_MediaPlay, "Aller", QRect(44, 202, 32, 32));
    CommandRedo = Bouton(this, "CommandRedo", QStyle::SP_ArrowForward, "Refaire", QRect(80, 202, 32, 32));
    for (int i = 0; i < 3; ++i) {
        // All three lights get the same rectangle; EmpilerVoyants later moves 1 and 2 onto light
        // 0's current position.
        PictureVoyant[i] = Creer<QLabel>(this, NomIndice("PictureVoyant", i), QRect(117, 202, 31, 31));
        PictureVoyant[i]->setPixmap(QPixmap(QString(":/images/voyant%1.xpm").arg(i)));
    }
}

void PanneauDestination::PreparerChamps(int16_t type) {
    // A kind outside 1..4 returns before any change, leaving every field as it was.
    if (type < 1 || type > 4) return;
    // Kinds 2 and 4 take the whole orientation; only the closed forms have configurations to choose.
    const bool angles = type == 2 || type == 4;
    // Only A and B (indices 3 and 4) depend on the kind; X, Y, Z and C stay visible for every
    // kind. For example, kind 3 hides A, B and both check boxes.
    for (int i = 3; i <= 4; ++i) {
        AxeDestination[i]->setVisible(angles);
        LabelAxeDestination[i]->setVisible(angles);
    }
    PositionHaute->setVisible(type == 2);
    PositionGauche->setVisible(type == 1 || type == 2);
}

void PanneauDestination::EmpilerVoyants() {
    // raise puts each light above light 0, so a shown one covers it; hide keeps both out of sight
    // until shown.
    for (int i = 1; i <= 2; ++i) {
        PictureVoyant[i]->move(PictureVoyant[0]->pos());
        PictureVoyant[i]->raise();
        PictureVoyant[i]->hide();
    }
}

}  // namespace tarvel
