#pragma once
// Points and directions, and the vector arithmetic everything else rests on.
// Lengths are in the unit of the robot definition file (millimetres).
// Defined here so that the solvers' inner steps inline them.
#include <cmath>

namespace tarvel {

struct Vecteur {
    double x = 0, y = 0, z = 0;
    bool operator==(const Vecteur&) const = default;
};

// Whether v lies along one of the axes: at most one component that is not
// zero.
constexpr bool AxeSimple(const Vecteur& v) {
    return (v.x != 0) + (v.y != 0) + (v.z != 0) <= 1;
}

constexpr double ProduitScalaire(const Vecteur& p, const Vecteur& q) {
    return p.x * q.x + p.y * q.y + p.z * q.z;
}

inline double Norme(const Vecteur& p) {
    return std::sqrt(std::pow(p.x, 2) + std::pow(p.y, 2) + std::pow(p.z, 2));
}

// p - q
constexpr Vecteur DifferenceVecteurs(const Vecteur& p, const Vecteur& q) {
    return {p.x - q.x, p.y - q.y, p.z - q.z};
}

// p - q*k
constexpr Vecteur SoustraireMultiple(const Vecteur& p, const Vecteur& q, double k) {
    return {p.x - q.x * k, p.y - q.y * k, p.z - q.z * k};
}

// p + k*q
constexpr Vecteur AjouterMultiple(const Vecteur& p, const Vecteur& q, double k) {
    return {p.x + k * q.x, p.y + k * q.y, p.z + k * q.z};
}

inline double Distance(const Vecteur& p, const Vecteur& q) {
    return std::sqrt(std::pow(q.x - p.x, 2) + std::pow(q.y - p.y, 2) + std::pow(q.z - p.z, 2));
}

constexpr Vecteur Milieu(const Vecteur& p, const Vecteur& q) {
    return {0.5 * (p.x + q.x), 0.5 * (p.y + q.y), 0.5 * (p.z + q.z)};
}

constexpr Vecteur ProduitVectoriel(const Vecteur& p, const Vecteur& q) {
    return {p.y * q.z - p.z * q.y, p.z * q.x - p.x * q.z, p.x * q.y - p.y * q.x};
}

}  // namespace tarvel
