#include "collision/DistanceTriangles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

#include "collision/ContactTriangles.h"

namespace tarvel {

namespace {

// Two triangles apart come closest either at an edge of each or at a vertex
// of one over the face of the other: 9 edge pairs and 6 projections.

struct Proches {
    double carre = HUGE_VAL;  // squared distance
    Vecteur ps, pt;
};

void Retenir(Proches& r, const Vecteur& ps, const Vecteur& pt) {
    const Vecteur d = DifferenceVecteurs(pt, ps);
    const double carre = ProduitScalaire(d, d);
    if (carre < r.carre) r = {carre, ps, pt};
}

// The closest points of the segments p1q1 and p2q2 (either may be a point):
// the parameter on one clamped, the other taken closest to it, and the first
// again when the second had to be clamped.
void SegmentsProches(const Vecteur& p1, const Vecteur& q1, const Vecteur& p2, const Vecteur& q2, Proches& r) {
    const Vecteur d1 = DifferenceVecteurs(q1, p1), d2 = DifferenceVecteurs(q2, p2), e = DifferenceVecteurs(p1, p2);
    const double a = ProduitScalaire(d1, d1), b = ProduitScalaire(d1, d2), c = ProduitScalaire(d1, e);
    const double f = ProduitScalaire(d2, e), g = ProduitScalaire(d2, d2);
    double s = 0, t = 0;
    if (a == 0) {
        t = g > 0 ? std::clamp(f / g, 0.0, 1.0) : 0.0;
    } else if (g == 0) {
        s = std::clamp(-c / a, 0.0, 1.0);
    } else {
        const double denominateur = a * g - b * b;
        s = denominateur > 0 ? std::clamp((b * f - c * g) / denominateur, 0.0, 1.0) : 0.0;
        t = (b * s + f) / g;
        if (t < 0) {
            t = 0;
            s = std::clamp(-c / a, 0.0, 1.0);
        } else if (t > 1) {
            t = 1;
            s = std::clamp((b - c) / a, 0.0, 1.0);
        }
    }
    Retenir(r, AjouterMultiple(p1, d1, s), AjouterMultiple(p2, d2, t));
}

Vecteur Normale(const Triangle& t) {
    return ProduitVectoriel(DifferenceVecteurs(t[1], t[0]), DifferenceVecteurs(t[2], t[0]));
}

// p over the face of t (n its normal): its foot when that lies inside t. A
// flat t has no face; its edges answer for it.
void SommetSurFace(const Vecteur& p, const Triangle& t, const Vecteur& n, bool pSurS, Proches& r) {
    const double nn = ProduitScalaire(n, n);
    if (!(nn > 0)) return;
    for (std::size_t i = 0; i < 3; ++i) {
        const Vecteur& u = t[i];
        const Vecteur& v = t[(i + 1) % 3];
        if (ProduitScalaire(ProduitVectoriel(DifferenceVecteurs(v, u), DifferenceVecteurs(p, u)), n) < 0) return;
    }
    const Vecteur pied = SoustraireMultiple(p, n, ProduitScalaire(DifferenceVecteurs(p, t[0]), n) / nn);
    if (pSurS) {
        Retenir(r, p, pied);
    } else {
        Retenir(r, pied, p);
    }
}

// How far t lies from s's plane (n s's normal) when wholly on one side of
// it, else 0: no point of t comes nearer to s.
double EcartAuPlan(const Triangle& s, const Vecteur& n, const Triangle& t) {
    const double nn = ProduitScalaire(n, n);
    if (!(nn > 0)) return 0;
    std::array<double, 3> h{};
    for (std::size_t i = 0; i < 3; ++i) h[i] = ProduitScalaire(n, DifferenceVecteurs(t[i], s[0]));
    const double bas = std::min({h[0], h[1], h[2]}), haut = std::max({h[0], h[1], h[2]});
    if (bas > 0) return bas / std::sqrt(nn);
    if (haut < 0) return -haut / std::sqrt(nn);
    return 0;
}

// The gap between the two triangles' shadows on the line of their centres:
// on far triangles nearly their distance. Measured from s[0], as the plane's.
double EcartEntreCentres(const Triangle& s, const Triangle& t) {
    std::array<Vecteur, 3> ps, pt;
    for (std::size_t i = 0; i < 3; ++i) {
        ps[i] = DifferenceVecteurs(s[i], s[0]);
        pt[i] = DifferenceVecteurs(t[i], s[0]);
    }
    const Vecteur d = {pt[0].x + pt[1].x + pt[2].x - ps[1].x - ps[2].x, pt[0].y + pt[1].y + pt[2].y - ps[1].y - ps[2].y,
                       pt[0].z + pt[1].z + pt[2].z - ps[1].z - ps[2].z};
    const double n = std::sqrt(ProduitScalaire(d, d));
    if (!(n > 0)) return 0;
    const double haut = std::max({0.0, ProduitScalaire(d, ps[1]), ProduitScalaire(d, ps[2])});
    const double bas = std::min({ProduitScalaire(d, pt[0]), ProduitScalaire(d, pt[1]), ProduitScalaire(d, pt[2])});
    return (bas - haut) / n;
}

// More than the shadows' rounding, which grows with the vertices' spread from
// s[0]: so touching triangles are never set aside by a shadow.
double MargeDesOmbres(const Triangle& s, const Triangle& t) {
    double etendue = 0;
    for (const Vecteur* v : {&s[1], &s[2], &t[0], &t[1], &t[2]}) {
        etendue += std::fabs(v->x - s[0].x) + std::fabs(v->y - s[0].y) + std::fabs(v->z - s[0].z);
    }
    return 1e-13 * etendue;
}

}  // namespace

DistanceTriangles DistanceEntreTriangles(const Triangle& s, const Triangle& t, double seuil) {
    // Shadows first: they settle most pairs of a search for less.
    const double marge = MargeDesOmbres(s, t);
    double ecart = EcartEntreCentres(s, t) - marge;
    if (ecart >= seuil && ecart > 0) return {ecart, {}, {}};
    const Vecteur ns = Normale(s), nt = Normale(t);
    ecart = std::max(ecart, EcartAuPlan(s, ns, t) - marge);
    if (ecart < seuil) ecart = std::max(ecart, EcartAuPlan(t, nt, s) - marge);
    if (ecart >= seuil && ecart > 0) return {ecart, {}, {}};
    // Apart on a shadow beyond its rounding: they cannot touch.
    if (!(ecart > 0)) {
        const ContactTriangles contact = ContactEntreTriangles(s, t);
        if (contact.contact) return {0, contact.point, contact.point};
    }
    Proches r;
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) SegmentsProches(s[i], s[(i + 1) % 3], t[j], t[(j + 1) % 3], r);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        SommetSurFace(s[i], t, nt, true, r);
        SommetSurFace(t[i], s, ns, false, r);
    }
    // Apart, however little: never the 0 that says contact.
    return {std::max(std::sqrt(r.carre), std::numeric_limits<double>::denorm_min()), r.ps, r.pt};
}

}  // namespace tarvel
