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

// A lower bound a few times below the distance still lets a pair far from
// contact advance a good part of the way, and reaches far fewer facets: on
// the palletiser's demo it cut the whole check by five.
constexpr double kFacteurAvance = 4;

double MinorantPaire(const ObjetCollision& a, const ObjetCollision& b, PaireObjets paire,
                     std::span<const Repere> placements, double plafond) {
    return MinorantDistance(a, placements[static_cast<std::size_t>(paire.a)], b,
                            placements[static_cast<std::size_t>(paire.b)], plafond, kFacteurAvance);
}

}  // namespace

bool EnContact(const ObjetCollision& a, const Repere& placementA, const ObjetCollision& b, const Repere& placementB,
               double marge) {
    // Just above the threshold, so that a pair at the threshold gets its distance.
    const double seuil = SeuilContact(marge);
    return DistanceObjets(a, placementA, b, placementB, std::nextafter(seuil, HUGE_VAL)) <= seuil;
}

ContactPas PremierContact(const ObjetCollision& a, const ObjetCollision& b, PaireObjets paire, double vitesse,
                          double marge, double fin, PosesPas& poses, double& borne) {
    const double seuil = SeuilContact(marge);
    // An advance keeps the pair at least half the tolerance beyond the margin,
    // so that it never passes a pose in contact, and gains at least that much.
    const double garde = marge + kToleranceContact / 2;
    const bool borneeVitesse = std::isfinite(vitesse);
    if (!borneeVitesse && fin < 1) return {};
    double t = borneeVitesse ? 0 : 1;
    double minimum = borneeVitesse ? borne : -HUGE_VAL;  // a lower bound of the distance at t
    for (;;) {
        if (minimum > garde) {
            // Coast on the lower bound as far as it goes.
            const double suivant = vitesse > 0 ? t + (minimum - garde) / vitesse : HUGE_VAL;
            if (suivant < fin) {
                t = suivant;
                minimum = garde;
            } else if (fin < 1) {
                return {};
            } else {
                const double aLaFin = minimum - vitesse * (1 - t);
                t = 1;
                minimum = aLaFin;
                if (aLaFin > seuil) {
                    borne = aLaFin;
                    return {};
                }
            }
        }
        // Farther than this, nothing can touch before the step's end.
        const double plafond = borneeVitesse ? std::nextafter(seuil + vitesse * (1 - t), HUGE_VAL) : HUGE_VAL;
        const std::span<const Repere> placements = poses.Placer(t);
        double d = MinorantPaire(a, b, paire, placements, plafond);
        if (d <= seuil) d = DistancePaire(a, b, paire, placements, plafond);
        if (d <= seuil) return {true, t, d};
        if (t == 1) {
            borne = d;
            return {};
        }
        minimum = d;
    }
}

}  // namespace tarvel
