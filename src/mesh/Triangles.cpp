#include "mesh/Triangles.h"

namespace tarvel {

namespace {

// The unit vector along v, or v itself when it is zero (a flat facet).
Vecteur Unitaire(const Vecteur& v) {
    const double n = Norme(v);
    return n > 0 ? Vecteur{v.x / n, v.y / n, v.z / n} : v;
}

}  // namespace

Maillage MaillageDe(const Triangles& t) {
    Maillage m;
    const std::size_t n = t.size() / 3;
    m.NbFacettes = static_cast<int32_t>(n);
    m.NbVertex = static_cast<int32_t>(3 * n);
    m.Vertex.assign(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(3 * n));
    m.Vertex.push_back({});
    m.Normales.clear();
    m.Normales.reserve(n + 1);
    for (std::size_t f = 0; f < n; ++f) {
        const Vecteur u = DifferenceVecteurs(t[3 * f + 1], t[3 * f]), v = DifferenceVecteurs(t[3 * f + 2], t[3 * f]);
        m.Normales.push_back(Unitaire({u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x}));
    }
    m.Normales.push_back({});
    return m;
}

}  // namespace tarvel
