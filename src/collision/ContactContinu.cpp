#include "collision/ContactContinu.h"

#include <cmath>

#include "collision/Distance.h"

namespace tarvel {

namespace {

double DistancePaire(const ObjetCollision& a, const ObjetCollision& b, PaireObjets paire,
                     std::span<const Repere> placements, double plafond) {
    return DistanceObjets(a, placements[static_cast<std::size_t>(paire.a)], b,
                          placements[static_cast<std::size_t>(paire.b)], plafond);
}

}  // namespace

bool EnContact(const ObjetCollision& a, const Repere& placementA, const ObjetCollision& b, const Repere& placementB,
               double marge) {
    // Just above the threshold, so that a pair at the threshold gets its distance.
    const double seuil = SeuilContact(marge);
    return DistanceObjets(a, placementA, b, placementB, std::nextafter(seuil, HUGE_VAL)) <= seuil;
}

ContactPas PremierContact(const ObjetCollision& a, const ObjetCollision& b, PaireObjets paire, double vitesse,
                          double marge, double fin, PosesPas& poses) {
    const double seuil = SeuilContact(marge);
    // An advance keeps the pair at least half the tolerance beyond the margin,
    // so that it never passes a pose in contact, and gains at least that much.
    const double garde = marge + kToleranceContact / 2;
    const bool borne = std::isfinite(vitesse);
    double t = borne ? 0 : fin;
    for (;;) {
        const double reste = fin - t;
        const double plafond = borne ? std::nextafter(vitesse * reste + seuil, HUGE_VAL) : HUGE_VAL;
        const double d = DistancePaire(a, b, paire, poses.Placer(t), plafond);
        if (d <= seuil) return {true, t, d};
        if (d >= plafond || reste <= 0) return {};
        const double suivant = t + (d - garde) / vitesse;
        if (suivant < fin) {
            t = suivant;
        } else if (fin < 1) {
            return {};
        } else {
            t = 1;
        }
    }
}

}  // namespace tarvel
