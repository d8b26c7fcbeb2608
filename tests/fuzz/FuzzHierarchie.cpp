// Two meshes of any coordinates (infinities and NaN among them) in two
// poses: the query through the hierarchies must find a contact exactly when
// one pair of facets of finite coordinates touches, every pair tried by the
// triangle test on the coordinates the query itself uses (b's vertices taken
// into a's frame), both ways round; every finite facet is in its tree once.
#include <cmath>
#include <cstdint>
#include <vector>

#include "OutilsFuzz.h"
#include "collision/ContactTriangles.h"
#include "collision/Controle.h"
#include "collision/Hierarchie.h"
#include "kinematics/Repere.h"

namespace {

using namespace tarvel;
using fuzz::Verifier;

class Octets {
public:
    Octets(const uint8_t* d, std::size_t n) : d_(d), n_(n) {}
    uint8_t Suivant() { return i_ < n_ ? d_[i_++] : 0; }
    bool Reste() const { return i_ < n_; }

    // Mostly small halves, so that facets meet, share vertices and lie in
    // one plane; a few values far off, infinite or NaN.
    double Coordonnee() {
        const uint8_t o = Suivant();
        switch (o) {
            case 0xff: return NAN;
            case 0xfe: return HUGE_VAL;
            case 0xfd: return -HUGE_VAL;
            case 0xfc: return 1e6 * (Suivant() - 128);
            case 0xfb: return std::ldexp(Suivant() - 128, -30);
            default: return (static_cast<int>(o) - 126) / 2.0;
        }
    }

    // A turn by any of 256 angles about each axis, then a shift.
    Repere Pose() {
        Repere r = RepereIdentite;
        constexpr double kPas = 2 * 3.141592653589793 / 256;
        const double ax = kPas * Suivant(), ay = kPas * Suivant(), az = kPas * Suivant();
        TournerX(r, std::cos(ax), std::sin(ax));
        TournerY(r, std::cos(ay), std::sin(ay));
        TournerZ(r, std::cos(az), std::sin(az));
        r.Pt = {(Suivant() - 128) / 4.0, (Suivant() - 128) / 4.0, (Suivant() - 128) / 4.0};
        return r;
    }

private:
    const uint8_t* d_;
    std::size_t n_, i_ = 0;
};

Maillage Lire(Octets& o, int facettes) {
    Maillage m;
    m.Vertex.clear();
    for (int i = 0; i < 3 * facettes; ++i) {
        const double x = o.Coordonnee(), y = o.Coordonnee(), z = o.Coordonnee();
        m.Vertex.push_back({x, y, z});
    }
    m.NbVertex = 3 * facettes;
    m.NbFacettes = facettes;
    m.Vertex.push_back({});
    m.Normales.assign(static_cast<std::size_t>(facettes) + 1, Vecteur{});
    return m;
}

Triangle Facette(const Maillage& m, int f) {
    const auto k = static_cast<std::size_t>(3 * f);
    return {m.Vertex[k], m.Vertex[k + 1], m.Vertex[k + 2]};
}

bool Finie(const Triangle& t) {
    for (const Vecteur& v : t) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return false;
    }
    return true;
}

// b's point in a's frame, computed as the query computes it.
Vecteur DansA(const Repere& a, const Repere& b, const Vecteur& v) {
    const Vecteur* ea[3] = {&a.Vx, &a.Vy, &a.Vz};
    const Vecteur* eb[3] = {&b.Vx, &b.Vy, &b.Vz};
    double R[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) R[i][j] = ProduitScalaire(*ea[i], *eb[j]);
    }
    const Vecteur d = DifferenceVecteurs(b.Pt, a.Pt);
    const Vecteur T = {ProduitScalaire(a.Vx, d), ProduitScalaire(a.Vy, d), ProduitScalaire(a.Vz, d)};
    return {R[0][0] * v.x + R[0][1] * v.y + R[0][2] * v.z + T.x, R[1][0] * v.x + R[1][1] * v.y + R[1][2] * v.z + T.y,
            R[2][0] * v.x + R[2][1] * v.y + R[2][2] * v.z + T.z};
}

bool ToutesLesPaires(const Maillage& a, const Repere& pa, const Maillage& b, const Repere& pb) {
    for (int j = 0; j < b.NbFacettes; ++j) {
        Triangle tb = Facette(b, j);
        if (!Finie(tb)) continue;
        for (Vecteur& v : tb) v = DansA(pa, pb, v);
        for (int i = 0; i < a.NbFacettes; ++i) {
            const Triangle ta = Facette(a, i);
            if (Finie(ta) && ContactEntreTriangles(ta, tb).contact) return true;
        }
    }
    return false;
}

void VerifierArbre(const Hierarchie& h, const Maillage& m) {
    std::vector<int> vues(static_cast<std::size_t>(m.NbFacettes), 0);
    for (int32_t f : h.facettes) {
        Verifier(f >= 0 && f < m.NbFacettes);
        ++vues[static_cast<std::size_t>(f)];
    }
    int finies = 0;
    for (int f = 0; f < m.NbFacettes; ++f) {
        const bool finie = Finie(Facette(m, f));
        finies += finie;
        Verifier(vues[static_cast<std::size_t>(f)] == (finie ? 1 : 0));
    }
    Verifier(h.nonFinies == m.NbFacettes - finies);
    Verifier(h.noeuds.empty() == (finies == 0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille) {
    Octets o(donnees, taille);
    const int na = 1 + o.Suivant() % 16, nb = 1 + o.Suivant() % 16;
    const Repere pa = o.Pose(), pb = o.Pose();
    const Maillage a = Lire(o, na), b = Lire(o, nb);
    const Hierarchie ha = ConstruireHierarchie(a), hb = ConstruireHierarchie(b);
    VerifierArbre(ha, a);
    VerifierArbre(hb, b);
    const ObjetCollision oa{&ha, &a}, ob{&hb, &b};
    Vecteur point;
    const bool ab = ContactObjets(oa, pa, ob, pb, point);
    Verifier(ab == ToutesLesPaires(a, pa, b, pb));
    const bool ba = ContactObjets(ob, pb, oa, pa, point);
    Verifier(ba == ToutesLesPaires(b, pb, a, pa));
    return 0;
}
