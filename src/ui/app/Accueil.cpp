/*
 * Builds the frameless splash window. Its size is the picture's, the picture fills it, and two
 * labels in bold 18-point coloured text on a transparent background show the title and the
 * progress text. It opens 160 pixels from the top of the screen, and Centrer then moves it only
 * horizontally over a given window.
 */
#include "ui/app/Accueil.h"

#include <QApplication>
#include <QPixmap>

#include "ui/commun/Disposition.h"

namespace tarvel {

namespace {

QLabel* Texte(QWidget* parent, const char* nom, const QString& texte, QRect place) {
    auto* l = Creer<QLabel>(parent, nom, place);
    l->setText(texte);
    QFont police("DejaVu Sans", 18);
    police.setBold(true);
    l->setFont(police);
    QPalette couleur = l->palette();
    couleur.setColor(QPalette::WindowText, QColor(0xC0, 0xC0, 0x00));
    l->setPalette(couleur);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

}  // namespace

Accueil::Accueil(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName("frmInvite");
    QPixmap image(":/images/accueil.xpm");
    setFixedSize(image.size());
    auto* fond = Creer<QLabel>(this, "Picture1", rect());
    fond->setPixmap(image);
    LabelTitre = Texte(this, "LabelTitre", "Tarvel", QRect(16, 12, 300, 34));
    Label = Texte(this, "Label", "Chargement Configuration", QRect(16, 140, 400, 34));
    move(x(), 160);
}

void Accueil::Centrer(const QWidget& fenetre) {
    // Example: a window at x 100 that is 1000 wide, with a 400-wide splash, gives x = 100 + (1000
    // - 400) / 2 = 400.
    move(fenetre.geometry().x() + (fenetre.width() - width()) / 2, y());
}

}  // namespace tarvel
