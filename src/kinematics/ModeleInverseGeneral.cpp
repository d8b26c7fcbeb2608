#include "kinematics/ModeleInverseGeneral.h"

#include <algorithm>
#include <cmath>

#include "kinematics/Cholesky.h"
#include "kinematics/JacobienOutil.h"
#include "kinematics/SolveurCommun.h"

namespace tarvel {

namespace {

// Steps per start, and the starts spread across the limits after the current
// values, Valeur_Base and the middle. A start that stalls is left after
// kPasParBilan steps, so a refusal costs a few thousand walks of the chain.
constexpr int kPasParDepart = 100, kPasParBilan = 10;
constexpr int kDepartsEtales = 48;
// Within about a length unit of the destination a start goes on however
// slowly it closes in: destinations at the edge of the reach are met with
// the arm nearly straight, where every method crawls.
constexpr double kMeriteProche = 1;
// A step this small (degrees or length units) no longer turns the tool.
constexpr double kPasImmobile = 1e-10;
// The damping relative to the Jacobian's scale: from nearly Gauss-Newton to
// a step too short to matter, where a start is given up.
constexpr double kAmortiMin = 1e-15, kAmortiMax = 1e8, kAmortiDepart = 1e-6;
// When the tool cannot turn every way, the point weighs this much more than
// the orientation (once scaled by the robot's size) when a step is judged.
constexpr double kPoidsPoint = 1e4;
// Relative pivot under which the tool cannot turn every way.
constexpr double kRangMin = 1e-8;

using Bloques = std::array<bool, kAxesMax>;

struct Ecart {
    Vecteur point, orientation;
    double normePoint = 0, normeOrientation = 0, merite = 0;
};

struct Probleme {
    const Robot& robot;
    AxesLibres axes;
    ValeursLibres mini{}, maxi{};
    std::array<bool, kAxesMax> rotatif{};
    Repere cible;
    double longueur = 1;  // length units per radian when a step is judged
    bool orientationComplete = false;

    Probleme(const Robot& r, const Repere& c) : robot(r), cible(c) {}
};

// The rotation vector (radians, world coordinates) of E = cible R^T, the turn
// still to make. Near a half turn the axis is read off the symmetric part.
Vecteur RotationRestante(const Repere& cible, const Repere& outil) {
    const Vecteur t[3] = {cible.Vx, cible.Vy, cible.Vz}, x[3] = {outil.Vx, outil.Vy, outil.Vz};
    double E[3][3] = {};
    for (int i = 0; i < 3; ++i) {
        const double ti[3] = {t[i].x, t[i].y, t[i].z}, xi[3] = {x[i].x, x[i].y, x[i].z};
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) E[r][c] += ti[r] * xi[c];
        }
    }
    const Vecteur v{(E[2][1] - E[1][2]) / 2, (E[0][2] - E[2][0]) / 2, (E[1][0] - E[0][1]) / 2};
    const double s = Norme(v), c = (E[0][0] + E[1][1] + E[2][2] - 1) / 2;
    const double angle = std::atan2(s, c);
    if (c > 0 || s > 1e-3) return s > 0 ? Combiner(v, angle / s, {}, 0) : v;
    int i = 0;
    for (int k = 1; k < 3; ++k) {
        if (E[k][k] > E[i][i]) i = k;
    }
    double a[3];
    for (int r = 0; r < 3; ++r) a[r] = ((E[r][i] + E[i][r]) / 2 - (r == i ? c : 0)) / (1 - c);
    const double n = std::sqrt(std::fmax(a[i], 0));
    Vecteur axe{a[0] / n, a[1] / n, a[2] / n};
    if (ProduitScalaire(axe, v) < 0) axe = Combiner(axe, -1, {}, 0);
    return Combiner(axe, angle, {}, 0);
}

Ecart Mesurer(const Probleme& pb, const Repere& outil) {
    Ecart e;
    e.point = DifferenceVecteurs(pb.cible.Pt, outil.Pt);
    e.orientation = RotationRestante(pb.cible, outil);
    e.normePoint = Norme(e.point);
    e.normeOrientation = Norme(e.orientation);
    const double poids = pb.orientationComplete ? 1 : kPoidsPoint;
    e.merite = poids * std::pow(e.normePoint, 2) + std::pow(pb.longueur * e.normeOrientation, 2);
    return e;
}

