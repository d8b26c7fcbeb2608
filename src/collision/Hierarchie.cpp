#include "collision/Hierarchie.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tarvel {

namespace {

// A facet's box and number, moved as a whole by the splits so that each
// pass over a node reads memory in order.
struct BoiteFacette {
    std::array<double, 3> mini, maxi;
    int32_t facette;
};

constexpr float kElargir = 1 + 0x1p-20f;

class Construction {
public:
    Construction(const Maillage& m, Hierarchie& h) : h_(h) {
        const int32_t n = m.NbVertex / 3;
        boites_.resize(static_cast<std::size_t>(n));
        for (int32_t f = 0; f < n; ++f) {
            BoiteFacette& b = boites_[static_cast<std::size_t>(f)];
            b.facette = f;
            for (int s = 0; s < 3; ++s) {
                const Vecteur& v = m.Vertex[static_cast<std::size_t>(3 * f + s)];
                const std::array<double, 3> c = {v.x, v.y, v.z};
                for (std::size_t k = 0; k < 3; ++k) {
                    b.mini[k] = s == 0 ? c[k] : std::min(b.mini[k], c[k]);
                    b.maxi[k] = s == 0 ? c[k] : std::max(b.maxi[k], c[k]);
                    h_.grandeur = std::max(h_.grandeur, std::fabs(c[k]));
                }
            }
        }
        if (n == 0) return;
        // A binary tree over at most n leaves has at most 2n - 1 nodes.
        h_.noeuds.reserve(2 * static_cast<std::size_t>(n) - 1);
        h_.noeuds.emplace_back();
        Diviser(0, 0, n, 0);
        h_.facettes.resize(static_cast<std::size_t>(n));
        for (std::size_t i = 0; i < boites_.size(); ++i) h_.facettes[i] = boites_[i].facette;
    }

private:
    void Diviser(std::size_t noeud, int32_t debut, int32_t fin, int niveau) {
        h_.profondeur = std::max(h_.profondeur, niveau);
        const BoiteFacette b = Enveloppe(debut, fin);
        NoeudHierarchie& nd = h_.noeuds[noeud];
        std::array<float, 3> c{}, d{};
        for (std::size_t k = 0; k < 3; ++k) {
            c[k] = static_cast<float>(0.5 * (b.mini[k] + b.maxi[k]));
            // Widened by more than both roundings, so that the box holds its facets.
            const double demi = std::max(b.maxi[k] - c[k], c[k] - b.mini[k]);
            d[k] = static_cast<float>(demi) * kElargir;
        }
        nd.centre = {c[0], c[1], c[2]};
        nd.demi = {d[0], d[1], d[2]};
        if (fin - debut <= kFacettesParFeuille || niveau == kProfondeurMax) {
            nd.premier = debut;
            nd.nombre = fin - debut;
            return;
        }
        const std::size_t axe = PlusLongCote(b);
        const int32_t milieu = debut + (fin - debut) / 2;
        auto* f = boites_.data();
        std::nth_element(f + debut, f + milieu, f + fin, [axe](const BoiteFacette& x, const BoiteFacette& y) {
            return x.mini[axe] + x.maxi[axe] < y.mini[axe] + y.maxi[axe];
        });
        const auto premier = static_cast<int32_t>(h_.noeuds.size());
        nd.premier = premier;
        nd.nombre = 0;
        h_.noeuds.emplace_back();
        h_.noeuds.emplace_back();
        Diviser(static_cast<std::size_t>(premier), debut, milieu, niveau + 1);
        Diviser(static_cast<std::size_t>(premier) + 1, milieu, fin, niveau + 1);
    }

    BoiteFacette Enveloppe(int32_t debut, int32_t fin) const {
        BoiteFacette e = boites_[static_cast<std::size_t>(debut)];
        for (int32_t i = debut + 1; i < fin; ++i) {
            const BoiteFacette& b = boites_[static_cast<std::size_t>(i)];
            for (std::size_t k = 0; k < 3; ++k) {
                e.mini[k] = std::min(e.mini[k], b.mini[k]);
                e.maxi[k] = std::max(e.maxi[k], b.maxi[k]);
            }
        }
        return e;
    }

    static std::size_t PlusLongCote(const BoiteFacette& b) {
        std::size_t axe = 0;
        for (std::size_t k = 1; k < 3; ++k) {
            if (b.maxi[k] - b.mini[k] > b.maxi[axe] - b.mini[axe]) axe = k;
        }
        return axe;
    }

    Hierarchie& h_;
    std::vector<BoiteFacette> boites_;
};

}  // namespace

Hierarchie ConstruireHierarchie(const Maillage& maillage) {
    Hierarchie h;
    Construction(maillage, h);
    return h;
}

std::size_t MemoireHierarchie(const Hierarchie& h) {
    return sizeof(Hierarchie) + h.noeuds.capacity() * sizeof(NoeudHierarchie) +
           h.facettes.capacity() * sizeof(int32_t);
}

}  // namespace tarvel
