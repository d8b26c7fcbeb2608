#include "geometry/Angles.h"

#include <array>
#include <charconv>
#include <cmath>

#include "app/Conventions.h"
#include "app/Erreurs.h"

namespace tarvel {

double ArrondiTexte(double x) {
    return LireNombre(TexteNombre(x));
}

namespace {

double RacineArc(double x) {
    double d = 1 - std::pow(x, 2);
    if (d < 0) throw ErreurArgument("Argument hors domaine : racine carrée de " + TexteNombre(d));
    return std::sqrt(d);
}

double Signe(double v) {
    return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0);
}

}  // namespace

double ArcSinus(double x) {
    // Below 0.5 in magnitude the 15-digit rounding cannot reach +-1.
    double t = std::fabs(x) < 0.5 ? x : ArrondiTexte(x);
    if (t == 1) return 2 * std::atan(1.0);
    if (t == -1) return -2 * std::atan(1.0);
    return std::atan(x / RacineArc(x));
}

double ArcCosinus(double x) {
    double t = std::fabs(x) < 0.5 ? x : ArrondiTexte(x);
    if (t == 1) return 0;
    if (t == -1) return 4 * std::atan(1.0);
    return 2 * std::atan(1.0) - std::atan(x / RacineArc(x));
}

double AnglePolaire(double x, double y) {
    if (y == 0) return x >= 0 ? 0 : Pi;
    if (x == 0) return y > 0 ? Pi / 2 : -Pi / 2;
    if (x > 0) return std::atan(y / x);
    return (Pi - std::atan(std::fabs(y) / std::fabs(x))) * Signe(y);
}

double AngleSegments(const Vecteur& p, const Vecteur& q, const Vecteur& r) {
    Vecteur u = DifferenceVecteurs(p, q), v = DifferenceVecteurs(q, r);
    double dRQ = Distance(r, q), dPQ = Distance(p, q);
    if (dRQ == 0 || dPQ == 0) return 0;
    if (Distance(p, r) == 0) return 180;
    return RadEnDeg * ArcCosinus(ProduitScalaire(u, v) / (dRQ * dPQ));
}

double AngleVecteursSigne(const Vecteur& p, const Vecteur& q, const Vecteur& r) {
    double np = Norme(p), nq = Norme(q);
    if (np == 0 || nq == 0 || Distance(p, q) == 0) return 0;
    double s = Signe(ProduitScalaire(ProduitVectoriel(p, q), r));
    return s * RadEnDeg * ArcCosinus(ProduitScalaire(p, q) / (np * nq));
}

double AngleSegmentsSigne(const Vecteur& p, const Vecteur& q, const Vecteur& r, const Vecteur& s) {
    Vecteur u = DifferenceVecteurs(p, q), v = DifferenceVecteurs(q, r);
    double dRQ = Distance(r, q), dPQ = Distance(p, q);
    if (dRQ == 0 || dPQ == 0) return 0;
    if (Distance(p, r) == 0) return 180;
    // Positive when the turn is clockwise seen from s: the opposite of AngleVecteursSigne.
    double sigma = -Signe(ProduitScalaire(ProduitVectoriel(u, v), s));
    return sigma * RadEnDeg * ArcCosinus(ProduitScalaire(u, v) / (dRQ * dPQ));
}

Vecteur RotationAutourAxe(const Vecteur& a, double angle, const Vecteur& v) {
    double theta = angle * DegEnRad;
    double K[3][3] = {{0, -a.z, a.y}, {a.z, 0, -a.x}, {-a.y, a.x, 0}};
    double K2[3][3] = {};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) K2[i][j] += K[i][k] * K[k][j];
    double s = std::sin(theta), c = 1 - std::cos(theta);
    double w[3] = {v.x, v.y, v.z}, res[3] = {};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) res[i] += ((i == j ? 1.0 : 0.0) + s * K[i][j] + c * K2[i][j]) * w[j];
    return {res[0], res[1], res[2]};
}

double ArrondiDecimales(double x, int16_t n) {
    double puissance = std::pow(10.0, n);
    return std::floor(x * puissance + 0.5) / puissance;
}

}  // namespace tarvel