Symetrique<3> Gramien(const std::array<Vecteur, kAxesMax>& colonnes, int n, double ajout) {
    Symetrique<3> S{};
    for (int f = 0; f < n; ++f) {
        const double c[3] = {colonnes[f].x, colonnes[f].y, colonnes[f].z};
        for (int r = 0; r < 3; ++r) {
            for (int k = 0; k < 3; ++k) S[r][k] += c[r] * c[k];
        }
    }
    for (int r = 0; r < 3; ++r) S[r][r] += ajout;
    return S;
}

double Trace(const Symetrique<3>& S) {
    return S[0][0] + S[1][1] + S[2][2];
}

Vecteur EnVecteur(const std::array<double, 3>& a) {
    return {a[0], a[1], a[2]};
}

std::array<double, 3> EnTableau(const Vecteur& v) {
    return {v.x, v.y, v.z};
}

// The orientation's columns once the point's are served: each column of the
// orientation Jacobian times the projector onto what leaves the point still,
// I - Jp^T (Jp Jp^T)^-1 Jp (regularised so that a chain unable to move the
// point some way does not divide by zero).
std::array<Vecteur, kAxesMax> ColonnesOrientation(const std::array<Vecteur, kAxesMax>& jp,
                                                  const std::array<Vecteur, kAxesMax>& jo, int n) {
    const Symetrique<3> S = Gramien(jp, n, 0);
    const Cholesky<3> regularise(Gramien(jp, n, 1e-12 * Trace(S) / 3 + 1e-300));
    std::array<Vecteur, kAxesMax> X{}, jt{};
    for (int f = 0; f < n; ++f) X[f] = EnVecteur(regularise.Resoudre(EnTableau(jp[f])));
    for (int g = 0; g < n; ++g) {
        jt[g] = jo[g];
        for (int f = 0; f < n; ++f) jt[g] = SoustraireMultiple(jt[g], jo[f], ProduitScalaire(jp[f], X[g]));
    }
    return jt;
}

// One damped step on the point and the orientation together, the turns
// weighed by the robot's size: dq = J^T (J J^T + damping)^-1 e, the shortest
// step, also for a seventh axis. Blocked axes do not move.
ValeursLibres PasComplet(const JacobienOutil& J, const Ecart& e, int n, const Bloques& bloques, double amorti,
                         double longueur) {
    std::array<std::array<double, 6>, kAxesMax> colonnes{};
    for (int f = 0; f < n; ++f) {
        if (bloques[f]) continue;
        const Vecteur &v = J.lineaire[f], w = Combiner(J.angulaire[f], longueur, {}, 0);
        colonnes[f] = {v.x, v.y, v.z, w.x, w.y, w.z};
    }
    Symetrique<6> S{};
    for (int f = 0; f < n; ++f) {
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 6; ++c) S[r][c] += colonnes[f][r] * colonnes[f][c];
        }
    }
    double trace = 0;
    for (int r = 0; r < 6; ++r) trace += S[r][r];
    for (int r = 0; r < 6; ++r) S[r][r] += amorti * trace / 6;
    const Vecteur o = Combiner(e.orientation, longueur, {}, 0);
    const std::array<double, 6> y = Cholesky<6>(S).Resoudre({e.point.x, e.point.y, e.point.z, o.x, o.y, o.z});
    ValeursLibres dq{};
    for (int f = 0; f < n; ++f) {
        for (int r = 0; r < 6; ++r) dq[f] += colonnes[f][r] * y[r];
    }
    return dq;
}

