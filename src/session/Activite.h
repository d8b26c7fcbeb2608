#pragma once
// What the program runner is doing, in one place: the window enables its
// commands from it, and a move lets the window's events through only while
// a run plays.
#include <cstdint>

namespace tarvel {

struct Etat;
class Ihm;

enum class Activite : uint8_t {
    Libre,         // no run, no check
    Mouvement,     // a run, or one step of "Pas à pas", goes through its lines
    Pause,         // a run waits at a PAUSE
    EntrePas,      // "Pas à pas" waits for its next step
    Verification,  // a check goes through the program
};

// Sets the activity and tells the window when it changes.
void DefinirActivite(Etat& etat, Ihm& ihm, Activite activite);

}  // namespace tarvel
