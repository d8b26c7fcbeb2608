/*
 * Draws the journal as wrapped rows. Ecrire lays each new line out at the current width to count
 * its rows and gives that count to the journal. The journal is sized in whole lines from the
 * widget's height. paintEvent lays every kept line out again at the current width, so a resize
 * rewraps all of them. resizeEvent gives the journal its new height.
 */
#include "ui/app/MessageLog.h"

#include <QFontDatabase>
#include <QPainter>
#include <QTextLayout>

namespace tarvel {

namespace {

// Lays `layout` out in rows of `largeur` pixels, `hauteur` apart; the rows.
int DisposerRangees(QTextLayout& layout, int largeur, int hauteur) {
    QTextOption option;
    // Breaks between words, but also inside a word longer than a row.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int rangees = 0;
    // createLine returns an invalid line once all the text is placed; an empty string gives zero
    // rows.
    for (QTextLine rangee = layout.createLine(); rangee.isValid(); rangee = layout.createLine()) {
        rangee.setLineWidth(largeur);
        rangee.setPosition(QPointF(0, rangees * hauteur));
        ++rangees;
    }
    layout.endLayout();
    return rangees;
}

}  // namespace

MessageLog::MessageLog(QWidget* parent) : QWidget(parent) {
    setObjectName("MessageLOG");
    QFont police = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    police.setPointSize(9);
    setFont(police);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    // Run with the height the widget has at construction; resizeEvent sets it again once the real
    // size is known.
    journal_.Dimensionner(height(), fontMetrics().lineSpacing());
}

void MessageLog::Ecrire(const std::string& texte, int16_t voyant) {
    QTextLayout layout(QString::fromStdString(texte), font());
    // width() - 2 matches the 2-pixel left offset used when drawing, so the count agrees with what
    // paintEvent shows.
    journal_.Ecrire(texte, voyant, DisposerRangees(layout, width() - 2, fontMetrics().lineSpacing()));
    Q_EMIT LigneEcrite(layout.text());
}

void MessageLog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::Text));
    const int hauteur = fontMetrics().lineSpacing();
    int y = 0;
    for (const std::string& ligne : journal_.Lignes()) {
        QTextLayout layout(QString::fromStdString(ligne), font());
        const int rangees = DisposerRangees(layout, width() - 2, hauteur);
        layout.draw(&p, QPointF(2, y));
        // An empty line still takes one row, since 0 would stack the next line on it. For example,
        // a line wrapped into 3 rows at a 14-pixel spacing moves y down by 42.
        y += hauteur * std::max(rangees, 1);
    }
}

void MessageLog::resizeEvent(QResizeEvent*) {
    journal_.Dimensionner(height(), fontMetrics().lineSpacing());
}

}  // namespace tarvel
