/*
 * Out-of-line bodies of the vector arithmetic on three doubles: dot and cross products, length,
 * distance, midpoint, and a difference or sum with a scaled vector, each worked component by
 * component.
 */
#include "geometry/Vecteur.h"

#include <cmath>

namespace tarvel {

double ProduitScalaire(const Vecteur& p, const Vecteur& q) {
    return p.x * q.x + p.y * q.y + p.z * q.z;
}

double Norme(const Vecteur& p) {
    return std::sqrt(std::pow(p.x, 2) + std::pow(p.y, 2) + std::pow(p.z, 2));
}

Vecteur DifferenceVecteurs(const Vecteur& p, const Vecteur& q) {
    return {p.x - q.x, p.y - q.y, p.z - q.z};
}

Vecteur SoustraireMultiple(const Vecteur& p, const Vecteur& q, double k) {
    return {p.x - q.x * k, p.y - q.y * k, p.z - q.z * k};
}

Vecteur AjouterMultiple(const Vecteur& p, const Vecteur& q, double k) {
    return {p.x + k * q.x, p.y + k * q.y, p.z + k * q.z};
}

double Distance(const Vecteur& p, const Vecteur& q) {
    return std::sqrt(std::pow(q.x - p.x, 2) + std::pow(q.y - p.y, 2) + std::pow(q.z - p.z, 2));
}

Vecteur Milieu(const Vecteur& p, const Vecteur& q) {
    return {0.5 * (p.x + q.x), 0.5 * (p.y + q.y), 0.5 * (p.z + q.z)};
}

// Right-handed: p = (1, 0, 0) and q = (0, 1, 0) give (0·0 − 0·1, 0·0 − 1·0, 1·1 − 0·0) = (0, 0,
// 1).
Vecteur ProduitVectoriel(const Vecteur& p, const Vecteur& q) {
    return {p.y * q.z - p.z * q.y, p.z * q.x - p.x * q.z, p.x * q.y - p.y * q.x};
}

}  // namespace tarvel
