/*
 * Shared solver helpers: the synchronised-axis shift, the six-axis arm test, one elbow root from
 * PhiCoudes and BetaCoude, and folding rotary values into their limits by whole turns.
 */
#include "kinematics/SolveurCommun.h"

#include <algorithm>
#include <cmath>

#include "geometry/Angles.h"

namespace tarvel {

bool DecalerSynchroAxe(const Robot& robot, Vecteur& p) {
    int k = robot.SynchroAxe;
    if (k == 0) return true;
    if (k < 0 || k > robot.DernierElement()) return false;
    const Element& axe = robot.Elt(k);
    p = AjouterMultiple(p, axe.vecteur, -axe.Valeur);
    return true;
}

bool BrasSixAxesPresent(const Robot& robot) {
    return (robot.NB_axe == 6 || robot.NB_axe == 7) && robot.NB_axe <= robot.DernierElement();
}

RacineCoude ResoudreCoude(double signe, double D, double l1, double l2, double X, double Y) {
    PhisCoude phis = PhiCoudes(D);
    return {signe > 0 ? phis.plus : phis.moins, BetaCoude(signe, D, l1, l2, X, Y)};
}

namespace {

double RamenerParTours(double v, double mini, double maxi) {
    if (v < mini) {
        // The fewest turns that reach mini; if that passes maxi, no whole-turn value fits and v
        // stays. E.g. v = -200 in -180..180 gives 160.
        double tourne = v + 360 * std::ceil((mini - v) / 360);
        return tourne <= maxi ? tourne : v;
    }
    if (v > maxi) {
        double tourne = v - 360 * std::ceil((v - maxi) / 360);
        return tourne >= mini ? tourne : v;
    }
    return v;
}

}  // namespace

void RamenerDansLimites(const Robot& robot, ValeursAxes& valeurs, int premier, int dernier) {
    // Clamped so that neither an absent element nor the eight entries are overrun.
    int fin = std::min({dernier, robot.DernierElement(), static_cast<int>(valeurs.size()) - 1});
    for (int k = std::max(premier, 0); k <= fin; ++k) {
        const Element& e = robot.Elt(k);
        if (e.Type_axe != AxeRotatif) continue;
        double& v = valeurs[k];
        v = RamenerParTours(v, e.Mini_axe, e.Maxi_axe);
    }
}

}  // namespace tarvel
