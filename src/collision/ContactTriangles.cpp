#include "collision/ContactTriangles.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "collision/Predicats.h"

namespace tarvel {

namespace {

// Two triangles are in contact exactly when an edge of one meets the other:
// the ends of the common part of two triangles lie on their edges. So
// everything below is a segment against a triangle, a segment or a point.

constexpr std::array<std::array<int, 2>, 3> kAretes{{{0, 1}, {1, 2}, {2, 0}}};
constexpr std::array<std::array<int, 3>, 4> kTriplets{{{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 3}}};

// A coordinate plane in which a, b, c keep a non-zero area, the normal's
// largest component first; -1 when they are collinear.
int PlanDuTriangle(const Vecteur& a, const Vecteur& b, const Vecteur& c) {
    const Vecteur n = ProduitVectoriel(DifferenceVecteurs(b, a), DifferenceVecteurs(c, a));
    const std::array<double, 3> m = {std::fabs(n.x), std::fabs(n.y), std::fabs(n.z)};
    std::array<int, 3> ordre = {0, 1, 2};
    std::sort(ordre.begin(), ordre.end(), [&](int i, int j) { return m[std::size_t(i)] > m[std::size_t(j)]; });
    for (int sans : ordre) {
        if (Orient2d(Projeter2(a, sans), Projeter2(b, sans), Projeter2(c, sans)) != 0) return sans;
    }
    return -1;
}

Vecteur Interpoler(const Vecteur& p, const Vecteur& q, double dp, double dq) {
    const double t = std::clamp(dp / (dp - dq), 0.0, 1.0);
    return AjouterMultiple(p, DifferenceVecteurs(q, p), t);
}

bool Entre(double x, double a, double b) {
    return std::min(a, b) <= x && x <= std::max(a, b);
}

// p on the segment ab of the plane, knowing the three collinear.
bool DansLeSegment(const Point2& a, const Point2& b, const Point2& p) {
    return Entre(p.u, a.u, b.u) && Entre(p.v, a.v, b.v);
}

double Det2(const Point2& a, const Point2& b, const Point2& c) {
    return (a.u - c.u) * (b.v - c.v) - (a.v - c.v) * (b.u - c.u);
}

// Segments p1p2 and p3p4 seen in the coordinate plane without `sans`, which
// must not flatten the plane (or line) holding them.
ContactTriangles SegmentsDansLePlan(const Vecteur& p1, const Vecteur& p2, const Vecteur& p3, const Vecteur& p4,
                                    int sans) {
    const Point2 a = Projeter2(p1, sans), b = Projeter2(p2, sans), c = Projeter2(p3, sans), d = Projeter2(p4, sans);
    const int d1 = Orient2d(c, d, a), d2 = Orient2d(c, d, b), d3 = Orient2d(a, b, c), d4 = Orient2d(a, b, d);
    if (d1 * d2 < 0 && d3 * d4 < 0) return {true, Interpoler(p1, p2, Det2(c, d, a), Det2(c, d, b))};
    if (d1 == 0 && DansLeSegment(c, d, a)) return {true, p1};
    if (d2 == 0 && DansLeSegment(c, d, b)) return {true, p2};
    if (d3 == 0 && DansLeSegment(a, b, c)) return {true, p3};
    if (d4 == 0 && DansLeSegment(a, b, d)) return {true, p4};
    return {};
}

// The coordinate along which the points spread the most.
int AxeLePlusLong(const std::array<const Vecteur*, 4>& p) {
    std::array<double, 3> mini = {p[0]->x, p[0]->y, p[0]->z}, maxi = mini;
    for (const Vecteur* v : p) {
        const std::array<double, 3> c = {v->x, v->y, v->z};
        for (std::size_t k = 0; k < 3; ++k) {
            mini[k] = std::min(mini[k], c[k]);
            maxi[k] = std::max(maxi[k], c[k]);
        }
    }
    int axe = 0;
    for (int k = 1; k < 3; ++k) {
        if (maxi[std::size_t(k)] - mini[std::size_t(k)] > maxi[std::size_t(axe)] - mini[std::size_t(axe)]) axe = k;
    }
    return axe;
}

// Two segments of space (either may be a point).
ContactTriangles SegmentsDansLEspace(const Vecteur& p1, const Vecteur& p2, const Vecteur& p3, const Vecteur& p4) {
    if (Orient3d(p1, p2, p3, p4).signe != 0) return {};
    const std::array<const Vecteur*, 4> p = {&p1, &p2, &p3, &p4};
    for (const auto& [i, j, k] : kTriplets) {
        const int sans = PlanDuTriangle(*p[std::size_t(i)], *p[std::size_t(j)], *p[std::size_t(k)]);
        if (sans >= 0) return SegmentsDansLePlan(p1, p2, p3, p4, sans);
    }
    // All on one line: any plane that keeps the coordinate along the line.
    return SegmentsDansLePlan(p1, p2, p3, p4, (AxeLePlusLong(p) + 1) % 3);
}

// p in the triangle t (not collinear) of whose plane it is a point.
bool DansLeTriangle(const Vecteur& p, const Triangle& t, int sans) {
    const Point2 a = Projeter2(t[0], sans), b = Projeter2(t[1], sans), c = Projeter2(t[2], sans);
    const Point2 q = Projeter2(p, sans);
    const int o1 = Orient2d(a, b, q), o2 = Orient2d(b, c, q), o3 = Orient2d(c, a, q);
    return (o1 >= 0 && o2 >= 0 && o3 >= 0) || (o1 <= 0 && o2 <= 0 && o3 <= 0);
}

// The segment pq and a triangle lying in one plane (the segment may be a point).
ContactTriangles SegmentCoplanaire(const Vecteur& p, const Vecteur& q, const Triangle& t) {
    const int sans = PlanDuTriangle(t[0], t[1], t[2]);
    if (sans < 0) {
        for (const auto& [i, j] : kAretes) {
            ContactTriangles r = SegmentsDansLEspace(p, q, t[std::size_t(i)], t[std::size_t(j)]);
            if (r.contact) return r;
        }
        return {};
    }
    if (DansLeTriangle(p, t, sans)) return {true, p};
    if (DansLeTriangle(q, t, sans)) return {true, q};
    for (const auto& [i, j] : kAretes) {
        ContactTriangles r = SegmentsDansLePlan(p, q, t[std::size_t(i)], t[std::size_t(j)], sans);
        if (r.contact) return r;
    }
    return {};
}

// The segment pq and the triangle t, op and oq the orientations of p and q
// against t's plane.
ContactTriangles SegmentTriangle(const Vecteur& p, const Vecteur& q, const Orientation& op, const Orientation& oq,
                                 const Triangle& t) {
    if (op.signe * oq.signe > 0) return {};
    if (op.signe == 0 && oq.signe == 0) return SegmentCoplanaire(p, q, t);
    // One end off the plane: t is a true triangle.
    if (op.signe == 0 || oq.signe == 0) {
        const Vecteur& surLePlan = op.signe == 0 ? p : q;
        if (DansLeTriangle(surLePlan, t, PlanDuTriangle(t[0], t[1], t[2]))) return {true, surLePlan};
        return {};
    }
    // Straight across the plane: the line passes each edge on the same side.
    const int s1 = Orient3d(p, q, t[0], t[1]).signe;
    const int s2 = Orient3d(p, q, t[1], t[2]).signe;
    const int s3 = Orient3d(p, q, t[2], t[0]).signe;
    if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) {
        return {true, Interpoler(p, q, op.valeur, oq.valeur)};
    }
    return {};
}

bool DuMemeCote(const std::array<Orientation, 3>& o) {
    return (o[0].signe > 0 && o[1].signe > 0 && o[2].signe > 0) || (o[0].signe < 0 && o[1].signe < 0 && o[2].signe < 0);
}

ContactTriangles AretesContreTriangle(const Triangle& s, const std::array<Orientation, 3>& os, const Triangle& t) {
    for (const auto& [i, j] : kAretes) {
        ContactTriangles r = SegmentTriangle(s[std::size_t(i)], s[std::size_t(j)], os[std::size_t(i)], os[std::size_t(j)], t);
        if (r.contact) return r;
    }
    return {};
}

}  // namespace

ContactTriangles ContactEntreTriangles(const Triangle& s, const Triangle& t) {
    std::array<Orientation, 3> ot, os;
    for (std::size_t i = 0; i < 3; ++i) ot[i] = Orient3d(s[0], s[1], s[2], t[i]);
    if (DuMemeCote(ot)) return {};
    for (std::size_t i = 0; i < 3; ++i) os[i] = Orient3d(t[0], t[1], t[2], s[i]);
    if (DuMemeCote(os)) return {};
    ContactTriangles r = AretesContreTriangle(s, os, t);
    return r.contact ? r : AretesContreTriangle(t, ot, s);
}

}  // namespace tarvel