// One damped step: the point's least squares, then the orientation's in what
// leaves the point still. Blocked axes do not move.
ValeursLibres PasPrioritaire(const JacobienOutil& J, const Ecart& e, int n, const Bloques& bloques, double amorti) {
    std::array<Vecteur, kAxesMax> jp{}, jo{};
    for (int f = 0; f < n; ++f) {
        if (bloques[f]) continue;
        jp[f] = J.lineaire[f];
        jo[f] = J.angulaire[f];
    }
    ValeursLibres dq{};
    const Symetrique<3> Sp = Gramien(jp, n, 0);
    const Vecteur y = EnVecteur(Cholesky<3>(Gramien(jp, n, amorti * Trace(Sp) / 3)).Resoudre(EnTableau(e.point)));
    Vecteur reste = e.orientation;
    for (int f = 0; f < n; ++f) {
        dq[f] = ProduitScalaire(jp[f], y);
        reste = SoustraireMultiple(reste, jo[f], dq[f]);
    }
    const std::array<Vecteur, kAxesMax> jt = ColonnesOrientation(jp, jo, n);
    // Damped on the scale of the orientation's own columns as well: where the
    // point takes every axis, what the projector leaves is rounding, not
    // freedom, and must not be divided by itself.
    const double amortiOrientation = amorti * Trace(Gramien(jt, n, 0)) / 3 + kRangMin * Trace(Gramien(jo, n, 0)) / 3;
    const Vecteur z = EnVecteur(Cholesky<3>(Gramien(jt, n, amortiOrientation)).Resoudre(EnTableau(reste)));
    for (int f = 0; f < n; ++f) dq[f] += ProduitScalaire(jt[f], z);
    return dq;
}

// Value v of free axis f within its limits: a rotary axis first by whole
// turns, the same pose (an axis from -180 to 180 goes on past half a turn),
// else the nearest limit.
double Ramener(const Probleme& pb, int f, double v) {
    const double mini = pb.mini[f], maxi = pb.maxi[f];
    if (pb.rotatif[f] && v < mini) {
        const double tourne = v + 360 * std::ceil((mini - v) / 360);
        if (tourne <= maxi) return tourne;
    }
    if (pb.rotatif[f] && v > maxi) {
        const double tourne = v - 360 * std::ceil((v - maxi) / 360);
        if (tourne >= mini) return tourne;
    }
    return std::clamp(v, mini, maxi);
}

ValeursLibres Borner(const Probleme& pb, ValeursLibres q) {
    for (int f = 0; f < pb.axes.n; ++f) q[f] = Ramener(pb, f, q[f]);
    return q;
}

// The step with the axes at a limit that it would push further held still.
ValeursLibres PasDansLesLimites(const Probleme& pb, const ValeursLibres& q, const JacobienOutil& J, const Ecart& e,
                                double amorti) {
    const int n = pb.axes.n;
    const auto Pas = [&](const Bloques& bloques) {
        return pb.orientationComplete ? PasComplet(J, e, n, bloques, amorti, pb.longueur)
                                      : PasPrioritaire(J, e, n, bloques, amorti);
    };
    Bloques bloques{};
    ValeursLibres dq = Pas(bloques);
    bool bloque = false;
    for (int f = 0; f < n; ++f) {
        const bool dehors = (q[f] <= pb.mini[f] && dq[f] < 0) || (q[f] >= pb.maxi[f] && dq[f] > 0);
        bloques[f] = dehors && Ramener(pb, f, q[f] + dq[f]) == q[f];
        bloque = bloque || bloques[f];
    }
    if (bloque) dq = Pas(bloques);
    return dq;
}

// The decrease of the merit that the linear model of the chain foresees for
// the step from q to essai: set against the one measured, it tells how far
// the model can be trusted (Marquardt's gain ratio).
double Prevu(const Probleme& pb, const JacobienOutil& J, const Ecart& e, const ValeursLibres& q,
             const ValeursLibres& essai) {
    Ecart prevu = e;
    for (int f = 0; f < pb.axes.n; ++f) {
        // A turn by whole turns is no motion.
        double d = essai[f] - q[f];
        if (pb.rotatif[f]) d = std::remainder(d, 360.0);
        prevu.point = SoustraireMultiple(prevu.point, J.lineaire[f], d);
        prevu.orientation = SoustraireMultiple(prevu.orientation, J.angulaire[f], d);
    }
    const double poids = pb.orientationComplete ? 1 : kPoidsPoint;
    return e.merite - (poids * ProduitScalaire(prevu.point, prevu.point) +
                       std::pow(pb.longueur, 2) * ProduitScalaire(prevu.orientation, prevu.orientation));
}

