#include "mesh/DistribuerFacettes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "mesh/GrandesPages.h"
#include "mesh/Intersection.h"

namespace tarvel {

namespace {

void Ajouter(BoiteFacettes& noeud, const Triangle& t) {
    ++noeud.NbTriangles;
    noeud.Triangles.back() = t;
    noeud.Triangles.emplace_back();
}

// The boxes that a facet may meet, found before the full test from the
// facet's intervals along the boxes' common axes: a box is left out only when
// the full test's own box-axis step would reject the facet, by the same
// comparisons of the same values. Boxes of one slab share their interval, so
// each distinct interval is compared once per facet.
class Candidates {
public:
    explicit Candidates(const std::vector<BoiteFacettes*>& boites)
        : axes_(boites.front()->boite.Axe),
          axesDuMonde_(axes_ == std::array<Vecteur, 3>{Vecteur{1, 0, 0}, Vecteur{0, 1, 0}, Vecteur{0, 0, 1}}) {
        for (std::size_t b = 0; b < boites.size(); ++b) {
            const Boite& boite = boites[b]->boite;
            uint64_t bit = uint64_t{1} << b;
            if (boite.Axe != axes_) toujours_ |= bit;  // other axes: full test only
            for (int k = 0; k < 3; ++k)
                Ranger(tranches_[static_cast<std::size_t>(k)], ProjeterBoiteSurSonAxe(boite, k), bit);
        }
    }

    uint64_t Pour(const Triangle& t) const {
        uint64_t masque = ~uint64_t{0};
        bool direct = axesDuMonde_ && Finis(t);
        for (std::size_t k = 0; k < 3; ++k) {
            Intervalle facette = direct ? SurAxeDuMonde(t, k) : ProjeterTriangle(axes_[k], t);
            uint64_t axe = toujours_;
            for (const Tranche& tranche : tranches_[k]) {
                if (!Separes(facette, tranche.intervalle)) axe |= tranche.boites;
            }
            masque &= axe;
        }
        return masque;
    }

private:
    struct Tranche {
        Intervalle intervalle;
        uint64_t boites;
    };

    static void Ranger(std::vector<Tranche>& tranches, const Intervalle& i, uint64_t bit) {
        for (Tranche& t : tranches) {
            if (t.intervalle.min == i.min && t.intervalle.max == i.max) {
                t.boites |= bit;
                return;
            }
        }
        tranches.push_back({i, bit});
    }

    static bool Finis(const Triangle& t) {
        for (const Vecteur& v : t) {
            if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return false;
        }
        return true;
    }

    // ProjeterTriangle on a world axis, without its products by 1 and 0, which
    // leave finite coordinates as they are (up to the sign of a zero).
    static Intervalle SurAxeDuMonde(const Triangle& t, std::size_t k) {
        auto c = [k](const Vecteur& v) { return k == 0 ? v.x : k == 1 ? v.y : v.z; };
        Intervalle i{c(t[0]), c(t[0])};
        for (std::size_t s = 1; s < 3; ++s) {
            double d = c(t[s]);
            if (d < i.min) {
                i.min = d;
            } else if (d > i.max) {
                i.max = d;
            }
        }
        return i;
    }

    std::array<Vecteur, 3> axes_;
    bool axesDuMonde_;
    std::array<std::vector<Tranche>, 3> tranches_;
    uint64_t toujours_ = 0;
};

Triangle Facette(const Maillage& maillage, std::size_t i) {
    return {maillage.Vertex[3 * i], maillage.Vertex[3 * i + 1], maillage.Vertex[3 * i + 2]};
}

}  // namespace

void DistribuerFacettes(const Maillage& maillage, const std::vector<BoiteFacettes*>& boites) {
    Candidates candidates(boites);
    std::size_t facettes =
        std::min(static_cast<std::size_t>(std::max(maillage.NbVertex, 0)), maillage.Vertex.size()) / 3;
    std::vector<uint64_t> rencontres(facettes);
    std::vector<std::size_t> comptes(boites.size());
    for (std::size_t i = 0; i < facettes; ++i) {
        Triangle t = Facette(maillage, i);
        for (uint64_t masque = candidates.Pour(t); masque; masque &= masque - 1) {
            int b = std::countr_zero(masque);
            const Boite& boite = boites[static_cast<std::size_t>(b)]->boite;
            if (!DansLaBoite(t, boite) && !IntersectionTriangleBoite(t, boite)) continue;
            rencontres[i] |= uint64_t{1} << b;
            ++comptes[static_cast<std::size_t>(b)];
        }
    }
    for (std::size_t b = 0; b < boites.size(); ++b) {
        boites[b]->Triangles.reserve(boites[b]->Triangles.size() + comptes[b]);
        PreparerPages(boites[b]->Triangles);
    }
    for (std::size_t i = 0; i < facettes; ++i) {
        for (uint64_t masque = rencontres[i]; masque; masque &= masque - 1) {
            Ajouter(*boites[static_cast<std::size_t>(std::countr_zero(masque))], Facette(maillage, i));
        }
    }
}

}  // namespace tarvel
