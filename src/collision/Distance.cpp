#include "collision/Distance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include "collision/DistanceTriangles.h"
#include "collision/Relatif.h"

namespace tarvel {

namespace {

using Trois = std::array<double, 3>;

// The gap of two boxes' shadows on the line from the smaller one's centre to
// the nearest point of the larger one (t: b's centre from a's, in a's axes;
// b's axes the columns of R): the larger box's shadow ends at that point, so
// for a small box far from a large one this is nearly their distance. 0 when
// the centre lies in the other box.
double LigneDuCentre(const Trois& a, const Trois& b, const Trois& t, const std::array<Trois, 3>& R) {
    Trois d{};
    if (a[0] + a[1] + a[2] >= b[0] + b[1] + b[2]) {
        for (std::size_t i = 0; i < 3; ++i) d[i] = t[i] - std::clamp(t[i], -a[i], a[i]);
        const double n = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        if (!(n > 0)) return 0;
        double rb = 0;
        for (std::size_t j = 0; j < 3; ++j) rb += b[j] * std::fabs(d[0] * R[0][j] + d[1] * R[1][j] + d[2] * R[2][j]);
        return n - rb / n;
    }
    for (std::size_t j = 0; j < 3; ++j) {
        const double s = -(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]);  // a's centre in b's axes
        d[j] = s - std::clamp(s, -b[j], b[j]);
    }
    const double n = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (!(n > 0)) return 0;
    double ra = 0;
    for (std::size_t i = 0; i < 3; ++i) ra += a[i] * std::fabs(R[i][0] * d[0] + R[i][1] * d[1] + R[i][2] * d[2]);
    return n - ra / n;
}

// A lower bound of the distance between two boxes, a's in its own axes, b's
// turned and moved by r: the widest gap between their shadows on the line
// from one's centre to the other (above) and on the 3 + 3 face axes, less
// what rounding may have added. That line comes first: on far boxes it gives
// nearly their distance, where a fixed axis sees only its share of it. On
// the largest sample robot the line of the two centres reached 1.8 times the
// leaf pairs, and both lines together as many as this one. The 9 edge
// axes of the overlap test set aside only 3 % more pairs, for nine more axes
// at every pair. Stops once past `seuil`.
double BorneBoites(const NoeudHierarchie& na, const NoeudHierarchie& nb, const Relatif& r, double seuil) {
    const Trois a = {na.demi.x, na.demi.y, na.demi.z};
    const Trois b = {nb.demi.x, nb.demi.y, nb.demi.z};
    const Vecteur c = Transformer(r, {nb.centre.x, nb.centre.y, nb.centre.z});
    const Trois t = {c.x - na.centre.x, c.y - na.centre.y, c.z - na.centre.z};
    const auto& R = r.R;
    const auto& A = r.absR;
    const double ligne = LigneDuCentre(a, b, t, R) - r.marge;
    if (ligne >= seuil) return ligne;
    // Gaps on three orthogonal axes add as the sides of a right angle.
    double carreA = 0, carreB = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const double g = std::fabs(t[i]) - (a[i] + b[0] * A[i][0] + b[1] * A[i][1] + b[2] * A[i][2]) - r.marge;
        if (g > 0) carreA += g * g;
    }
    for (std::size_t j = 0; j < 3; ++j) {
        const double tj = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
        const double g = std::fabs(tj) - (a[0] * A[0][j] + a[1] * A[1][j] + a[2] * A[2][j] + b[j]) - r.marge;
        if (g > 0) carreB += g * g;
    }
    const double ecart = std::sqrt(std::max(carreA, carreB));
    return std::max({0.0, ligne, ecart});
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

// A box of a's coordinates: its centre, its unit axes, its half-lengths.
struct BoiteOrientee {
    Vecteur centre;
    std::array<Vecteur, 3> axes;
    std::array<double, 3> demi;
};

double Rayon(const BoiteOrientee& b, const Vecteur& u) {
    return b.demi[0] * std::fabs(ProduitScalaire(u, b.axes[0])) + b.demi[1] * std::fabs(ProduitScalaire(u, b.axes[1])) +
           b.demi[2] * std::fabs(ProduitScalaire(u, b.axes[2]));
}

// A leaf's facet in a's coordinates, with what every bound needs of it. A
// leaf meets the nodes of a whole subtree one after another, so it is
// prepared once for them.
struct FacettePreparee {
    int32_t noeud = -1;
    Triangle t;
    Vecteur normale;  // unit; 0 for a flat facet
    Vecteur centre;
    // The facet's prism: unit normals of its edges in its plane, outward, and
    // where each edge stands along its own (the facet lies where m·x <= bord).
    // All 0 for a flat facet.
    std::array<Vecteur, 3> cotes;
    std::array<double, 3> bords;
};

void Preparer(FacettePreparee& f, const ObjetCollision& o, int32_t noeud, const Relatif* r) {
    if (f.noeud == noeud) return;
    f.noeud = noeud;
    const NoeudHierarchie& n = o.hierarchie->noeuds[static_cast<std::size_t>(noeud)];
    f.t = Facette(*o.maillage, o.hierarchie->facettes[static_cast<std::size_t>(n.premier)]);
    if (r != nullptr) {
        for (Vecteur& v : f.t) v = Transformer(*r, v);
    }
    const Vecteur c = ProduitVectoriel(DifferenceVecteurs(f.t[1], f.t[0]), DifferenceVecteurs(f.t[2], f.t[0]));
    const double nc = std::sqrt(ProduitScalaire(c, c));
    f.normale = nc > 0 ? Vecteur{c.x / nc, c.y / nc, c.z / nc} : Vecteur{};
    f.centre = {(f.t[0].x + f.t[1].x + f.t[2].x) / 3, (f.t[0].y + f.t[1].y + f.t[2].y) / 3,
                (f.t[0].z + f.t[1].z + f.t[2].z) / 3};
    for (std::size_t k = 0; k < 3; ++k) {
        const Vecteur m = ProduitVectoriel(DifferenceVecteurs(f.t[(k + 1) % 3], f.t[k]), f.normale);
        const double nm = std::sqrt(ProduitScalaire(m, m));
        f.cotes[k] = nm > 0 ? Vecteur{m.x / nm, m.y / nm, m.z / nm} : Vecteur{};
        f.bords[k] = ProduitScalaire(f.cotes[k], f.t[k]);
    }
}

// Gaps along orthogonal directions add as the sides of a right angle: the
// bound from the facet's plane (gap `plan`) and one of its edge normals, which
// lie in that plane (gap `cote`), each already less its rounding.
double Prisme(double plan, double cote) {
    return std::sqrt((plan > 0 ? plan * plan : 0) + (cote > 0 ? cote * cote : 0));
}

// A lower bound of the distance between a facet and a box, tighter than its
// leaf's box: a long facet across its box leaves most of it empty. The gaps on
// the line from the box's centre to the facet's, on the box's axes together,
// and on the facet's prism: its plane with the edge that the box lies most
// beyond, which settles a facet beside the box in a parallel plane.
double BorneFacetteBoite(const FacettePreparee& f, const BoiteOrientee& b, double marge) {
    std::array<Vecteur, 3> p;
    for (std::size_t i = 0; i < 3; ++i) p[i] = DifferenceVecteurs(f.t[i], b.centre);
    const double plan = std::fabs(ProduitScalaire(f.normale, p[0])) - Rayon(b, f.normale) - marge;
    double cote = -HUGE_VAL;
    for (std::size_t k = 0; k < 3; ++k) {
        cote = std::max(cote, ProduitScalaire(f.cotes[k], b.centre) - f.bords[k] - Rayon(b, f.cotes[k]));
    }
    const double prisme = Prisme(plan, cote - marge);
    double ecart = 0;
    const Vecteur g = DifferenceVecteurs(f.centre, b.centre);
    const double ng = std::sqrt(ProduitScalaire(g, g));
    if (ng > 0) {
        const Vecteur u = {g.x / ng, g.y / ng, g.z / ng};
        ecart = std::min({ProduitScalaire(u, p[0]), ProduitScalaire(u, p[1]), ProduitScalaire(u, p[2])}) - Rayon(b, u) -
                marge;
    }
    double carre = 0;
    for (std::size_t j = 0; j < 3; ++j) {
        const double x = ProduitScalaire(b.axes[j], p[0]), y = ProduitScalaire(b.axes[j], p[1]),
                     z = ProduitScalaire(b.axes[j], p[2]);
        const double g = std::max(std::min({x, y, z}) - b.demi[j], -std::max({x, y, z}) - b.demi[j]) - marge;
        if (g > 0) carre += g * g;
    }
    return std::max({0.0, ecart, prisme, std::sqrt(carre)});
}

// A lower bound of the distance between two facets from f's prism: g's
// vertices against f's plane and against f's edges.
double BornePrisme(const FacettePreparee& f, const Triangle& g, double marge) {
    std::array<double, 3> h{};
    for (std::size_t i = 0; i < 3; ++i) h[i] = ProduitScalaire(f.normale, DifferenceVecteurs(g[i], f.t[0]));
    const double plan = std::max({0.0, std::min({h[0], h[1], h[2]}), -std::max({h[0], h[1], h[2]})}) - marge;
    double cote = -HUGE_VAL;
    for (std::size_t k = 0; k < 3; ++k) {
        const Vecteur& m = f.cotes[k];
        cote = std::max(cote, std::min({ProduitScalaire(m, g[0]), ProduitScalaire(m, g[1]), ProduitScalaire(m, g[2])}) -
                                  f.bords[k]);
    }
    return Prisme(plan, cote - marge);
}

// What a query keeps for its bounds: the two objects, b's placement in a's,
// and the last leaf of each side met.
struct Requete {
    const ObjetCollision& a;
    const ObjetCollision& b;
    const Relatif& r;
    FacettePreparee feuilleA, feuilleB;

