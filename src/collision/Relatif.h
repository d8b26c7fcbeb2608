#pragma once
// What the queries over two hierarchies share: b's mesh coordinates taken
// into a's, and the facets as triangles.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "collision/Controle.h"
#include "mesh/Boite.h"

namespace tarvel {

// b's coordinates seen in a's: x_a = R x_b + T.
struct Relatif {
    std::array<std::array<double, 3>, 3> R{}, absR{};
    Vecteur T;
    double marge = 0;  // what rounding may move a box or a vertex by, with room to spare
};

inline Relatif Relativement(const Repere& a, const Repere& b, double grandeur) {
    const std::array<const Vecteur*, 3> ea = {&a.Vx, &a.Vy, &a.Vz}, eb = {&b.Vx, &b.Vy, &b.Vz};
    Relatif r;
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            r.R[i][j] = ProduitScalaire(*ea[i], *eb[j]);
            r.absR[i][j] = std::fabs(r.R[i][j]);
        }
    }
    const Vecteur d = DifferenceVecteurs(b.Pt, a.Pt);
    r.T = {ProduitScalaire(a.Vx, d), ProduitScalaire(a.Vy, d), ProduitScalaire(a.Vz, d)};
    r.marge = 1e-12 * (grandeur + std::fabs(r.T.x) + std::fabs(r.T.y) + std::fabs(r.T.z));
    return r;
}

inline Vecteur Transformer(const Relatif& r, const Vecteur& v) {
    return {r.R[0][0] * v.x + r.R[0][1] * v.y + r.R[0][2] * v.z + r.T.x,
            r.R[1][0] * v.x + r.R[1][1] * v.y + r.R[1][2] * v.z + r.T.y,
            r.R[2][0] * v.x + r.R[2][1] * v.y + r.R[2][2] * v.z + r.T.z};
}

inline Triangle Facette(const Maillage& m, int32_t f) {
    const auto k = static_cast<std::size_t>(3 * f);
    return {m.Vertex[k], m.Vertex[k + 1], m.Vertex[k + 2]};
}

inline bool Vide(const ObjetCollision& o) {
    return o.hierarchie == nullptr || o.maillage == nullptr || o.hierarchie->noeuds.empty();
}

}  // namespace tarvel
