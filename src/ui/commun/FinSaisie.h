#pragma once
// When the edit of a box is complete: the box loses the focus to another
// control of its window (a switch to another window or to a menu is no
// completion), Enter is pressed in it, or a command completes it first.
#include <QLineEdit>
#include <functional>

namespace tarvel {

// Runs `valider` each time the edit of `boite` is complete. After Enter the
// box counts as complete until the user types into it or enters it again, so
// leaving it then validates nothing twice. The watch ends with `proprietaire`.
void SurFinSaisie(QLineEdit* boite, QObject* proprietaire, std::function<void()> valider);

// Completes the edit of the box that has the focus in `widget`'s window,
// exactly as leaving it would: commands call it before they run, so that
// they never overtake an edit nor leave it to be played later.
void TerminerSaisie(QWidget& widget);

}  // namespace tarvel
