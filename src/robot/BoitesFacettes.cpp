#include "robot/BoitesFacettes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "mesh/DistribuerFacettes.h"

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

// Divides noeud into 8 octants appended to boites (the first one takes the
// spare last slot, a new spare follows), each with parent as its Parent. noeud
// is a copy that the caller writes back: boites moves as it grows.
void Diviser(BoiteFacettes& noeud, std::vector<BoiteFacettes>& boites, int16_t parent) {
    std::size_t u = boites.size() - 1;
    noeud.NbFilles = 8;
    noeud.Filles.assign(8, 0);
    boites.resize(u + 9);
    for (int i = 0; i < 8; ++i) {
        auto& fille = boites[u + static_cast<std::size_t>(i)];
        noeud.Filles[static_cast<std::size_t>(i)] = static_cast<int32_t>(u) + i;
        fille.boite = Octant(noeud.boite, i);
        fille.Parent = parent;
    }
}

// Divides the node at index a and returns its children's indices (pointers
// would not survive the next division).
std::vector<int32_t> Diviser(std::vector<BoiteFacettes>& boites, std::size_t a) {
    BoiteFacettes noeud = boites[a];
    Diviser(noeud, boites, static_cast<int16_t>(a));
    boites[a] = std::move(noeud);
    return boites[a].Filles;
}

std::vector<BoiteFacettes*> Noeuds(std::vector<BoiteFacettes>& boites, const std::vector<int32_t>& indices) {
    std::vector<BoiteFacettes*> noeuds;
    for (int32_t i : indices) noeuds.push_back(&boites[static_cast<std::size_t>(i)]);
    return noeuds;
}

void JournalRepartition(const std::vector<BoiteFacettes*>& filles, SortieLog& ihm) {
    ihm.EcrireLog("Répartition des facettes", SansVoyant);
    for (std::size_t i = 0; i < filles.size(); ++i) {
        ihm.EcrireLog(
            "Boite fille " + std::to_string(i) + " contenance" + std::to_string(filles[i]->NbTriangles) + " facettes",
            SansVoyant);
    }
}

}  // namespace

Boite InitBoite(const Maillage& maillage, SortieLog& ihm) {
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

// The nodes 1 to 8 are divided first, then their 64 children are filled in one
// pass over the facets instead of eight; the log is that of eight distributions.
void ConstruireBoites(Element& element, SortieLog& ihm) {
    element.BoiteEnglobante = InitBoite(*element.maillage, ihm);
    std::vector<BoiteFacettes> boites(2);
    boites[0].boite = element.BoiteEnglobante;
    Diviser(boites, 0);
    std::vector<int32_t> petitesFilles;
    for (std::size_t a = 1; a <= 8; ++a) {
        std::vector<int32_t> filles = Diviser(boites, a);
        petitesFilles.insert(petitesFilles.end(), filles.begin(), filles.end());
    }
    std::vector<BoiteFacettes*> feuilles = Noeuds(boites, petitesFilles);
    DistribuerFacettes(*element.maillage, feuilles);
    for (std::size_t a = 0; a < 8; ++a) {
        JournalRepartition({feuilles.begin() + static_cast<std::ptrdiff_t>(8 * a),
                            feuilles.begin() + static_cast<std::ptrdiff_t>(8 * a + 8)},
                           ihm);
    }
    element.Boites = std::make_shared<const std::vector<BoiteFacettes>>(std::move(boites));
}

void ViderBoites(Element& element) {
    element.Boites = PartitionVide();
}

}  // namespace tarvel
