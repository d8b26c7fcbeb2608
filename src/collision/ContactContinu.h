#pragma once
// One test of contact, and the search for the first contact of a pair along
// a step. Two objects are in contact when their distance is at most the
// margin plus a tolerance far below what a robot cell can tell apart; a step
// is followed by conservative advancement: at each fraction reached, the
// distance, less what both objects can move over the rest of the step, tells
// how far on nothing can touch.
#include <span>

#include "collision/Controle.h"

namespace tarvel {

inline constexpr double kToleranceContact = 1e-6;  // length units

inline double SeuilContact(double marge) {
    return marge + kToleranceContact;
}

bool EnContact(const ObjetCollision& a, const Repere& placementA, const ObjetCollision& b, const Repere& placementB,
               double marge);

// Where the objects stand at a fraction t of the step (0 its start, 1 its end).
class PosesPas {
public:
    virtual ~PosesPas() = default;
    virtual std::span<const Repere> Placer(double t) = 0;
};

struct ContactPas {
    bool contact = false;
    double t = 0;         // the first fraction found in contact
    double distance = 0;  // the pair's distance there
};

// The first fraction in [0, fin] where the pair is in contact, from the bound
// `vitesse` on how fast the pair's distance may change (length units per unit
// of t). Every fraction before the one returned keeps the pair farther than
// the margin. `borne` is a lower bound of the distance at the step's start;
// when no contact is found up to the step's end (fin = 1), the end is tested
// as such and `borne` becomes a lower bound of the distance there, so that a
// pair far enough apart goes through the next steps without a query. An
// unbounded speed leaves only the end to test.
ContactPas PremierContact(const ObjetCollision& a, const ObjetCollision& b, PaireObjets paire, double vitesse,
                          double marge, double fin, PosesPas& poses, double& borne);

}  // namespace tarvel