bool Atteint(const Ecart& e) {
    return e.normePoint <= kTolerancePositionGenerale && e.normeOrientation <= kToleranceOrientationGenerale;
}

// Damped least squares from q. With full orientation the destination must be
// met; otherwise the point must be, and the orientation no longer move (a step
// below kPasImmobile). A start that does not halve its error in
// kPasParBilan steps is stuck against the limits or in a hollow: the next
// start is tried.
bool Converger(const Probleme& pb, ValeursLibres& q) {
    JacobienOutil J = CalculerJacobienOutil(pb.robot, pb.axes, q);
    Ecart e = Mesurer(pb, J.outil);
    double amorti = kAmortiDepart, hausse = 2, bilan = e.merite;
    const auto pointTenu = [&] { return !pb.orientationComplete && e.normePoint <= kTolerancePositionGenerale; };
    for (int k = 1; k <= kPasParDepart; ++k) {
        if (Atteint(e)) return true;
        if (k % kPasParBilan == 0) {
            if (!(e.merite < bilan / 2) && !(e.merite < kMeriteProche)) return pointTenu();
            bilan = e.merite;
        }
        const ValeursLibres dq = PasDansLesLimites(pb, q, J, e, amorti);
        ValeursLibres essai = q;
        for (int f = 0; f < pb.axes.n; ++f) essai[f] += dq[f];
        essai = Borner(pb, essai);
        JacobienOutil Je = CalculerJacobienOutil(pb.robot, pb.axes, essai);
        const Ecart ee = Mesurer(pb, Je.outil);
        const double gain = (e.merite - ee.merite) / Prevu(pb, J, e, q, essai);
        if (!(gain > 0)) {
            amorti *= hausse;
            hausse *= 2;
            if (amorti > kAmortiMax) return pointTenu();
            continue;
        }
        double pas = 0;
        for (int f = 0; f < pb.axes.n; ++f) pas = std::fmax(pas, std::fabs(essai[f] - q[f]));
        q = essai;
        J = Je;
        e = ee;
        amorti = std::max(amorti * std::fmax(1.0 / 3, 1 - std::pow(2 * gain - 1, 3)), kAmortiMin);
        hausse = 2;
        if (pas <= kPasImmobile && pointTenu()) return true;
    }
    return Atteint(e) || pointTenu();
}

// A seventh axis leaves one way to move the axes together with the tool
// still. Along it the answer goes where F is least: the squared distance to
// the seed, each axis counted by its share of its range, plus a penalty
// within kMarge of a limit rising to kPenalite at the limit, so an answer near
// the seed is kept unless it crowds a limit. Steps of at most kPasGlisse of
// each range (a step under kPasGlisseMin ends the slide), each followed by
// at most kRetours steps back onto the destination, to within kDerive of the
// robot's size; a step that does not lower F is shortened to a quarter, one
// that does lets the next be twice as long, one that lowers F by less than
// kGainGlisseMin is the last.
constexpr double kMarge = 0.1, kPenalite = 1, kPasGlisse = 0.1, kPasGlisseMin = 1e-6, kDerive = 1e-7;
constexpr double kGainGlisseMin = 1e-8;
constexpr int kPasPreference = 40, kRetours = 4;
// Relative damping of those steps, for a pose where the tool cannot turn every way.
constexpr double kAmortiGlisse = 1e-10;

struct Preference {
    double cout = 0;
    ValeursLibres pente{}, courbure{};  // F's gradient and its diagonal second derivatives
};

// F at q, with the seed graine.
Preference Preferer(const Probleme& pb, const ValeursLibres& graine, const ValeursLibres& q) {
    Preference p;
    for (int f = 0; f < pb.axes.n; ++f) {
        const double etendue = std::fmax(pb.maxi[f] - pb.mini[f], 1e-9), u = (q[f] - graine[f]) / etendue;
        p.cout += u * u;
        p.pente[f] = 2 * u / etendue;
        p.courbure[f] = 2 / (etendue * etendue);
        const double bas = (q[f] - pb.mini[f]) / etendue, haut = (pb.maxi[f] - q[f]) / etendue;
        const double proche = std::fmin(bas, haut), enfoncement = (kMarge - proche) / kMarge;
        if (enfoncement <= 0) continue;
        const double sens = bas < haut ? -1 : 1;  // F rises towards the nearer limit
        p.cout += kPenalite * enfoncement * enfoncement;
        p.pente[f] += sens * 2 * kPenalite * enfoncement / (kMarge * etendue);
        p.courbure[f] += 2 * kPenalite / std::pow(kMarge * etendue, 2);
    }
    return p;
}

