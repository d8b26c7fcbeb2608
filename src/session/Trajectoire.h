#pragma once
// The path of the tool point over the last run or check, kept for the 3D
// view: the point at every step of every move, and the point where each
// program line's move ended. Runs and checks start it; the drawing only
// reads it.
#include <cstddef>
#include <vector>

#include "geometry/Vecteur.h"

namespace tarvel {

// A list of points in bounded memory: past kPointsMax points it keeps every
// other one and from then on takes one offered point in two, so the path of
// a long program keeps its whole shape at a coarser grain.
class SuiteBornee {
public:
    static constexpr std::size_t kPointsMax = 8192;  // even, so halving is exact

    void Vider();
    void Ajouter(const Vecteur& p);
    const std::vector<Vecteur>& Points() const { return points_; }
    // The last point offered, kept or not: the path always ends where the tool is.
    const Vecteur& Dernier() const { return dernier_; }
    bool Vide() const { return offerts_ == 0; }

private:
    std::vector<Vecteur> points_;  // cleared, never shrunk: later runs reuse the room
    Vecteur dernier_;
    std::size_t pas_ = 1;
    std::size_t offerts_ = 0;
};

struct Trajectoire {
    SuiteBornee pas;   // the tool point at each drawn step, from the pose the run started at
    SuiteBornee fins;  // the tool point where each line's move ended
    bool enregistrement = false;  // a run or check is under way

    // Clears the last path and records from `depart`.
    void Commencer(const Vecteur& depart);
    // No path: a new robot has none yet.
    void Effacer();
    void Arreter() { enregistrement = false; }
    // Records again, after a wait whose jogs are not part of the path.
    void Reprendre() { enregistrement = true; }
    // Both do nothing outside a run or check (jogging is not recorded).
    void NoterPas(const Vecteur& p);
    void NoterFinDeLigne(const Vecteur& p);
};

}  // namespace tarvel
