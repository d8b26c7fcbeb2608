/*
 * Draws the journal's lines top down, one line spacing apart; the journal learns the widget's
 * height and line spacing at construction and again on each resize.
 */
#include "app/MessageLog.h"

#include <QFontDatabase>
#include <QPainter>

namespace tarvel {

MessageLog::MessageLog(QWidget* parent) : QWidget(parent) {
    setObjectName("MessageLOG");
    QFont police = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    police.setPointSize(9);
    setFont(police);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    // The height here comes before any geometry the owner sets; resizeEvent sizes the journal
    // again then.
    journal_.Dimensionner(height(), fontMetrics().lineSpacing());
}

void MessageLog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::Text));
    int y = 0, hauteur = fontMetrics().lineSpacing();
    for (const std::string& ligne : journal_.Lignes()) {
        p.drawText(QRect(2, y, width() - 2, hauteur), Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(ligne));
        y += hauteur;
    }
}

void MessageLog::resizeEvent(QResizeEvent*) {
    journal_.Dimensionner(height(), fontMetrics().lineSpacing());
}

}  // namespace tarvel
