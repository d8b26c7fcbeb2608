/*
 * The trapezoid profile: ProfilArticulaire reduces the axes to two figures, ProfilTrapeze turns
 * them into T and t_a, and ProfilDe derives the cruise speed and ramp fraction the readers use.
 */
#include "kinematics/ProfilMouvement.h"

#include <algorithm>
#include <cmath>

namespace tarvel {

namespace {

// The profile of total time T accelerating for t_a (0 < t_a <= T / 2).
ProfilMouvement ProfilDe(double T, double ta) {
    // The path's area w (T - t_a) is 1, which gives w; a ramp covers half of w t_a. E.g. T = 3,
    // t_a = 1 gives w = 0.5, rampe = 0.25.
    const double w = 1 / (T - ta);
    return {T, ta, w, w * ta / 2};
}

}  // namespace

double ProfilMouvement::Fraction(double t) const {
    if (!(t > 0)) return 0;
    if (t >= duree) return 1;
    const double w = croisiere;
    const double alpha = w / acceleration;
    if (t < acceleration) return alpha * t * t / 2;
    const double reste = duree - t;
    if (reste < acceleration) return 1 - alpha * reste * reste / 2;
    return w * (t - acceleration / 2);
}

double ProfilMouvement::Vitesse(double t) const {
    if (!(t > 0) || t >= duree) return 0;
    const double w = croisiere;
    return w * std::min({1.0, t / acceleration, (duree - t) / acceleration});
}

double ProfilMouvement::Acceleration(double t) const {
    if (!(t > 0) || t >= duree) return 0;
    const double alpha = croisiere / acceleration;
    if (t < acceleration) return alpha;
    if (duree - t < acceleration) return -alpha;
    return 0;
}

double ProfilMouvement::Instant(double s) const {
    if (!(s > 0)) return 0;
    if (s >= 1) return duree;
    // On a ramp s = w t² / (2 t_a), so t = sqrt(2 t_a s / w) = t_a sqrt(s / rampe).
    if (s < rampe) return acceleration * std::sqrt(s / rampe);
    if (1 - s < rampe) return duree - acceleration * std::sqrt((1 - s) / rampe);
    return s / croisiere + acceleration / 2;
}

ProfilMouvement ProfilTrapeze(double V, double A) {
    if (!(V > 0) || !(A > 0)) return {};
    // Cruise at 1 / V for the slowest axis, reached in t_a = A / V; this fits while t_a <= T / 2,
    // that is V^2 >= A. E.g. V = 2, A = 1 gives t_a = 0.5, T = 2.5.
    if (V * V >= A) return ProfilDe(V + A / V, A / V);
    // Otherwise acceleration limits: a triangle with t_a = T / 2 and peak 2 / T, so 4 / T^2 = 1 /
    // A and T = 2 sqrt(A).
    const double T = 2 * std::sqrt(A);
    return ProfilDe(T, T / 2);
}

ProfilMouvement ProfilArticulaire(const Robot& robot, const ValeursAxes& depart, const ValeursAxes& cible,
                                  double pourcent) {
    double V = 0, A = 0;
    for (int k = 1; k <= robot.NB_axe; ++k) {
        const Element& e = robot.Elt(k);
        if (e.Type_axe == AxeCalcule) continue;
        const double course = std::fabs(cible[k] - depart[k]);
        V = std::max(V, course / (e.Vitesse_axe * pourcent / 100));
        A = std::max(A, course / e.Acceleration_axe);
    }
    return ProfilTrapeze(V, A);
}

}  // namespace tarvel
