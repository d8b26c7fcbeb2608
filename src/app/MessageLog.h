#pragma once
// The message log area "MessageLOG": prints the journal's lines in a
// fixed-pitch font, top down, cut at its edges.
#include <QWidget>

#include "app/Journal.h"

namespace tarvel {

class MessageLog : public QWidget {
    Q_OBJECT
public:
    explicit MessageLog(QWidget* parent);
    Journal& journal() { return journal_; }
    const Journal& journal() const { return journal_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    Journal journal_;
};

}  // namespace tarvel
