#include "collision/Predicats.h"

#include <array>
#include <cmath>
#include <limits>

namespace tarvel {

namespace {

constexpr double kEpsilon = std::numeric_limits<double>::epsilon() / 2;  // 2^-53, the unit roundoff
// Bounds of the rounding of the estimates, relative to their permanents
// (the same sums with every product taken in absolute value).
constexpr double kBorne3d = (7 + 56 * kEpsilon) * kEpsilon;
constexpr double kBorne2d = (3 + 16 * kEpsilon) * kEpsilon;

// A sum of doubles kept without rounding: components of increasing magnitude
// that do not overlap, so the sign is the sign of the last one.
class SommeExacte {
public:
    // x + y = s + e exactly.
    static void DeuxSommes(double x, double y, double& s, double& e) {
        s = x + y;
        double b = s - x;
        e = (x - (s - b)) + (y - b);
    }

    void Ajouter(double x) {
        int n = 0;
        for (int i = 0; i < taille_; ++i) {
            double s, e;
            DeuxSommes(x, termes_[static_cast<std::size_t>(i)], s, e);
            x = s;
            if (e != 0) termes_[static_cast<std::size_t>(n++)] = e;
        }
        if (x != 0) termes_[static_cast<std::size_t>(n++)] = x;
        taille_ = n;
    }

    // x * y * z added exactly: a product is a rounded value plus its error.
    void AjouterProduit(double x, double y, double z, double signe) {
        double p = x * y;
        double ep = std::fma(x, y, -p);
        for (double f : {p, ep}) {
            double q = f * z;
            Ajouter(signe * q);
            Ajouter(signe * std::fma(f, z, -q));
        }
    }

    int Signe() const {
        if (taille_ == 0) return 0;
        return termes_[static_cast<std::size_t>(taille_ - 1)] > 0 ? 1 : -1;
    }

private:
    // 24 triple products of 4 exact parts each at most, plus the growth of one.
    std::array<double, 128> termes_{};
    int taille_ = 0;
};

int Signe(double x) {
    return (x > 0) - (x < 0);
}

// det[p, q, r] added to s with the sign given, term by term.
void AjouterDet3(SommeExacte& s, const Vecteur& p, const Vecteur& q, const Vecteur& r, double signe) {
    s.AjouterProduit(p.x, q.y, r.z, signe);
    s.AjouterProduit(p.x, q.z, r.y, -signe);
    s.AjouterProduit(p.y, q.z, r.x, signe);
    s.AjouterProduit(p.y, q.x, r.z, -signe);
    s.AjouterProduit(p.z, q.x, r.y, signe);
    s.AjouterProduit(p.z, q.y, r.x, -signe);
}

// det[a - d, b - d, c - d] is the 4 x 4 determinant of the rows (p, 1),
// expanded along its last column, with no subtraction of coordinates.
int Orient3dExact(const Vecteur& a, const Vecteur& b, const Vecteur& c, const Vecteur& d) {
    SommeExacte s;
    AjouterDet3(s, a, b, c, 1);
    AjouterDet3(s, a, b, d, -1);
    AjouterDet3(s, a, c, d, 1);
    AjouterDet3(s, b, c, d, -1);
    return s.Signe();
}

int Orient2dExact(const Point2& a, const Point2& b, const Point2& c) {
    SommeExacte s;
    s.AjouterProduit(a.u, b.v, 1, 1);
    s.AjouterProduit(a.u, c.v, 1, -1);
    s.AjouterProduit(b.u, c.v, 1, 1);
    s.AjouterProduit(b.u, a.v, 1, -1);
    s.AjouterProduit(c.u, a.v, 1, 1);
    s.AjouterProduit(c.u, b.v, 1, -1);
    return s.Signe();
}

}  // namespace

Orientation Orient3d(const Vecteur& a, const Vecteur& b, const Vecteur& c, const Vecteur& d) {
    const double adx = a.x - d.x, bdx = b.x - d.x, cdx = c.x - d.x;
    const double ady = a.y - d.y, bdy = b.y - d.y, cdy = c.y - d.y;
    const double adz = a.z - d.z, bdz = b.z - d.z, cdz = c.z - d.z;
    const double bdxcdy = bdx * cdy, cdxbdy = cdx * bdy;
    const double cdxady = cdx * ady, adxcdy = adx * cdy;
    const double adxbdy = adx * bdy, bdxady = bdx * ady;
    const double det = adz * (bdxcdy - cdxbdy) + bdz * (cdxady - adxcdy) + cdz * (adxbdy - bdxady);
    const double permanent = (std::fabs(bdxcdy) + std::fabs(cdxbdy)) * std::fabs(adz) +
                             (std::fabs(cdxady) + std::fabs(adxcdy)) * std::fabs(bdz) +
                             (std::fabs(adxbdy) + std::fabs(bdxady)) * std::fabs(cdz);
    if (std::fabs(det) > kBorne3d * permanent) return {det, Signe(det)};
    // The estimate keeps its use for interpolation only where its sign is right.
    int signe = Orient3dExact(a, b, c, d);
    return {Signe(det) == signe ? det : signe * std::numeric_limits<double>::min(), signe};
}

int Orient2d(const Point2& a, const Point2& b, const Point2& c) {
    const double gauche = (a.u - c.u) * (b.v - c.v);
    const double droite = (a.v - c.v) * (b.u - c.u);
    const double det = gauche - droite;
    if (std::fabs(det) > kBorne2d * (std::fabs(gauche) + std::fabs(droite))) return Signe(det);
    return Orient2dExact(a, b, c);
}

bool Alignes(const Vecteur& a, const Vecteur& b, const Vecteur& c) {
    for (int sans = 0; sans < 3; ++sans) {
        if (Orient2d(Projeter2(a, sans), Projeter2(b, sans), Projeter2(c, sans)) != 0) return false;
    }
    return true;
}

}  // namespace tarvel
