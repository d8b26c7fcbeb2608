#include "collision/Distance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "collision/DistanceTriangles.h"
#include "collision/Relatif.h"

namespace tarvel {

namespace {

// An edge axis of two boxes whose directions are this close to parallel is
// left to the face axes: its length would amplify rounding.
constexpr double kLongueurAxeMin = 1e-3;

// The relative transform and, per edge axis (a's axis i crossed with b's
// axis j), the inverse of its length, which depends only on the turn.
struct Requete {
    Relatif r;
    std::array<std::array<double, 3>, 3> inverseLongueur{};  // 0: axis skipped
};

Requete Preparer(const Repere& a, const Repere& b, double grandeur) {
    Requete q{Relativement(a, b, grandeur), {}};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (std::size_t j = 0; j < 3; ++j) {
            const double l = std::hypot(q.r.R[i1][j], q.r.R[i2][j]);
            q.inverseLongueur[i][j] = l >= kLongueurAxeMin ? 1 / l : 0;
        }
    }
    return q;
}

// A lower bound of the distance between two boxes, a's in its own axes, b's
// turned by R: the widest gap between their shadows on the line of their
// centres, the 3 + 3 face axes and the 9 edge axes, less what rounding may
// have added. It stops once the
// bound reaches `seuil`.
double BorneBoites(const NoeudHierarchie& na, const NoeudHierarchie& nb, const Requete& q, double seuil) {
    const Relatif& r = q.r;
    const std::array<double, 3> a = {na.demi.x, na.demi.y, na.demi.z};
    const std::array<double, 3> b = {nb.demi.x, nb.demi.y, nb.demi.z};
    const Vecteur c = Transformer(r, {nb.centre.x, nb.centre.y, nb.centre.z});
    const std::array<double, 3> t = {c.x - na.centre.x, c.y - na.centre.y, c.z - na.centre.z};
    const auto& R = r.R;
    const auto& A = r.absR;
    // The line of the centres first: on far boxes it is nearly the distance,
    // where the fixed axes see only their share of it.
    double ecart = 0;
    const double centres = std::sqrt(t[0] * t[0] + t[1] * t[1] + t[2] * t[2]);
    if (centres > 0) {
        const std::array<double, 3> u = {t[0] / centres, t[1] / centres, t[2] / centres};
        double rb = 0;
        for (std::size_t j = 0; j < 3; ++j) rb += b[j] * std::fabs(u[0] * R[0][j] + u[1] * R[1][j] + u[2] * R[2][j]);
        ecart = centres - (a[0] * std::fabs(u[0]) + a[1] * std::fabs(u[1]) + a[2] * std::fabs(u[2])) - rb;
        if (ecart - r.marge >= seuil) return ecart - r.marge;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        ecart = std::max(ecart, std::fabs(t[i]) - (a[i] + b[0] * A[i][0] + b[1] * A[i][1] + b[2] * A[i][2]));
    }
    for (std::size_t j = 0; j < 3; ++j) {
        const double tj = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
        ecart = std::max(ecart, std::fabs(tj) - (a[0] * A[0][j] + a[1] * A[1][j] + a[2] * A[2][j] + b[j]));
    }
    if (ecart - r.marge >= seuil) return ecart - r.marge;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (std::size_t j = 0; j < 3; ++j) {
            const std::size_t j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const double tl = t[i2] * R[i1][j] - t[i1] * R[i2][j];
            const double ra = a[i1] * A[i2][j] + a[i2] * A[i1][j];
            const double rb = b[j1] * A[i][j2] + b[j2] * A[i][j1];
            ecart = std::max(ecart, (std::fabs(tl) - ra - rb - r.marge) * q.inverseLongueur[i][j]);
        }
    }
    return std::max(0.0, ecart - r.marge);
}

double Taille(const NoeudHierarchie& n) {
    return n.demi.x + n.demi.y + n.demi.z;
}

struct Feuilles {
    double distance = HUGE_VAL;
    Vecteur pa, pb;  // a's coordinates
};