// The step minimising F's quadratic model with J dq equal to the error left:
// dq = z + H^-1 J^T (J H^-1 J^T)^-1 (e - J z), z = -H^-1 grad F, the turns
// weighed by the robot's size as in PasComplet.
ValeursLibres PasPreferentiel(const Probleme& pb, const JacobienOutil& J, const Ecart& e, const Preference& p) {
    const int n = pb.axes.n;
    std::array<std::array<double, 6>, kAxesMax> colonnes{};
    ValeursLibres z{};
    const Vecteur o = Combiner(e.orientation, pb.longueur, {}, 0);
    std::array<double, 6> reste = {e.point.x, e.point.y, e.point.z, o.x, o.y, o.z};
    Symetrique<6> S{};
    for (int f = 0; f < n; ++f) {
        const Vecteur &v = J.lineaire[f], w = Combiner(J.angulaire[f], pb.longueur, {}, 0);
        colonnes[f] = {v.x, v.y, v.z, w.x, w.y, w.z};
        z[f] = -p.pente[f] / p.courbure[f];
        for (int r = 0; r < 6; ++r) {
            reste[r] -= colonnes[f][r] * z[f];
            for (int c = 0; c < 6; ++c) S[r][c] += colonnes[f][r] * colonnes[f][c] / p.courbure[f];
        }
    }
    double trace = 0;
    for (int r = 0; r < 6; ++r) trace += S[r][r];
    for (int r = 0; r < 6; ++r) S[r][r] += kAmortiGlisse * trace;
    const std::array<double, 6> y = Cholesky<6>(S).Resoudre(reste);
    ValeursLibres dq = z;
    for (int f = 0; f < n; ++f) {
        for (int r = 0; r < 6; ++r) dq[f] += colonnes[f][r] * y[r] / p.courbure[f];
    }
    return dq;
}

// An answer on its way: the values, the tool frame and its Jacobian there,
// how far the tool is from the destination, F.
struct Etape {
    ValeursLibres q{};
    JacobienOutil J;
    Ecart e;
    Preference p;
};

Etape Evaluer(const Probleme& pb, const ValeursLibres& graine, const ValeursLibres& q) {
    Etape s;
    for (int f = 0; f < pb.axes.n; ++f) s.q[f] = std::clamp(q[f], pb.mini[f], pb.maxi[f]);
    s.J = CalculerJacobienOutil(pb.robot, pb.axes, s.q);
    s.e = Mesurer(pb, s.J.outil);
    s.p = Preferer(pb, graine, s.q);
    return s;
}

// s brought back within kDerive of the destination by the shortest moves in
// F's metric, which leave the slide's progress alone.
bool Revenir(const Probleme& pb, const ValeursLibres& graine, Etape& s) {
    const double derive = std::pow(kDerive * pb.longueur, 2);
    for (int k = 0; k < kRetours && s.e.merite > derive; ++k) {
        Preference immobile = s.p;
        immobile.pente = {};
        const ValeursLibres dq = PasPreferentiel(pb, s.J, s.e, immobile);
        ValeursLibres q = s.q;
        for (int f = 0; f < pb.axes.n; ++f) q[f] += dq[f];
        s = Evaluer(pb, graine, q);
    }
    return s.e.merite <= derive;
}

