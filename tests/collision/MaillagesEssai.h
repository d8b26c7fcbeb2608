#pragma once
// Meshes for the collision tests, built in code.
#include <random>

#include "mesh/Maillage.h"

namespace tarvel::essai {

inline void AjouterFacette(Maillage& m, const Vecteur& a, const Vecteur& b, const Vecteur& c) {
    m.Vertex.insert(m.Vertex.end() - 1, {a, b, c});
    m.Normales.insert(m.Normales.end() - 1, Vecteur{});
    m.NbVertex += 3;
    m.NbFacettes += 1;
}

// The box [0, l]^3 minus nothing: 12 facets.
inline Maillage Cube(double l = 1) {
    Maillage m;
    const Vecteur p[8] = {{0, 0, 0}, {l, 0, 0}, {l, l, 0}, {0, l, 0}, {0, 0, l}, {l, 0, l}, {l, l, l}, {0, l, l}};
    const int faces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {2, 3, 7, 6}, {1, 2, 6, 5}, {0, 4, 7, 3}};
    for (const auto& f : faces) {
        AjouterFacette(m, p[f[0]], p[f[1]], p[f[2]]);
        AjouterFacette(m, p[f[0]], p[f[2]], p[f[3]]);
    }
    return m;
}

// n small triangles scattered in [0, 1]^3, each side about `taille`.
inline Maillage Nuage(int n, double taille, unsigned graine) {
    std::mt19937 gen(graine);
    std::uniform_real_distribution<double> u(0, 1), d(-taille, taille);
    Maillage m;
    for (int i = 0; i < n; ++i) {
        const Vecteur a{u(gen), u(gen), u(gen)};
        AjouterFacette(m, a, {a.x + d(gen), a.y + d(gen), a.z + d(gen)}, {a.x + d(gen), a.y + d(gen), a.z + d(gen)});
    }
    return m;
}

}  // namespace tarvel::essai