// The facets under two leaves, b's taken into a's coordinates.
Feuilles DistanceFeuilles(const ObjetCollision& a, const NoeudHierarchie& fa, const ObjetCollision& b,
                          const NoeudHierarchie& fb, const Relatif& r, double seuil) {
    Feuilles f;
    for (int32_t j = 0; j < fb.nombre && f.distance > 0; ++j) {
        Triangle tb = Facette(*b.maillage, b.hierarchie->facettes[static_cast<std::size_t>(fb.premier + j)]);
        for (Vecteur& v : tb) v = Transformer(r, v);
        for (int32_t i = 0; i < fa.nombre && f.distance > 0; ++i) {
            const Triangle ta = Facette(*a.maillage, a.hierarchie->facettes[static_cast<std::size_t>(fa.premier + i)]);
            const DistanceTriangles d = DistanceEntreTriangles(ta, tb, std::min(seuil, f.distance));
            if (d.distance < f.distance) f = {d.distance, d.ps, d.pt};
        }
    }
    return f;
}

struct Visite {
    int32_t a = 0, b = 0;
    double borne = 0;
};

}  // namespace

// Branch and bound, the nearer pair of children first. `plusProche` is the
// best found, starting at the ceiling; `ecarte` the least of what was set
// aside at or above it, which is the answer when nothing comes below.
double DistanceObjets(const ObjetCollision& a, const Repere& placementA, const ObjetCollision& b,
                      const Repere& placementB, double plafond, PointsProches* points) {
    if (Vide(a) || Vide(b)) return HUGE_VAL;
    const Requete q = Preparer(placementA, placementB, a.hierarchie->grandeur + b.hierarchie->grandeur);
    const auto& noeudsA = a.hierarchie->noeuds;
    const auto& noeudsB = b.hierarchie->noeuds;
    double plusProche = plafond, ecarte = HUGE_VAL;
    Feuilles meilleures;
    auto mettreDeCote = [&](double d) {
        if (d < plusProche) return false;
        ecarte = std::min(ecarte, d);
        return true;
    };
    // A visit replaces itself by at most two: the depths bound the pile.
    std::array<Visite, 2 * kProfondeurMax + 4> pile;
    std::size_t haut = 0;
    const double racine = BorneBoites(noeudsA[0], noeudsB[0], q, plusProche);
    if (!mettreDeCote(racine)) pile[haut++] = {0, 0, racine};
    while (haut > 0 && plusProche > 0) {
        const Visite v = pile[--haut];
        if (v.borne >= plusProche) {
            mettreDeCote(v.borne);
            continue;
        }
        const NoeudHierarchie& na = noeudsA[static_cast<std::size_t>(v.a)];
        const NoeudHierarchie& nb = noeudsB[static_cast<std::size_t>(v.b)];
        const bool feuilleA = na.nombre > 0, feuilleB = nb.nombre > 0;
        if (feuilleA && feuilleB) {
            const Feuilles f = DistanceFeuilles(a, na, b, nb, q.r, plusProche);
            if (!mettreDeCote(f.distance)) {
                plusProche = f.distance;
                meilleures = f;
            }
            continue;
        }
        std::array<Visite, 2> enfants;
        if (feuilleB || (!feuilleA && Taille(na) >= Taille(nb))) {
            enfants = {Visite{na.premier, v.b, 0}, Visite{na.premier + 1, v.b, 0}};
        } else {
            enfants = {Visite{v.a, nb.premier, 0}, Visite{v.a, nb.premier + 1, 0}};
        }
        for (Visite& e : enfants) {
            e.borne = BorneBoites(noeudsA[static_cast<std::size_t>(e.a)], noeudsB[static_cast<std::size_t>(e.b)], q,
                                  plusProche);
        }
        if (enfants[0].borne < enfants[1].borne) std::swap(enfants[0], enfants[1]);
        for (const Visite& e : enfants) {
            if (!mettreDeCote(e.borne)) pile[haut++] = e;
        }
    }
    if (plusProche >= plafond) return std::max(plafond, ecarte);
    if (points != nullptr) *points = {Point(placementA, meilleures.pa), Point(placementA, meilleures.pb)};
    return plusProche;
}

}  // namespace tarvel
