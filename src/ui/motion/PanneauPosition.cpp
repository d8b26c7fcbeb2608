/*
 * Builds two frames of right-aligned boxes. PanneauAbsolu holds 12: the tool point's X, Y, Z at
 * 0..2, then a 3×3 grid where index 3 + 3c + r puts the vectors Vx, Vy, Vz in columns c and their
 * components I, J, K in rows r. AfficherRepereOutil fills box 3k + c with component c of the point
 * (k = 0) or vector k, which lands on that grid. PanneauTransformation starts hidden and shows the
 * robot's MatriceRepere and Pt as exact texts, each box's tooltip following its text.
 */
#include "ui/motion/PanneauPosition.h"

#include <QLabel>

#include "base/Conventions.h"
#include "geometry/Angles.h"
#include "ui/commun/Disposition.h"

namespace tarvel {

namespace {

// All legends share the name "LabelAxeAbsolu"; the indices (0..8 in the first frame, 9..15 in the
// second) keep each name distinct.
void Legende(QWidget* parent, int indice, const char* texte, QRect place) {
    auto* l = Creer<QLabel>(parent, NomIndice("LabelAxeAbsolu", indice), place);
    l->setText(texte);
    l->setAlignment(Qt::AlignCenter);
}

QLineEdit* Case(QWidget* parent, const QString& nom, QRect place) {
    auto* c = Creer<QLineEdit>(parent, nom, place);
    c->setAlignment(Qt::AlignRight);
    return c;
}

// The exact text of a double is longer than a box: the tooltip holds it whole.
QLineEdit* CaseExacte(QWidget* parent, const QString& nom, QRect place) {
    QLineEdit* c = Case(parent, nom, place);
    // Every text change, from setText or from typing, is copied into the tooltip.
    QObject::connect(c, &QLineEdit::textChanged, c, &QLineEdit::setToolTip);
    return c;
}

}  // namespace

PanneauAbsolu::PanneauAbsolu(QWidget* parent) : QGroupBox("Position Absolue", parent) {
    setObjectName("FrameXYZABC");
    setGeometry(RectTwips(3840, 0, 2175 + kElargissementPosition, 2895));
    const char* lignes[] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i) {
        Legende(this, i, lignes[i], QRect(4, 20 + 22 * i, 16, 20));
        AxeAbsolu[i] = Case(this, NomIndice("AxeAbsolu", i), QRect(22, 20 + 22 * i, 80, 20));
    }
    const char* rangs[] = {"I", "J", "K"};
    const char* colonnes[] = {"Vx", "Vy", "Vz"};
    for (int c = 0; c < 3; ++c) Legende(this, 6 + c, colonnes[c], QRect(20 + 50 * c, 88, 49, 16));
    for (int r = 0; r < 3; ++r) {
        Legende(this, 3 + r, rangs[r], QRect(4, 106 + 22 * r, 16, 20));
        for (int c = 0; c < 3; ++c) {
            // Example: c = 2 (Vz), r = 1 (J) gives index 10, which AfficherRepereOutil fills with
            // Vz.y.
            int i = 3 + 3 * c + r;
            AxeAbsolu[i] = Case(this, NomIndice("AxeAbsolu", i), QRect(20 + 50 * c, 106 + 22 * r, 49, 20));
        }
    }
}

void PanneauAbsolu::AfficherRepereOutil(const RepereOutil& r) {
    const Vecteur* vecteurs[] = {&r.Pt, &r.Vx, &r.Vy, &r.Vz};
    for (int k = 0; k < 4; ++k) {
        const double composantes[] = {vecteurs[k]->x, vecteurs[k]->y, vecteurs[k]->z};
        for (int c = 0; c < 3; ++c) {
            AxeAbsolu[3 * k + c]->setText(QString::fromStdString(TexteNombre(ArrondiDecimales(composantes[c], 3))));
        }
    }
}

PanneauTransformation::PanneauTransformation(QWidget* parent) : QGroupBox("Matrice de transformation", parent) {
    setObjectName("FrameTransformation");
    setGeometry(RectTwips(3840, 2880, 2175 + kElargissementPosition, 2415));
    const char* colonnes[] = {"Z", "Y", "X"};
    // Headers in reverse order: k = 0 ("Z") lands at x = 24 + 98 = 122 and "X" at 24, so they read
    // X, Y, Z from left to right.
    for (int k = 0; k < 3; ++k) Legende(this, 9 + k, colonnes[k], QRect(24 + 49 * (2 - k), 18, 48, 16));
    const char* rangs[] = {"Vz", "Vy", "Vx", "Pt"};
    // Vx, Vy, Vz at 36, 60, 84 match the box rows 36 + 24r for r = 0, 1, 2; Pt matches the point
    // row at 112.
    const int hauteurs[] = {84, 60, 36, 112};
    for (int k = 0; k < 4; ++k) Legende(this, 12 + k, rangs[k], QRect(2, hauteurs[k], 22, 20));
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Box row r sits at height 36 + 24r, column c at x = 24 + 49c.
            int i = 3 * r + c;
            Mat[i] = CaseExacte(this, NomIndice("Mat", i), QRect(24 + 49 * c, 36 + 24 * r, 48, 20));
        }
    }
    for (int k = 0; k < 3; ++k) Pt[k] = CaseExacte(this, NomIndice("Pt", k), QRect(24 + 49 * k, 112, 48, 20));
    // The frame stays hidden until something shows it.
    hide();
}

void PanneauTransformation::AfficherMatrice(const Robot& robot) {
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Mat[3c + r] takes MatriceRepere[r][c], so column c of the matrix is shown as screen
            // row c (Vx, Vy, Vz). For example, MatriceRepere[1][0] goes to Mat[1], row Vx, column
            // Y.
            Mat[3 * c + r]->setText(QString::fromStdString(TexteNombreExact(robot.MatriceRepere[r][c])));
        }
    }
    const double pt[] = {robot.Pt.x, robot.Pt.y, robot.Pt.z};
    for (int k = 0; k < 3; ++k) Pt[k]->setText(QString::fromStdString(TexteNombreExact(pt[k])));
}

}  // namespace tarvel
