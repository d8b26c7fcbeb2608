#pragma once
// The query: given where each mesh stands and which pairs to look at, the
// pairs in contact, each with one point of contact. It allocates nothing: a
// move can run it at every step.
#include <cstddef>
#include <cstdint>
#include <span>

#include "collision/Hierarchie.h"
#include "kinematics/Repere.h"
#include "mesh/Maillage.h"

namespace tarvel {

// One mesh and its hierarchy; both must outlive the queries. An object
// without facets (or without hierarchy) touches nothing.
struct ObjetCollision {
    const Hierarchie* hierarchie = nullptr;
    const Maillage* maillage = nullptr;
};

// Two object numbers (indices of the objects' span).
struct PaireObjets {
    int16_t a = 0, b = 0;
    bool operator==(const PaireObjets&) const = default;
};

struct ContactPaire {
    PaireObjets paire;
    Vecteur point;  // world coordinates
};

enum class ModeControle {
    ToutesLesPaires,  // every pair in contact
    PremierePaire,    // stops at the first pair in contact, for a move
};

// placements[i] takes object i's mesh coordinates to the world (a rigid
// frame). Writes the pairs in contact into `contacts`, in the order of
// `paires`, and returns their count; `contacts` must hold paires.size().
std::size_t ControlerPaires(std::span<const ObjetCollision> objets, std::span<const Repere> placements,
                            std::span<const PaireObjets> paires, ModeControle mode, std::span<ContactPaire> contacts);

// One pair: true with a point (world coordinates) when the two meshes touch.
bool ContactObjets(const ObjetCollision& a, const Repere& placementA, const ObjetCollision& b,
                   const Repere& placementB, Vecteur& point);

}  // namespace tarvel
