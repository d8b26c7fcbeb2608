/*
 * Builds the line's profile, then reads the time the profile gives each step and scales the whole
 * profile by the largest ratio of needed to allowed axis speed.
 */
#include "kinematics/ProfilLigne.h"

#include <cmath>

namespace tarvel {

ProfilLigneDroite ProfilLigne(const Robot& robot, const ValeursAxes& depart, std::span<const ValeursAxes> poses,
                              double longueur, double pourcent) {
    ProfilLigneDroite p;
    if (poses.empty()) return p;
    p.profil = longueur > 0 ? ProfilTrapeze(longueur / (robot.Vitesse_lineaire * pourcent / 100),
                                            longueur / robot.Acceleration_lineaire)
                            : ProfilArticulaire(robot, depart, poses.back(), pourcent);
    const double n = static_cast<double>(poses.size());
    double facteur = 1;
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const double dt =
            p.profil.Instant((static_cast<double>(i) + 1) / n) - p.profil.Instant(static_cast<double>(i) / n);
        // A step the profile gives no time, as with an all-zero profile, is skipped rather than
        // divided by.
        if (!(dt > 0)) continue;
        const ValeursAxes& avant = i == 0 ? depart : poses[i - 1];
        for (int k = 1; k <= robot.NB_axe; ++k) {
            const Element& e = robot.Elt(k);
            if (e.Type_axe == AxeCalcule) continue;
            const double f = std::fabs(poses[i][k] - avant[k]) / (e.Vitesse_axe * pourcent / 100) / dt;
            if (f > facteur) {
                facteur = f;
                p.axeLimitant = k;
            }
        }
    }
    const ProfilMouvement& q = p.profil;
    // Stretching time by f keeps the path: T and t_a grow by f, cruise speed falls by f, and rampe
    // stays as it is.
    if (facteur > 1) p.profil = {q.duree * facteur, q.acceleration * facteur, q.croisiere / facteur, q.rampe};
    return p;
}

}  // namespace tarvel