// q, which reaches the destination, moved along what leaves the tool still to
// where F is least, then brought onto the destination to the solver's
// tolerance; q itself if that fails. Each step goes back onto the
// destination before F is compared: the arm's self-motion is a curve, and a
// step along its tangent leaves it.
ValeursLibres Rapprocher(const Probleme& pb, const ValeursLibres& graine, const ValeursLibres& q) {
    Etape s = Evaluer(pb, graine, q);
    double longueurPas = kPasGlisse;
    for (int k = 0; k < kPasPreference && longueurPas > kPasGlisseMin; ++k) {
        const ValeursLibres dq = PasPreferentiel(pb, s.J, s.e, s.p);
        double plusGrand = 0;
        for (int f = 0; f < pb.axes.n; ++f)
            plusGrand = std::fmax(plusGrand, std::fabs(dq[f]) / std::fmax(pb.maxi[f] - pb.mini[f], 1e-9));
        if (plusGrand < kPasGlisseMin) break;
        const double echelle = std::fmin(1, longueurPas / plusGrand);
        ValeursLibres essai = s.q;
        for (int f = 0; f < pb.axes.n; ++f) essai[f] += echelle * dq[f];
        Etape t = Evaluer(pb, graine, essai);
        if (!Revenir(pb, graine, t) || !(t.p.cout < s.p.cout)) {
            longueurPas = echelle * plusGrand / 4;
            continue;
        }
        const bool fini = s.p.cout - t.p.cout < kGainGlisseMin * s.p.cout;
        s = t;
        if (fini) break;
        longueurPas = std::fmin(kPasGlisse, 2 * echelle * plusGrand);
    }
    ValeursLibres fin = s.q;
    return Converger(pb, fin) ? fin : q;
}

// The i-th of a fixed spread of starts across the limits (radical inverses
// in a prime base per axis: well spread, and the same on every run).
ValeursLibres DepartEtale(const Probleme& pb, int i) {
    static constexpr int kBases[kAxesMax] = {2, 3, 5, 7, 11, 13, 17};
    ValeursLibres q{};
    for (int f = 0; f < pb.axes.n; ++f) {
        double part = 0, poids = 1;
        for (int m = i + 1; m > 0; m /= kBases[f]) {
            poids /= kBases[f];
            part += poids * (m % kBases[f]);
        }
        q[f] = pb.mini[f] + part * (pb.maxi[f] - pb.mini[f]);
    }
    return q;
}

// Whether the tool can turn every way once the point is held, read at two
// spread configurations (one could be singular by chance).
bool OrientationComplete(const Probleme& pb) {
    if (pb.axes.n < 6) return false;
    for (int i : {0, 1}) {
        const JacobienOutil J = CalculerJacobienOutil(pb.robot, pb.axes, DepartEtale(pb, i));
        const std::array<Vecteur, kAxesMax> jt = ColonnesOrientation(J.lineaire, J.angulaire, pb.axes.n);
        if (Cholesky<3>(Gramien(J.lineaire, pb.axes.n, 0)).pivotMin > kRangMin &&
            Cholesky<3>(Gramien(jt, pb.axes.n, 0)).pivotMin > kRangMin) {
            return true;
        }
    }
    return false;
}

// The moving axes: 1 to NB_axe, rotary or linear, but the synchronised one.
void ChoisirAxes(Probleme& pb) {
    const Robot& r = pb.robot;
    for (int k = 1; k <= r.NB_axe; ++k) {
        const Element& e = r.Elt(k);
        if ((e.Type_axe != AxeRotatif && e.Type_axe != AxeLineaire) || k == r.SynchroAxe) continue;
        const int f = pb.axes.n++;
        pb.axes.element[f] = k;
        pb.axes.libre[k] = f;
        pb.rotatif[f] = e.Type_axe == AxeRotatif;
        pb.mini[f] = e.Mini_axe;
        pb.maxi[f] = std::max(e.Mini_axe, e.Maxi_axe);
    }
}

double Longueur(const Robot& r) {
    double l = 1;
    for (int i = 0; i <= std::min<int>(r.Element_Principaux, r.DernierElement()); ++i) l += Norme(r.Elt(i).Origine);
    return l;
}

// The tool frame asked, as the six-axis solver places it.
Repere Cible(const Robot& robot, const Vecteur& p, const OrientationCible& orientation) {
    double A = orientation.A, B = orientation.B, C = orientation.C;
    if (orientation.direction) AnglesDirection({A, B, C}, A, B, C);
    const Orientation R = PreparerOrientation(A, B, C);
    const Vecteur zero{0, 0, 0}, O = Origine(robot, robot.NB_axe);
    const Vecteur decalage =
        AjouterMultiple(TransformerPoint(robot.MatriceRepere, zero, DifferenceVecteurs(robot.Pt, O)), O, 1);
    return {AppliquerOrientation(R, decalage, p), AppliquerOrientation(R, {1, 0, 0}, zero),
            AppliquerOrientation(R, {0, 1, 0}, zero), AppliquerOrientation(R, {0, 0, 1}, zero)};
}

