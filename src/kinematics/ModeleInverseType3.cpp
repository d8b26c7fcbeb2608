/*
 * Solves robot kind 3 in closed form for a six-axis arm. ResoudreBrasCompense turns the base so
 * that a sideways offset lands on the point, then solves the shoulder-elbow triangle in the arm's
 * vertical plane. It sets the last pitch axis so that the three pitch values sum to zero.
 * ModeleInverseType3 shifts p for a synchronised axis and lowers it by the last element's height.
 * It also makes the tool angle relative to the base.
 */
#include "kinematics/ModeleInverseType3.h"

#include <cmath>

#include "base/Erreurs.h"
#include "geometry/Angles.h"
#include "kinematics/SolveurCommun.h"

namespace tarvel {

namespace {

// A lateral offset beyond the head's reach is out of reach as well.
bool BrasResolu(const Robot& robot, const Vecteur& w, ValeursAxes& R) {
    try {
        return ResoudreBrasCompense(robot, w, R, 5);
    } catch (const ErreurArgument&) {
        return false;
    }
}

}  // namespace

bool ResoudreBrasCompense(const Robot& robot, const Vecteur& w, ValeursAxes& R, int n) {
    if (!BrasSixAxesPresent(robot) || n < 0 || n > robot.DernierElement()) return false;
    int N = robot.NB_axe;
    double e = 0;
    for (int i = 0; i <= n; ++i) e += Origine(robot, i).y;
    double rho = std::sqrt(std::pow(w.x, 2) + std::pow(w.y, 2)), rhoPrime = rho, a = 0;
    if (e != 0) {
        // An offset cannot be met when the point lies on the base axis or when the offset exceeds
        // the point's horizontal distance.
        if (rho == 0 || !DecalageAtteignable(e / rho)) return false;
        a = ArcSinus(e / rho);
        // With rho = 5 and e = 3, the base turns asin 0.6, about 36.87 degrees, off the point's
        // bearing, and the reach left in the arm's plane is 4.
        rhoPrime = rho * std::cos(a);
        a = a * RadEnDeg;
    }
    double base = RadEnDeg * AnglePolaire(w.x, w.y) - a;

    Vecteur S = PlanXZ(AjouterMultiple(Origine(robot, N - 5), Origine(robot, N - 4), 1));
    Vecteur E = AjouterMultiple(S, PlanXZ(Origine(robot, N - 3)), 1);
    Vecteur P = AjouterMultiple(E, PlanXZ(Origine(robot, N - 2)), 1);
    double l = Distance(S, E), m = Distance(E, P);
    // The end link's y offset is already in e; its reach lies along the arm.
    double X = rhoPrime - Origine(robot, n).x - S.x, Z = w.z - S.z;
    double D = SinusCoude(X, Z, l, m);
    if (!CoudeAtteignable(D)) return false;

    auto k = [N](int decalage) { return N - decalage; };
    R[k(5)] = base;
    R[k(3)] = -ResoudreCoude(1, D, l, m, X, Z).phi;
    R[k(4)] = 90 - ResoudreCoude(-1, D, l, m, X, Z).beta;
    // The three pitch values sum to zero, so the pitch of the last link is the same as at all
    // zeros.
    R[k(2)] = -(R[k(4)] + R[k(3)]);
    return true;
}

ReponseModele ModeleInverseType3(const Robot& robot, Vecteur& p, double C, ValeursAxes& resultat) {
    if (!DecalerSynchroAxe(robot, p)) return ReponseRefusee(Refus::SynchroAxeSansElement);
    // Entries that are not written below stay 0, because resultat is replaced whole.
    ValeursAxes R{};
    bool resolu = false;
    if (BrasSixAxesPresent(robot)) {
        int N = robot.NB_axe;
        Vecteur w = AjouterMultiple({p.x, p.y, p.z - Origine(robot, N).z}, robot.Pt, 1);
        resolu = BrasResolu(robot, w, R);
    }
    if (!resolu) return ReponseRefusee(Refus::PointInaccessible);
    int N = robot.NB_axe;
    // The tool turns about the vertical with the base, not with the shoulder.
    R[N] = C - R[N - 5];
    RamenerDansLimites(robot, R, robot.NB_axe - 5, robot.NB_axe);
    resultat = R;
    return ReponseAtteinte();
}

}  // namespace tarvel