    BoiteOrientee BoiteA(const NoeudHierarchie& n) const {
        return {{n.centre.x, n.centre.y, n.centre.z},
                {Vecteur{1, 0, 0}, Vecteur{0, 1, 0}, Vecteur{0, 0, 1}},
                {n.demi.x, n.demi.y, n.demi.z}};
    }
    BoiteOrientee BoiteB(const NoeudHierarchie& n) const {
        return {Transformer(r, {n.centre.x, n.centre.y, n.centre.z}),
                {Vecteur{r.R[0][0], r.R[1][0], r.R[2][0]}, Vecteur{r.R[0][1], r.R[1][1], r.R[2][1]},
                 Vecteur{r.R[0][2], r.R[1][2], r.R[2][2]}},
                {n.demi.x, n.demi.y, n.demi.z}};
    }
};

// A lower bound for two nodes, stopping once past `seuil`: their boxes', and
// where one of them is a leaf of one facet and the other is not, that facet's
// against the other's box.
double BornePaire(Requete& q, int32_t ia, int32_t ib, double seuil) {
    const NoeudHierarchie& na = q.a.hierarchie->noeuds[static_cast<std::size_t>(ia)];
    const NoeudHierarchie& nb = q.b.hierarchie->noeuds[static_cast<std::size_t>(ib)];
    const double marge = q.r.marge;
    const double borne = BorneBoites(na, nb, q.r, seuil);
    if (borne >= seuil) return borne;
    if (na.nombre == 1 && nb.nombre == 1) {
        Preparer(q.feuilleA, q.a, ia, nullptr);
        Preparer(q.feuilleB, q.b, ib, &q.r);
        return std::max(
            {borne, BornePrisme(q.feuilleA, q.feuilleB.t, marge), BornePrisme(q.feuilleB, q.feuilleA.t, marge)});
    }
    if (na.nombre == 1) {
        Preparer(q.feuilleA, q.a, ia, nullptr);
        return std::max(borne, BorneFacetteBoite(q.feuilleA, q.BoiteB(nb), marge));
    }
    if (nb.nombre == 1) {
        Preparer(q.feuilleB, q.b, ib, &q.r);
        return std::max(borne, BorneFacetteBoite(q.feuilleB, q.BoiteA(na), marge));
    }
    return borne;
}

struct Visite {
    int32_t a = 0, b = 0;
    double borne = 0;
};

// Branch and bound, the nearer pair of children first. `plusProche` is the
// best found, starting at the ceiling; `ecarte` the least of what was set
// aside, a node pair once its bound times `facteur` reaches the best, a leaf
// pair once its distance does: the least of the two bounds the distance.
double Rechercher(const ObjetCollision& a, const Repere& placementA, const ObjetCollision& b, const Repere& placementB,
                  double plafond, double facteur, PointsProches* points) {
    const Relatif r = Relativement(placementA, placementB, a.hierarchie->grandeur + b.hierarchie->grandeur);
    const auto& noeudsA = a.hierarchie->noeuds;
    const auto& noeudsB = b.hierarchie->noeuds;
    double plusProche = plafond, ecarte = HUGE_VAL;
    Feuilles meilleures;
    auto mettreDeCote = [&](double d, double f) {
        if (d * f < plusProche) return false;
        ecarte = std::min(ecarte, d);
        return true;
    };
    // A visit replaces itself by at most two: the depths bound the pile.
    std::array<Visite, 2 * kProfondeurMax + 4> pile;
    std::size_t haut = 0;
    Requete q{a, b, r, {}, {}};
    const double racine = BornePaire(q, 0, 0, plusProche);
    if (!mettreDeCote(racine, facteur)) pile[haut++] = {0, 0, racine};
    while (haut > 0 && plusProche > 0) {
        const Visite v = pile[--haut];
        if (mettreDeCote(v.borne, facteur)) continue;
        const NoeudHierarchie& na = noeudsA[static_cast<std::size_t>(v.a)];
        const NoeudHierarchie& nb = noeudsB[static_cast<std::size_t>(v.b)];
        const bool feuilleA = na.nombre > 0, feuilleB = nb.nombre > 0;
        if (feuilleA && feuilleB) {
            const Feuilles f = DistanceFeuilles(a, na, b, nb, r, plusProche);
            if (!mettreDeCote(f.distance, 1)) {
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
            e.borne = BornePaire(q, e.a, e.b, plusProche);
        }
        if (enfants[0].borne < enfants[1].borne) std::swap(enfants[0], enfants[1]);
        for (const Visite& e : enfants) {
            if (!mettreDeCote(e.borne, facteur)) pile[haut++] = e;
        }
    }
    if (plusProche >= plafond) return ecarte;
    if (points != nullptr) *points = {Point(placementA, meilleures.pa), Point(placementA, meilleures.pb)};
    return std::min(plusProche, ecarte);
}

}  // namespace

double DistanceObjets(const ObjetCollision& a, const Repere& placementA, const ObjetCollision& b,
                      const Repere& placementB, double plafond, PointsProches* points) {
    if (Vide(a) || Vide(b)) return HUGE_VAL;
    return Rechercher(a, placementA, b, placementB, plafond, 1, points);
}

double MinorantDistance(const ObjetCollision& a, const Repere& placementA, const ObjetCollision& b,
                        const Repere& placementB, double plafond, double facteur) {
    if (Vide(a) || Vide(b)) return HUGE_VAL;
    return Rechercher(a, placementA, b, placementB, plafond, facteur, nullptr);
}

}  // namespace tarvel
