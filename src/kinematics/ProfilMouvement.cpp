#include "kinematics/ProfilMouvement.h"

#include <algorithm>
#include <cmath>

namespace tarvel {

namespace {

// The profile's cruising speed, ds/dt between the two ramps.
double Croisiere(const ProfilMouvement& p) {
    return 1 / (p.duree - p.acceleration);
}

}  // namespace

double ProfilMouvement::Fraction(double t) const {
    if (!(t > 0)) return 0;
    if (t >= duree) return 1;
    const double w = Croisiere(*this);
    const double alpha = w / acceleration;
    if (t < acceleration) return alpha * t * t / 2;
    const double reste = duree - t;
    if (reste < acceleration) return 1 - alpha * reste * reste / 2;
    return w * (t - acceleration / 2);
}

double ProfilMouvement::Vitesse(double t) const {
    if (!(t > 0) || t >= duree) return 0;
    const double w = Croisiere(*this);
    return w * std::min({1.0, t / acceleration, (duree - t) / acceleration});
}

double ProfilMouvement::Acceleration(double t) const {
    if (!(t > 0) || t >= duree) return 0;
    const double alpha = Croisiere(*this) / acceleration;
    if (t < acceleration) return alpha;
    if (duree - t < acceleration) return -alpha;
    return 0;
}

double ProfilMouvement::Instant(double s) const {
    if (!(s > 0)) return 0;
    if (s >= 1) return duree;
    const double w = Croisiere(*this);
    const double alpha = w / acceleration;
    const double rampe = w * acceleration / 2;  // the fraction covered by one ramp
    if (s < rampe) return std::sqrt(2 * s / alpha);
    if (1 - s < rampe) return duree - std::sqrt(2 * (1 - s) / alpha);
    return s / w + acceleration / 2;
}

ProfilMouvement ProfilTrapeze(double V, double A) {
    if (!(V > 0) || !(A > 0)) return {};
    if (V * V >= A) return {V + A / V, A / V};
    const double T = 2 * std::sqrt(A);
    return {T, T / 2};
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
