/*
 * Projects triangles and boxes onto axes as intervals and runs the separating-axis test on them.
 * The triangle's normal is tried first, then the box's three axes, then the nine edge-by-axis
 * products, stopping at the first axis whose intervals do not meet. DansLaBoite is a shortcut for
 * world-axis boxes that hold the triangle well inside.
 */
#include "mesh/Intersection.h"

#include <array>
#include <cmath>

namespace tarvel {

Intervalle ProjeterTriangle(const Vecteur& axe, const Triangle& t) {
    Intervalle i;
    i.min = i.max = ProduitScalaire(axe, t[0]);
    for (int k = 1; k < 3; ++k) {
        double d = ProduitScalaire(axe, t[static_cast<std::size_t>(k)]);
        if (d < i.min) {
            i.min = d;
        } else if (d > i.max) {
            i.max = d;
        }
    }
    return i;
}

Intervalle ProjeterBoite(const Vecteur& axe, const Boite& b) {
    double c = ProduitScalaire(axe, b.Centre);
    // The radius is each half-length times how much its box axis leans on axe: with world axes,
    // half-lengths (1, 2, 3) and axe (0, 1, 0) it is 2.
    double r = b.DemiLongueur[0] * std::fabs(ProduitScalaire(axe, b.Axe[0])) +
               b.DemiLongueur[1] * std::fabs(ProduitScalaire(axe, b.Axe[1])) +
               b.DemiLongueur[2] * std::fabs(ProduitScalaire(axe, b.Axe[2]));
    return {c - r, c + r};
}

Intervalle ProjeterBoiteSurSonAxe(const Boite& b, int k) {
    auto i = static_cast<std::size_t>(k);
    double c = ProduitScalaire(b.Axe[i], b.Centre);
    return {c - b.DemiLongueur[i], c + b.DemiLongueur[i]};
}

namespace {

bool DansLaPlage(double x) {
    double a = std::fabs(x);
    // NaN and infinities fail: no comparison holds for NaN, and infinity exceeds 1e50.
    return a == 0 || (a >= 1e-50 && a <= 1e50);
}

bool AxesDuMonde(const Boite& b) {
    return b.Axe[0] == Vecteur{1, 0, 0} && b.Axe[1] == Vecteur{0, 1, 0} && b.Axe[2] == Vecteur{0, 0, 1};
}

}  // namespace

bool DansLaBoite(const Triangle& t, const Boite& b) {
    if (!AxesDuMonde(b)) return false;
    const std::array<double, 3> centre = {b.Centre.x, b.Centre.y, b.Centre.z};
    double grandeur = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        if (!DansLaPlage(centre[k]) || !DansLaPlage(b.DemiLongueur[k])) return false;
        grandeur += std::fabs(centre[k]) + b.DemiLongueur[k];
    }
    for (const Vecteur& v : t) {
        for (double c : {v.x, v.y, v.z}) {
            if (!DansLaPlage(c)) return false;
            grandeur += std::fabs(c);
        }
    }
    // With centre 0, half-lengths 1 and vertex coordinates summing 1.5 in magnitude, grandeur is
    // 4.5, so each vertex must lie within 1 - 4.5e-12 of the centre on every axis.
    const double marge = 1e-12 * grandeur;
    for (const Vecteur& v : t) {
        const std::array<double, 3> p = {v.x, v.y, v.z};
        for (std::size_t k = 0; k < 3; ++k) {
            if (!(p[k] - centre[k] <= b.DemiLongueur[k] - marge && centre[k] - p[k] <= b.DemiLongueur[k] - marge)) {
                return false;
            }
        }
    }
    return true;
}

int16_t IntersectionTriangleBoite(const Triangle& t, const Boite& b) {
    Vecteur e0 = DifferenceVecteurs(t[1], t[0]);
    Vecteur e1 = DifferenceVecteurs(t[2], t[0]);
    Vecteur n = ProduitVectoriel(e0, e1);
    double d = ProduitScalaire(n, t[0]);
    // Every vertex has the same projection d on the normal. A flat triangle gives n = 0, so both
    // intervals are {0, 0} and this step keeps it.
    if (Separes({d, d}, ProjeterBoite(n, b))) return 0;
    for (int k = 0; k < 3; ++k) {
        if (Separes(ProjeterTriangle(b.Axe[static_cast<std::size_t>(k)], t), ProjeterBoiteSurSonAxe(b, k))) return 0;
    }
    const Vecteur aretes[3] = {e0, e1, DifferenceVecteurs(e1, e0)};
    for (const Vecteur& arete : aretes) {
        for (const Vecteur& axeBoite : b.Axe) {
            Vecteur axe = ProduitVectoriel(arete, axeBoite);
            if (Separes(ProjeterTriangle(axe, t), ProjeterBoite(axe, b))) return 0;
        }
    }
    return -1;
}

}  // namespace tarvel
