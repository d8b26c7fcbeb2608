#pragma once
// Answers the modal dialog that the next command of a window test opens.
#include <QApplication>
#include <QTimer>
#include <functional>

namespace tarvel {

// Runs `reponse` on the modal dialog of type T that the next command opens.
template <typename T>
void Repondre(std::function<void(T&)> reponse) {
    auto* minuterie = new QTimer;
    QObject::connect(minuterie, &QTimer::timeout, [minuterie, reponse] {
        auto* dialogue = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialogue) return;
        minuterie->stop();
        minuterie->deleteLater();
        reponse(*dialogue);
    });
    minuterie->start(20);
}

}  // namespace tarvel
