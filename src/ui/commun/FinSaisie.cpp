/*
 * Watches a line edit through an event filter owned by a given object and calls the callback once
 * per completed edit. An edit completes on Enter, or on losing focus to another control when Enter
 * has not already completed it. The flag complete_ links the two paths, so leaving the box after
 * Enter calls nothing again.
 */
#include "ui/commun/FinSaisie.h"

#include <QFocusEvent>

namespace tarvel {

namespace {

bool VersUnAutreControle(const QFocusEvent* evenement) {
    // Focus that moves because of window activation or a popup counts neither as leaving nor as
    // entering.
    return evenement->reason() != Qt::ActiveWindowFocusReason && evenement->reason() != Qt::PopupFocusReason;
}

class FinSaisie : public QObject {
public:
    FinSaisie(QLineEdit* boite, QObject* proprietaire, std::function<void()> valider)
        : QObject(proprietaire), valider_(std::move(valider)) {
        boite->installEventFilter(this);
        connect(boite, &QLineEdit::returnPressed, this, [this] {
            valider_();
            complete_ = true;
        });
        // Any typed change makes the edit incomplete again.
        connect(boite, &QLineEdit::textEdited, this, [this] { complete_ = false; });
    }

protected:
    bool eventFilter(QObject* cible, QEvent* evenement) override {
        if (evenement->type() == QEvent::FocusIn && VersUnAutreControle(static_cast<QFocusEvent*>(evenement))) {
            complete_ = false;
        } else if (evenement->type() == QEvent::FocusOut && VersUnAutreControle(static_cast<QFocusEvent*>(evenement))) {
            if (!complete_) valider_();
        }
        return QObject::eventFilter(cible, evenement);
    }

private:
    std::function<void()> valider_;
    bool complete_ = false;
};

}  // namespace

void SurFinSaisie(QLineEdit* boite, QObject* proprietaire, std::function<void()> valider) {
    new FinSaisie(boite, proprietaire, std::move(valider));
}

void TerminerSaisie(QWidget& widget) {
    QWidget* focus = widget.window()->focusWidget();
    // clearFocus sends the box a FocusOut with Qt's "other" reason, so its filter validates
    // exactly as it would on leaving.
    if (qobject_cast<QLineEdit*>(focus) && focus->hasFocus()) focus->clearFocus();
}

}  // namespace tarvel
