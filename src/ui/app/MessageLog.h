#pragma once
// The message log area "MessageLOG": prints the journal's lines in a
// fixed-pitch font, top down; a line wider than the area goes on to the next
// rows, broken between words where it can be, so that no reason is cut off.
#include <QWidget>

#include "base/Journal.h"

namespace tarvel {

class MessageLog : public QWidget {
    Q_OBJECT
public:
    explicit MessageLog(QWidget* parent);
    Journal& journal() { return journal_; }
    const Journal& journal() const { return journal_; }
    // A line into the journal, with the rows it takes.
    void Ecrire(const std::string& texte, int16_t voyant);

Q_SIGNALS:
    // Every line, even one the area later empties away.
    void LigneEcrite(const QString& texte);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    Journal journal_;
};

}  // namespace tarvel
