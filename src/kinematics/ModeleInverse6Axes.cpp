#include "kinematics/ModeleInverse6Axes.h"

#include <cmath>

#include "app/Erreurs.h"
#include "geometry/Angles.h"
#include "kinematics/Chaine.h"
#include "kinematics/Orientation.h"
#include "kinematics/SolveurCommun.h"

namespace tarvel {

namespace {

// The arm in its vertical plane: shoulder height d and forward offset g,
// upper arm l, forearm m from the elbow straight to the wrist centre, and the
// angle o (degrees) between that line and the forearm's last part.
struct GeometrieBras {
    double d, g, l, m, o;
};

GeometrieBras MesurerBras(const Robot& robot) {
    int N = robot.NB_axe;
    Vecteur S = PlanXZ(AjouterMultiple(Origine(robot, N - 5), Origine(robot, N - 4), 1));
    Vecteur E = AjouterMultiple(S, PlanXZ(Origine(robot, N - 3)), 1);
    Vecteur J = AjouterMultiple(E, PlanXZ(Origine(robot, N - 2)), 1);
    Vecteur P = AjouterMultiple(J, PlanXZ(Origine(robot, N - 1)), 1);
    return {S.z, S.x, Distance(S, E), Distance(E, P), 180 - AngleSegments(E, P, J)};
}

double DecalageLateral(const Robot& robot) {
    double e = 0;
    for (int i = robot.NB_axe - 5; i <= robot.NB_axe; ++i) e += Origine(robot, i).y;
    return e;
}

// The wrist values for the destination's approach axis a and z axis c; each
// wrist frame continues the arm's frame with the entries set so far. Only the
// frames' axes are read: their origins are not computed.
void OrienterPoignet(const Robot& robot, const Vecteur& a, const Vecteur& c, bool positionGauche, ValeursAxes& r) {
    int N = robot.NB_axe;
    auto n2 = static_cast<std::size_t>(N - 2), n1 = static_cast<std::size_t>(N - 1), n = static_cast<std::size_t>(N);
    Repere bras = RepereIdentite;
    ProlongerAxesElement(bras, robot, r, 0, N - 3);

    Repere w = bras;
    ProlongerAxesElement(w, robot, r, N - 2, N - 1);
    double droit = AngleVecteursSigne(w.Vz, SoustraireMultiple(a, w.Vx, ProduitScalaire(w.Vx, a)), w.Vx);
    // The half turn goes the way that stays under the flipped axis's own limit.
    double retourne = droit + 180 > robot.Elements[n2].Maxi_axe ? droit - 180 : droit + 180;
    r[n2] = positionGauche ? retourne : droit;

    // The frame after the first wrist axis serves both later walks.
    Repere poignet = bras;
    ProlongerAxesElement(poignet, robot, r, N - 2, N - 2);
    w = poignet;
    ProlongerAxesElement(w, robot, r, N - 1, N - 1);
    r[n1] = AngleVecteursSigne(w.Vx, SoustraireMultiple(a, w.Vy, ProduitScalaire(w.Vy, a)), w.Vy);

    w = poignet;
    ProlongerAxesElement(w, robot, r, N - 1, N - 1);
    r[n] = AngleVecteursSigne(w.Vz, SoustraireMultiple(c, w.Vx, ProduitScalaire(w.Vx, c)), w.Vx);
}

bool DansLesLimites(const Robot& robot, const ValeursAxes& r, int premier, int dernier) {
    for (int k = premier; k <= dernier; ++k) {
        const Element& e = robot.Elements[static_cast<std::size_t>(k)];
        double v = r[static_cast<std::size_t>(k)];
        if ((e.Type_axe == AxeRotatif || e.Type_axe == AxeLineaire) && (v < e.Mini_axe || v > e.Maxi_axe)) {
            return false;
        }
    }
    return true;
}

// Which elbow configurations to compute: ResoudreBras gives both, the solver
// needs only the one chosen.
struct Coudes {
    bool S1, S2;
};

bool ResoudreBrasMesure(const Robot& robot, const GeometrieBras& b, Vecteur& W, ValeursAxes& S2, ValeursAxes& S1,
                        bool derriere, Coudes coudes) {
    int N = robot.NB_axe;
    S2[1] = robot.Elements[1].Valeur;
    double e = DecalageLateral(robot), a = 0, rhoPrime = 0;
    if (e != 0) {
        double rho = std::sqrt(std::pow(W.x, 2) + std::pow(W.y, 2));
        if (rho == 0 || !DecalageAtteignable(e / rho)) return false;
        a = ArcSinus(e / rho);
        rhoPrime = rho * std::cos(a);
        a = a * RadEnDeg;
    }
    double theta = RadEnDeg * AnglePolaire(W.x, W.y);
    // Behind, the arm's plane points away from W: the offset lies on the other side of it.
    S2[static_cast<std::size_t>(N - 5)] = derriere ? theta + a - 180 : theta - a;
    S1 = S2;
    if (e != 0) W = {rhoPrime, 0, W.z};

    double rhoPlan = std::sqrt(std::pow(W.x, 2) + std::pow(W.y, 2));
    double X = (derriere ? -rhoPlan : rhoPlan) - b.g, Z = W.z - b.d;
    double D = SinusCoude(X, Z, b.l, b.m);
    if (!CoudeAtteignable(D)) return false;
    double phi1 = PhiCoude(1, D), phi2 = PhiCoude(-1, D);
    if (coudes.S1) {
        S1[static_cast<std::size_t>(N - 4)] = 90 - BetaCoude(phi1, b.l, b.m, X, Z);
        S1[static_cast<std::size_t>(N - 3)] = b.o - phi2;
    }
    if (coudes.S2) {
        S2[static_cast<std::size_t>(N - 4)] = 90 - BetaCoude(phi2, b.l, b.m, X, Z);
        S2[static_cast<std::size_t>(N - 3)] = b.o - phi1;
    }
    return true;
}

}  // namespace

bool ResoudreBras(const Robot& robot, Vecteur& W, ValeursAxes& S2, ValeursAxes& S1, bool derriere) {
    if (!BrasSixAxesPresent(robot)) return false;
    return ResoudreBrasMesure(robot, MesurerBras(robot), W, S2, S1, derriere, {true, true});
}

namespace {

// An arc function failing on a geometry the checks did not foresee is out of
// reach as well.
bool BrasResolu(const Robot& robot, const GeometrieBras& b, Vecteur W, ValeursAxes& S, bool positionHaute,
                bool derriere) {
    ValeursAxes autre{};
    try {
        return positionHaute ? ResoudreBrasMesure(robot, b, W, autre, S, derriere, {true, false})
                             : ResoudreBrasMesure(robot, b, W, S, autre, derriere, {false, true});
    } catch (const ErreurArgument&) {
        return false;
    }
}

// The wrist for the arm's values in r, then every value brought inside its
// limits by whole turns where one fits.
void Completer(const Robot& robot, const Orientation& R, bool positionGauche, ValeursAxes& r) {
    const Vecteur zero{0, 0, 0};
    OrienterPoignet(robot, AppliquerOrientation(R, {1, 0, 0}, zero), AppliquerOrientation(R, {0, 0, 1}, zero),
                    positionGauche, r);
    RamenerDansLimites(robot, r, robot.NB_axe - 5, robot.NB_axe);
}

// Whether the base, shoulder and elbow values fit their limits, whole turns
// allowed: otherwise that side's wrist need not be computed.
bool BrasDansLesLimites(const Robot& robot, ValeursAxes r) {
    RamenerDansLimites(robot, r, robot.NB_axe - 5, robot.NB_axe - 3);
    return DansLesLimites(robot, r, robot.NB_axe - 5, robot.NB_axe - 3);
}

}  // namespace

bool ModeleInverse6Axes(const Robot& robot, Vecteur& p, double A, double B, double C, bool direction,
                        bool positionHaute, bool positionGauche, ValeursAxes& resultat, Ihm& ihm) {
    // A synchronised axis naming no element: that step is skipped, as every step but the arm's goes on.
    DecalerSynchroAxe(robot, p);
    if (!BrasSixAxesPresent(robot)) {
        SignalerPointInaccessible(ihm, true);
        return false;
    }
    Vecteur outil =
        TransformerPoint(robot.MatriceRepere, {0, 0, 0}, DifferenceVecteurs(robot.Pt, Origine(robot, robot.NB_axe)));
    if (direction) AnglesDirection({A, B, C}, A, B, C);
    Orientation R = PreparerOrientation(A, B, C);
    Vecteur W = AppliquerOrientation(R, outil, p);

    GeometrieBras b{};
    try {
        b = MesurerBras(robot);
    } catch (const ErreurArgument&) {
        SignalerPointInaccessible(ihm, true);
        return false;
    }
    int N = robot.NB_axe;
    ValeursAxes devant{};
    bool atteint = BrasResolu(robot, b, W, devant, positionHaute, false);
    bool complet = atteint && BrasDansLesLimites(robot, devant);
    if (complet) Completer(robot, R, positionGauche, devant);
    // A wrist centre behind the base axis is reached with the base half a turn
    // round and the arm leaning back: that answer replaces the one in front
    // only when it keeps every axis within its limits and the front one does not.
    if (!complet || !DansLesLimites(robot, devant, N - 5, N)) {
        ValeursAxes derriere{};
        if (BrasResolu(robot, b, W, derriere, positionHaute, true) && BrasDansLesLimites(robot, derriere)) {
            Completer(robot, R, positionGauche, derriere);
            if (DansLesLimites(robot, derriere, N - 5, N)) {
                resultat = derriere;
                return true;
            }
        }
    }
    if (!atteint) {
        SignalerPointInaccessible(ihm, true);
        return false;
    }
    // The front answer outside the limits, which the joint motion refuses.
    if (!complet) Completer(robot, R, positionGauche, devant);
    resultat = devant;
    return true;
}

}  // namespace tarvel
