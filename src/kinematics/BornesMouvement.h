#pragma once
// How fast the points of each placed mesh can move while the values go
// linearly from one pose to another (t from 0 to 1): an upper bound, per
// element, on the speed of every point of its mesh, in length units per unit
// of t, so that over a fraction h of the way no point moves more than h times
// it. The bound follows the walk of PlacementsMonde: each turn adds its angular
// speed times the longest reach from its pivot to the mesh (the translations
// met after the pivot, the linear travels at their largest, the mesh's radius
// about its own origin), each linear travel its speed. The values that follow
// the axes get their own speeds: a computed axis the sum of its sources', an
// associated element its source's, a jack's parts their driving axis' times
// a bound of the rate of CalculVerin.
#include <span>
#include <vector>

#include "robot/Robot.h"

namespace tarvel {

struct BornesMouvement {
    std::vector<double> rayons;     // entry i: the largest distance of element i's vertices from its origin
    std::vector<double> vitesses;   // entry i: a bound on |d valeur_i / dt|
    std::vector<double> parElement;  // entry i: a bound on the speed of element i's points (0 when not drawn)

    // Working storage, sized by PreparerBornes.
    struct Tour {
        double vitesse;  // radians per unit of t for a turn, length units for a travel
        double bras;     // a turn: the reach from its pivot to the frame the walk stands in
        bool rotation;
    };
    std::vector<Tour> tours;                   // what moves the frame the walk ends in
    std::vector<double> depart, arrivee;       // the values with those that follow the axes
};

// The radii and the storage for `robot`: once per set-up; the bounds then
// allocate nothing.
void PreparerBornes(const Robot& robot, BornesMouvement& b);

// The bounds for the values going from `depart` to `arrivee` (entry i for
// element i, one per element, as PlacerElements takes them).
void BornerMouvement(const Robot& robot, std::span<const double> depart, std::span<const double> arrivee,
                     BornesMouvement& b);

// A bound on the speed of a point carried by the frame the walk ends in, at
// most `rayon` from that frame's origin: the held workpiece's.
double VitesseFin(const BornesMouvement& b, double rayon);

// A bound of |d angle / d axis| for each part of jack j (cylinder and rod), from
// CalculVerin's geometry; infinite where it cannot be bounded.
struct TauxVerin {
    double verin = 0, tige = 0;
};
TauxVerin TauxMaxVerin(const Robot& robot, int j);

// The largest distance of the mesh's vertices from its origin.
double RayonMaillage(const Maillage& m);

}  // namespace tarvel
