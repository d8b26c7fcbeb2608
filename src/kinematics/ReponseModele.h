#pragma once
// What a solver answers: the destination reached, or refused and why. The
// solvers write nothing themselves; the session tells the user.

namespace tarvel {

enum class Resolution {
    Atteinte,    // the caller's values hold the axis values
    Refusee,     // `refus` says why; the caller's values are left as they were
    SansModele,  // a kind other than 1, 2 or 3: nothing done
};

enum class Refus {
    Aucun,
    PointInaccessible,      // out of the arm's reach, or no arm to reach with
    SynchroAxeSansElement,  // the robot's SynchroAxe names no element
    ElementsManquants,      // kind 1 without its elements 1 to 4
    BrasDeLongueurNulle,    // kind 1 with a link of zero length
};

struct ReponseModele {
    Resolution resolution = Resolution::Atteinte;
    Refus refus = Refus::Aucun;
    // Reached with the arm leaning back, the base half a turn from the
    // destination's side: the user sees it swing round.
    bool arriere = false;

    bool operator==(const ReponseModele&) const = default;
};

constexpr ReponseModele ReponseAtteinte(bool arriere = false) {
    return {Resolution::Atteinte, Refus::Aucun, arriere};
}

constexpr ReponseModele ReponseRefusee(Refus refus) {
    return {Resolution::Refusee, refus, false};
}

}  // namespace tarvel
