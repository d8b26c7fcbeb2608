#include "collision/Hierarchie.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "mesh/GrandesPages.h"

namespace tarvel {

namespace {

struct BoiteFacette {
    std::array<double, 3> mini, maxi;
};

constexpr float kElargir = 1 + 0x1p-20f;

// x's 21 low bits spread to every third bit.
uint64_t Etaler(uint64_t x) {
    x &= 0x1fffff;
    x = (x | x << 32) & 0x1f00000000ffffULL;
    x = (x | x << 16) & 0x1f0000ff0000ffULL;
    x = (x | x << 8) & 0x100f00f00f00f00fULL;
    x = (x | x << 4) & 0x10c30c30c30c30c3ULL;
    x = (x | x << 2) & 0x1249249249249249ULL;
    return x;
}

using Cle = std::pair<uint64_t, int32_t>;

// Sorts by code, 11 bits a pass from the lowest, each pass stable; a pass
// where every key has the same digit is skipped. Small meshes do without the
// counting tables.
void TrierParCode(std::vector<Cle>& cles) {
    if (cles.size() < 65536) return std::sort(cles.begin(), cles.end());
    constexpr int kBits = 11, kPasses = 6;
    constexpr std::size_t kCases = std::size_t{1} << kBits;
    std::vector<std::array<std::size_t, kCases>> comptes(kPasses);
    for (auto& c : comptes) c.fill(0);
    for (const Cle& c : cles) {
        for (int p = 0; p < kPasses; ++p) ++comptes[std::size_t(p)][(c.first >> (kBits * p)) & (kCases - 1)];
    }
    std::vector<Cle> autre;
    autre.reserve(cles.size());
    ConseillerGrandesPages(autre);
    PreparerPages(autre);
    autre.resize(cles.size());
    for (int p = 0; p < kPasses; ++p) {
        auto& compte = comptes[std::size_t(p)];
        if (std::find(compte.begin(), compte.end(), cles.size()) != compte.end()) continue;
        std::size_t debut = 0;
        for (std::size_t& c : compte) debut += std::exchange(c, debut);
        for (const Cle& c : cles) autre[compte[(c.first >> (kBits * p)) & (kCases - 1)]++] = c;
        cles.swap(autre);
    }
}

// The facets are put in the order of a curve that runs through space cell
// by cell (their centres' interleaved bits), so halving the list halves
// space, along x, y and z in turn: the tree is balanced and its boxes are
// tight, built without a pass per level. Boxes are made from the leaves up,
// and nothing the size of the mesh is held but the sort keys.
class Construction {
public:
    Construction(const Maillage& m, Hierarchie& h) : m_(m), h_(h) {
        const int32_t total = m.NbVertex / 3;
        std::array<double, 3> bas{HUGE_VAL, HUGE_VAL, HUGE_VAL}, haut{-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
        for (int32_t f = 0; f < total; ++f) {
            if (!Finie(f)) {
                ++h_.nonFinies;
                continue;
            }
            const std::array<double, 3> c = Somme(f);
            for (std::size_t k = 0; k < 3; ++k) {
                bas[k] = std::min(bas[k], c[k]);
                haut[k] = std::max(haut[k], c[k]);
            }
            for (int32_t i = 3 * f; i < 3 * f + 3; ++i) {
                const Vecteur& v = m.Vertex[static_cast<std::size_t>(i)];
                h_.grandeur = std::max({h_.grandeur, std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
            }
        }
        const int32_t n = total - h_.nonFinies;
        if (n == 0) return;
        Ordonner(total, n, bas, haut);
        // A binary tree over at most n leaves has at most 2n - 1 nodes.
        h_.noeuds.reserve(2 * static_cast<std::size_t>(n) - 1);
        Preparer(h_.noeuds);
        h_.noeuds.emplace_back();
        Diviser(0, 0, n, 0);
    }

private:
    // Three times facet f's centre.
    std::array<double, 3> Somme(int32_t f) const {
        const auto i = static_cast<std::size_t>(3 * f);
        const Vecteur &a = m_.Vertex[i], &b = m_.Vertex[i + 1], &c = m_.Vertex[i + 2];
        return {a.x + b.x + c.x, a.y + b.y + c.y, a.z + b.z + c.z};
    }

    bool Finie(int32_t f) const {
        for (int32_t i = 3 * f; i < 3 * f + 3; ++i) {
            const Vecteur& v = m_.Vertex[static_cast<std::size_t>(i)];
            if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return false;
        }
        return true;
    }

    // A cell number along one axis; centres whose sums overflow give NaN or
    // infinities here, which land in an end cell.
    static uint64_t Case(double u) {
        constexpr double kDerniere = 2097151.0;
        return static_cast<uint64_t>(u >= 0 ? std::min(u, kDerniere) : 0.0);
    }

    // The finite facets (n of the total) in their cells' order.
    void Ordonner(int32_t total, int32_t n, const std::array<double, 3>& bas, const std::array<double, 3>& haut) {
        std::vector<Cle> cles;
        cles.reserve(static_cast<std::size_t>(n));
        Preparer(cles);
        // One scale for the three axes: cells are cubes, so the first halvings
        // cut across the longest side, as they would by measuring it.
        const double etendue = std::max({haut[0] - bas[0], haut[1] - bas[1], haut[2] - bas[2]});
        const double echelle = etendue > 0 ? 2097151.0 / etendue : 0;
        for (int32_t f = 0; f < total; ++f) {
            if (!Finie(f)) continue;
            const std::array<double, 3> c = Somme(f);
            uint64_t code = 0;
            for (std::size_t k = 0; k < 3; ++k) code |= Etaler(Case((c[k] - bas[k]) * echelle)) << (2 - k);
            cles.emplace_back(code, f);
        }
        TrierParCode(cles);
        h_.facettes.reserve(cles.size());
        Preparer(h_.facettes);
        h_.facettes.resize(cles.size());
        for (std::size_t i = 0; i < cles.size(); ++i) h_.facettes[i] = cles[i].second;
    }

    // Large arrays are filled at once: their pages are asked for in one go.
    template <typename T>
    static void Preparer(const std::vector<T>& v) {
        ConseillerGrandesPages(v);
        PreparerPages(v);
    }

    // Leaves are reached in rank order, and their facets lie anywhere in the
    // mesh: the vertices of a facet a few ranks on are fetched ahead.
    BoiteFacette BoiteDe(int32_t rang) const {
        constexpr int32_t kAvance = 16;
        if (rang + kAvance < static_cast<int32_t>(h_.facettes.size())) {
            const auto j = static_cast<std::size_t>(3 * h_.facettes[static_cast<std::size_t>(rang + kAvance)]);
            __builtin_prefetch(&m_.Vertex[j]);
            __builtin_prefetch(&m_.Vertex[j + 2]);
        }
        const auto i = static_cast<std::size_t>(3 * h_.facettes[static_cast<std::size_t>(rang)]);
        BoiteFacette b;
        const Vecteur& a = m_.Vertex[i];
        b.mini = b.maxi = {a.x, a.y, a.z};
        for (std::size_t s = 1; s < 3; ++s) {
            const Vecteur& v = m_.Vertex[i + s];
            Unir(b, {{v.x, v.y, v.z}, {v.x, v.y, v.z}});
        }
        return b;
    }

    // Builds the subtree of node `noeud` over the facets of ranks debut to
    // fin - 1 and returns its box.
    BoiteFacette Diviser(std::size_t noeud, int32_t debut, int32_t fin, int niveau) {
        h_.profondeur = std::max(h_.profondeur, niveau);
        BoiteFacette b;
        int32_t premier = debut, nombre = fin - debut;
        if (fin - debut <= kFacettesParFeuille || niveau == kProfondeurMax) {
            b = BoiteDe(debut);
            for (int32_t i = debut + 1; i < fin; ++i) Unir(b, BoiteDe(i));
        } else {
            const int32_t milieu = debut + (fin - debut) / 2;
            premier = static_cast<int32_t>(h_.noeuds.size());
            nombre = 0;
            h_.noeuds.emplace_back();
            h_.noeuds.emplace_back();
            b = Diviser(static_cast<std::size_t>(premier), debut, milieu, niveau + 1);
            Unir(b, Diviser(static_cast<std::size_t>(premier) + 1, milieu, fin, niveau + 1));
        }
        NoeudHierarchie& nd = h_.noeuds[noeud];
        nd.premier = premier;
        nd.nombre = nombre;
        std::array<float, 3> c{}, d{};
        for (std::size_t k = 0; k < 3; ++k) {
            c[k] = static_cast<float>(0.5 * (b.mini[k] + b.maxi[k]));
            // Widened by more than both roundings, so that the box holds its facets.
            const double demi = std::max(b.maxi[k] - c[k], c[k] - b.mini[k]);
            d[k] = static_cast<float>(demi) * kElargir;
        }
        nd.centre = {c[0], c[1], c[2]};
        nd.demi = {d[0], d[1], d[2]};
        return b;
    }

    static void Unir(BoiteFacette& e, const BoiteFacette& b) {
        for (std::size_t k = 0; k < 3; ++k) {
            e.mini[k] = std::min(e.mini[k], b.mini[k]);
            e.maxi[k] = std::max(e.maxi[k], b.maxi[k]);
        }
    }

    const Maillage& m_;
    Hierarchie& h_;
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
