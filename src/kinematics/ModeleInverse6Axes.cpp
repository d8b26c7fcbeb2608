#include "kinematics/ModeleInverse6Axes.h"

#include <cmath>

#include "base/Erreurs.h"
#include "geometry/Angles.h"
#include "kinematics/Chaine.h"
#include "kinematics/Orientation.h"
#include "kinematics/SolveurCommun.h"

namespace tarvel {

namespace {

// Degrees within which the second wrist axis counts as straight.
constexpr double kPoignetDroit = 1e-9;

// The arm in its vertical plane: shoulder height d and forward offset g,
// upper arm l, forearm m from the elbow straight to the wrist centre, and the
// angle o (degrees) between that line and the forearm's last part.
struct GeometrieBras {
    double d, g, l, m, o;
};

// The forearm's angle is read as the arc tangent of the cross and dot
// products of its two parts, which lie in the plane: no arc cosine to fail.
GeometrieBras MesurerBras(const Robot& robot) {
    int N = robot.NB_axe;
    Vecteur S = PlanXZ(AjouterMultiple(Origine(robot, N - 5), Origine(robot, N - 4), 1));
    Vecteur bras = PlanXZ(Origine(robot, N - 3)), poignet = PlanXZ(Origine(robot, N - 1));
    Vecteur avantBras = AjouterMultiple(PlanXZ(Origine(robot, N - 2)), poignet, 1);
    double coude = AnglePolaire(-ProduitScalaire(avantBras, poignet),
                                std::fabs(poignet.z * avantBras.x - poignet.x * avantBras.z));
    return {S.z, S.x, Norme(bras), Norme(avantBras), 180 - RadEnDeg * coude};
}

double DecalageLateral(const Robot& robot) {
    double e = 0;
    for (int i = robot.NB_axe - 5; i <= robot.NB_axe; ++i) e += Origine(robot, i).y;
    return e;
}

// Element k's turn by an angle already measured, as ProlongerAxesElement would make it.
void TournerElement(Repere& m, const Robot& robot, int k, const AngleConnu& angle) {
    const Element& e = robot.Elt(k);
    if (e.Type_axe == AxeRotatif) TournerElement(m, e.vecteur, angle);
}

// The axes of the arm's frame, after the elbow, for the base's turn `base`.
// Shoulder and elbow turning about the same axis of the frame make one turn
// by their sum.
Repere AxesDuBras(const Robot& robot, const ValeursAxes& r, const AngleConnu& base) {
    int N = robot.NB_axe;
    Repere bras = RepereIdentite;
    ProlongerAxesElement(bras, robot, r, 0, N - 6);
    TournerElement(bras, robot, N - 5, base);
    const Element &epaule = robot.Elt(N - 4), &coude = robot.Elt(N - 3);
    if (epaule.Type_axe == AxeRotatif && coude.Type_axe == AxeRotatif && epaule.vecteur == coude.vecteur &&
        AxeSimple(epaule.vecteur)) {
        TournerComposantes(bras, epaule.vecteur, r[N - 4] + r[N - 3]);
    } else {
        ProlongerAxesElement(bras, robot, r, N - 4, N - 3);
    }
    return bras;
}

// The wrist values for the destination's approach axis a and z axis c; each
// wrist frame continues the arm's frame with the entries set so far. Only the
// frames' axes are read: their origins are not computed.
void OrienterPoignet(const Robot& robot, const AngleConnu& base, const Vecteur& a, const Vecteur& c,
                     bool positionGauche, ValeursAxes& r) {
    int N = robot.NB_axe;
    int n2 = N - 2, n1 = N - 1, n = N;
    Repere bras = AxesDuBras(robot, r, base);

    Repere w = bras;
    ProlongerAxesElement(w, robot, r, N - 2, N - 1);
    AngleConnu droit = AngleVecteursSigne(w.Vz, SoustraireMultiple(a, w.Vx, ProduitScalaire(w.Vx, a)), w.Vx);
    // The half turn goes the way that stays under the flipped axis's own
    // limit. Added and signed rather than branched to, as the elbows are.
    double demiTour = droit.degres + 180 > robot.Elt(n2).Maxi_axe ? -180.0 : 180.0, signe = positionGauche ? -1 : 1;
    AngleConnu premier{droit.degres + (positionGauche ? demiTour : 0.0), signe * droit.cos, signe * droit.sin};
    r[n2] = premier.degres;

    // The frame after the first wrist axis serves both later walks.
    Repere poignet = bras;
    TournerElement(poignet, robot, N - 2, premier);
    w = poignet;
    ProlongerAxesElement(w, robot, r, N - 1, N - 1);
    AngleConnu second = AngleVecteursSigne(w.Vx, SoustraireMultiple(a, w.Vy, ProduitScalaire(w.Vy, a)), w.Vy);
    r[n1] = second.degres;

    w = poignet;
    TournerElement(w, robot, N - 1, second);
    r[n] = AngleVecteursSigne(w.Vz, SoustraireMultiple(c, w.Vx, ProduitScalaire(w.Vx, c)), w.Vx).degres;
}

bool DansLesLimites(const Robot& robot, const ValeursAxes& r, int premier, int dernier) {
    for (int k = premier; k <= dernier; ++k) {
        const Element& e = robot.Elt(k);
        double v = r[k];
        if ((e.Type_axe == AxeRotatif || e.Type_axe == AxeLineaire) && (v < e.Mini_axe || v > e.Maxi_axe)) {
            return false;
        }
    }
    return true;
}

// The base's value with its cosine and sine. With no lateral offset the base
// points at the wrist centre W, rho from its axis, or away from it behind:
// W's direction.
AngleConnu AngleBase(double valeur, const Vecteur& W, double rho, bool decale, bool derriere) {
    if (decale || rho == 0) {
        CosSin t = CosSinDegres(valeur);
        return {valeur, t.cos, t.sin};
    }
    double k = derriere ? -1 / rho : 1 / rho;
    return {valeur, W.x * k, W.y * k};
}

// The base, then the shoulder and elbow of one configuration: the elbow up
// (S1 of ResoudreBras) when haute, else down (S2). Chosen by the sign of the
// root rather than by a branch: the configuration asked for changes from one
// destination to the next. `base` gets the base's turn for the wrist walk.
bool ResoudreUnBras(const Robot& robot, const GeometrieBras& b, Vecteur& W, ValeursAxes& S, AngleConnu& base,
                    bool derriere, bool haute) {
    int N = robot.NB_axe;
    S[1] = robot.Elt(1).Valeur;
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
    S[N - 5] = derriere ? theta + a - 180 : theta - a;
    if (e != 0) W = {rhoPrime, 0, W.z};

    double rhoPlan = std::sqrt(std::pow(W.x, 2) + std::pow(W.y, 2));
    double X = (derriere ? -rhoPlan : rhoPlan) - b.g, Z = W.z - b.d;
    double D = SinusCoude(X, Z, b.l, b.m);
    if (!CoudeAtteignable(D)) return false;
    PhisCoude phi = PhiCoudes(D);
    S[N - 4] = 90 - BetaCoude(haute ? 1.0 : -1.0, D, b.l, b.m, X, Z);
    S[N - 3] = b.o - (haute ? phi.moins : phi.plus);
    base = AngleBase(S[N - 5], W, rhoPlan, e != 0, derriere);
    return true;
}

}  // namespace

bool ResoudreBras(const Robot& robot, Vecteur& W, ValeursAxes& S2, ValeursAxes& S1, bool derriere) {
    if (!BrasSixAxesPresent(robot)) return false;
    GeometrieBras b = MesurerBras(robot);
    Vecteur W1 = W;
    AngleConnu base{};
    return ResoudreUnBras(robot, b, W, S2, base, derriere, false) &&
           ResoudreUnBras(robot, b, W1, S1, base, derriere, true);
}

namespace {

// An arc function failing on a geometry the checks did not foresee is out of
// reach as well.
bool BrasResolu(const Robot& robot, const GeometrieBras& b, Vecteur W, ValeursAxes& S, AngleConnu& base,
                ConfigurationBras configuration, bool derriere) {
    try {
        return ResoudreUnBras(robot, b, W, S, base, derriere, configuration.positionHaute);
    } catch (const ErreurArgument&) {
        return false;
    }
}

// +1 or -1 when the rotary elements i and j turn about the same unit axis of
// the frame, the same way or the opposite way; 0 otherwise.
double SensCommun(const Robot& robot, int i, int j) {
    const Element &a = robot.Elt(i), &b = robot.Elt(j);
    if (a.Type_axe != AxeRotatif || b.Type_axe != AxeRotatif || !AxeSimple(a.vecteur) || !AxeSimple(b.vecteur))
        return 0;
    double p = ProduitScalaire(a.vecteur, b.vecteur);
    bool unitaires = ProduitScalaire(a.vecteur, a.vecteur) == 1 && ProduitScalaire(b.vecteur, b.vecteur) == 1;
    return unitaires && std::fabs(p) == 1 ? p : 0;
}

// With the second wrist axis straight, the first wrist axis and the tool roll
// turn about one line, and only their sum (or difference) sets the tool. The
// first keeps its current value and the roll takes the rest, by the whole
// turn nearest its current value that fits its limits: the wrist does not
// swing by half a turn for nothing. Left as it was when nothing fits.
void GarderPoignetDroit(const Robot& robot, ValeursAxes& r) {
    int N = robot.NB_axe;
    double sens = SensCommun(robot, N - 2, N);
    if (sens == 0 || robot.Elt(N - 1).Type_axe != AxeRotatif) return;
    const Element &premier = robot.Elt(N - 2), &roulis = robot.Elt(N);
    double garde = premier.Valeur;
    if (!(garde >= premier.Mini_axe && garde <= premier.Maxi_axe)) return;
    double reste = r[N] + sens * (r[N - 2] - garde);
    ValeursAxes v = r;
    v[N] = reste + 360 * std::round((roulis.Valeur - reste) / 360);
    RamenerDansLimites(robot, v, N, N);
    if (!DansLesLimites(robot, v, N, N)) return;
    v[N - 2] = garde;
    r = v;
}

// The wrist for the arm's values in r, the destination's approach axis a and
// z axis c, then every value brought inside its limits by whole turns where
// one fits.
void Completer(const Robot& robot, const Vecteur& a, const Vecteur& c, const AngleConnu& base,
               ConfigurationBras configuration, ValeursAxes& r) {
    OrienterPoignet(robot, base, a, c, configuration.positionGauche, r);
    RamenerDansLimites(robot, r, robot.NB_axe - 5, robot.NB_axe);
    if (std::fabs(r[robot.NB_axe - 1]) <= kPoignetDroit) GarderPoignetDroit(robot, r);
}

// Whether the base, shoulder and elbow values fit their limits, whole turns
// allowed: otherwise that side's wrist need not be computed.
bool BrasDansLesLimites(const Robot& robot, ValeursAxes r) {
    RamenerDansLimites(robot, r, robot.NB_axe - 5, robot.NB_axe - 3);
    return DansLesLimites(robot, r, robot.NB_axe - 5, robot.NB_axe - 3);
}

}  // namespace

ReponseModele ModeleInverse6Axes(const Robot& robot, Vecteur& p, const OrientationCible& orientation,
                                 ConfigurationBras configuration, ValeursAxes& resultat) {
    // A synchronised axis naming no element: that step is skipped, as every step but the arm's goes on.
    DecalerSynchroAxe(robot, p);
    if (!BrasSixAxesPresent(robot)) return ReponseRefusee(Refus::PointInaccessible);
    Vecteur outil =
        TransformerPoint(robot.MatriceRepere, {0, 0, 0}, DifferenceVecteurs(robot.Pt, Origine(robot, robot.NB_axe)));
    double A = orientation.A, B = orientation.B, C = orientation.C;
    if (orientation.direction) AnglesDirection({A, B, C}, A, B, C);
    Orientation R = PreparerOrientation(A, B, C);
    const Vecteur zero{0, 0, 0};
    Vecteur W = AppliquerOrientation(R, outil, p), a = AppliquerOrientation(R, {1, 0, 0}, zero),
            c = AppliquerOrientation(R, {0, 0, 1}, zero);

    GeometrieBras b = MesurerBras(robot);
    int N = robot.NB_axe;
    ValeursAxes devant{};
    AngleConnu baseDevant{};
    bool atteint = BrasResolu(robot, b, W, devant, baseDevant, configuration, false);
    bool complet = atteint && BrasDansLesLimites(robot, devant);
    if (complet) Completer(robot, a, c, baseDevant, configuration, devant);
    // A wrist centre behind the base axis is reached with the base half a turn
    // round and the arm leaning back: that answer replaces the one in front
    // only when it keeps every axis within its limits and the front one does not.
    if (!complet || !DansLesLimites(robot, devant, N - 5, N)) {
        ValeursAxes derriere{};
        AngleConnu baseDerriere{};
        if (BrasResolu(robot, b, W, derriere, baseDerriere, configuration, true) &&
            BrasDansLesLimites(robot, derriere)) {
            Completer(robot, a, c, baseDerriere, configuration, derriere);
            if (DansLesLimites(robot, derriere, N - 5, N)) {
                resultat = derriere;
                return ReponseAtteinte(true);
            }
        }
    }
    if (!atteint) return ReponseRefusee(Refus::PointInaccessible);
    // The front answer outside the limits, which the joint motion refuses.
    if (!complet) Completer(robot, a, c, baseDevant, configuration, devant);
    resultat = devant;
    return ReponseAtteinte();
}

}  // namespace tarvel