// Entries 1 to NB_axe: the moving axes' values, the others' current values,
// the computed ones summed over these.
void Ecrire(const Probleme& pb, const ValeursLibres& q, ValeursAxes& resultat) {
    const Robot& r = pb.robot;
    ValeursAxes v{};
    for (int k = 1; k <= r.NB_axe; ++k) v[k] = pb.axes.libre[k] >= 0 ? q[pb.axes.libre[k]] : r.Elt(k).Valeur;
    for (int k = 1; k <= r.NB_axe; ++k) {
        const Element& e = r.Elt(k);
        if (e.Type_axe != AxeCalcule) continue;
        double s = 0;
        for (std::size_t i = 1; i < e.CalculAxe.size(); ++i) {
            const double c = e.CalculAxe[i], n = std::nearbyint(std::fabs(c));
            if (c == 0 || n > r.DernierElement()) continue;
            s += (c / std::fabs(c)) * (n <= r.NB_axe ? v[static_cast<int>(n)] : r.Elt(static_cast<int>(n)).Valeur);
        }
        v[k] = ValeurSuivie(e, s);
    }
    resultat = v;
}

// Whether entries 1 to NB_axe lie within their limits, as the joint move
// requires: the moving axes keep theirs, but a computed axis follows them
// and may leave its own.
bool DansLesLimites(const Robot& r, const ValeursAxes& v) {
    for (int k = 1; k <= r.NB_axe; ++k) {
        if (!(v[k] >= r.Elt(k).Mini_axe && v[k] <= r.Elt(k).Maxi_axe)) return false;
    }
    return true;
}

// The current values, then the fixed starts, until one converges with every
// axis within its limits; v gets its entries.
bool Resoudre(const Probleme& pb, ValeursAxes& v) {
    const Robot& r = pb.robot;
    const bool redondant = pb.orientationComplete && pb.axes.n > 6;
    ValeursLibres q{}, graine{};
    for (int depart = 0; depart < 3 + kDepartsEtales; ++depart) {
        for (int f = 0; f < pb.axes.n; ++f) {
            const Element& e = r.Elt(pb.axes.element[f]);
            q[f] = depart == 0 ? e.Valeur : depart == 1 ? e.Valeur_Base : (pb.mini[f] + pb.maxi[f]) / 2;
        }
        if (depart >= 3) q = DepartEtale(pb, depart - 3);
        q = Borner(pb, q);
        if (depart == 0) graine = q;
        if (!Converger(pb, q)) continue;
        if (redondant) q = Rapprocher(pb, graine, q);
        Ecrire(pb, q, v);
        if (DansLesLimites(r, v)) return true;
    }
    return false;
}

bool Fini(const Repere& m) {
    for (const Vecteur& v : {m.Pt, m.Vx, m.Vy, m.Vz}) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return false;
    }
    return true;
}

}  // namespace

ReponseModele ModeleInverseGeneral(const Robot& robot, Vecteur& p, const OrientationCible& orientation,
                                   ValeursAxes& resultat) {
    const Vecteur demande = p;
    DecalerSynchroAxe(robot, p);
    if (robot.NB_axe < 1 || robot.NB_axe > std::min(kAxesMax, robot.DernierElement())) {
        return ReponseRefusee(Refus::PointInaccessible);
    }
    Probleme pb(robot, Cible(robot, demande, orientation));
    if (!Fini(pb.cible)) return ReponseRefusee(Refus::PointInaccessible);
    ChoisirAxes(pb);
    pb.longueur = Longueur(robot);
    pb.orientationComplete = OrientationComplete(pb);
    ValeursAxes v{};
    if (!Resoudre(pb, v)) return ReponseRefusee(Refus::PointInaccessible);
    resultat = v;
    return ReponseAtteinte();
}

}  // namespace tarvel
