#include "mesh/BoitesFacettes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "mesh/Intersection.h"

namespace tarvel {

namespace {

Boite Octant(const Boite& parent, int i) {
    const auto& h = parent.DemiLongueur;
    double sx = (i & 4) ? 1 : -1, sy = (i & 2) ? 1 : -1, sz = (i & 1) ? 1 : -1;
    Boite b;
    b.Axe = parent.Axe;
    b.DemiLongueur = {h[0] / 2, h[1] / 2, h[2] / 2};
    b.Centre = AjouterMultiple(parent.Centre, parent.Axe[0], sx * (h[0] / 2));
    b.Centre = AjouterMultiple(b.Centre, parent.Axe[1], sy * (h[1] / 2));
    b.Centre = AjouterMultiple(b.Centre, parent.Axe[2], sz * (h[2] / 2));
    return b;
}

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

// Up to 64 boxes in one pass of tests over the facets. The boxes met are noted
// per facet and counted, so that each box's array is allocated once before the
// copies, which then go in mesh order.
void Distribuer(const Maillage& maillage, const std::vector<BoiteFacettes*>& boites) {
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
    for (std::size_t b = 0; b < boites.size(); ++b)
        boites[b]->Triangles.reserve(boites[b]->Triangles.size() + comptes[b]);
    for (std::size_t i = 0; i < facettes; ++i) {
        for (uint64_t masque = rencontres[i]; masque; masque &= masque - 1) {
            Ajouter(*boites[static_cast<std::size_t>(std::countr_zero(masque))], Facette(maillage, i));
        }
    }
}

// Divides the node at index a of element.Boites and returns its children's
// indices (pointers would not survive the next division).
std::vector<int32_t> Diviser(Element& element, std::size_t a, Ihm& ihm) {
    BoiteFacettes noeud = element.Boites[a];
    RepartirFacettes(noeud, element, 0, static_cast<int16_t>(a), ihm);
    element.Boites[a] = std::move(noeud);
    return element.Boites[a].Filles;
}

std::vector<BoiteFacettes*> Noeuds(Element& element, const std::vector<int32_t>& indices) {
    std::vector<BoiteFacettes*> noeuds;
    for (int32_t i : indices) noeuds.push_back(&element.Boites[static_cast<std::size_t>(i)]);
    return noeuds;
}

void JournalRepartition(const std::vector<BoiteFacettes*>& filles, Ihm& ihm) {
    ihm.EcrireLog("Répartition des facettes", SansVoyant);
    for (std::size_t i = 0; i < filles.size(); ++i) {
        ihm.EcrireLog(
            "Boite fille " + std::to_string(i) + " contenance" + std::to_string(filles[i]->NbTriangles) + " facettes",
            SansVoyant);
    }
}

}  // namespace

Boite InitBoite(const Maillage& maillage, Ihm& ihm) {
    ihm.EcrireLog("INIT BOX " + std::to_string(maillage.NbVertex) + " Vertex", SansVoyant);
    Vecteur mini, maxi;
    std::size_t fin = std::min(static_cast<std::size_t>(std::max(maillage.NbVertex, 0)), maillage.Vertex.size());
    if (fin > 0) mini = maxi = maillage.Vertex[0];
    for (std::size_t i = 1; i < fin; ++i) {
        const Vecteur& v = maillage.Vertex[i];
        mini = {std::min(mini.x, v.x), std::min(mini.y, v.y), std::min(mini.z, v.z)};
        maxi = {std::max(maxi.x, v.x), std::max(maxi.y, v.y), std::max(maxi.z, v.z)};
    }
    Boite b;
    b.Centre = Milieu(maxi, mini);
    b.Axe = {Vecteur{1, 0, 0}, Vecteur{0, 1, 0}, Vecteur{0, 0, 1}};
    b.DemiLongueur = {std::fabs(maxi.x - mini.x) / 2, std::fabs(maxi.y - mini.y) / 2, std::fabs(maxi.z - mini.z) / 2};
    return b;
}

void RepartirFacettes(BoiteFacettes& noeud, Element& element, int16_t repartir, int16_t parent, Ihm& ihm) {
    if (element.Boites.empty()) element.Boites.resize(1);
    std::size_t u = element.Boites.size() - 1;
    noeud.NbFilles = 8;
    noeud.Filles.assign(8, 0);
    element.Boites.resize(u + 9);
    std::vector<BoiteFacettes*> filles;
    for (int i = 0; i < 8; ++i) {
        auto& fille = element.Boites[u + static_cast<std::size_t>(i)];
        noeud.Filles[static_cast<std::size_t>(i)] = static_cast<int32_t>(u) + i;
        fille.boite = Octant(noeud.boite, i);
        fille.Parent = parent;
        filles.push_back(&fille);
    }
    if (!repartir) return;
    Distribuer(element.maillage, filles);
    JournalRepartition(filles, ihm);
}

// The nodes 1 to 8 are divided first, then their 64 children are filled in one
// pass over the facets instead of eight; the log is that of eight distributions.
void ConstruireBoites(Element& element, Ihm& ihm) {
    element.BoiteEnglobante = InitBoite(element.maillage, ihm);
    element.Boites.assign(2, BoiteFacettes{});
    element.Boites[0].boite = element.BoiteEnglobante;
    Diviser(element, 0, ihm);
    std::vector<int32_t> petitesFilles;
    for (std::size_t a = 1; a <= 8; ++a) {
        std::vector<int32_t> filles = Diviser(element, a, ihm);
        petitesFilles.insert(petitesFilles.end(), filles.begin(), filles.end());
    }
    std::vector<BoiteFacettes*> boites = Noeuds(element, petitesFilles);
    Distribuer(element.maillage, boites);
    for (std::size_t a = 0; a < 8; ++a) {
        JournalRepartition({boites.begin() + static_cast<std::ptrdiff_t>(8 * a),
                            boites.begin() + static_cast<std::ptrdiff_t>(8 * a + 8)},
                           ihm);
    }
}

void ViderBoites(Element& element) {
    element.Boites.assign(1, BoiteFacettes{});
}

}  // namespace tarvel
