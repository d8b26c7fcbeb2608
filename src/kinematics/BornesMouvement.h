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
    std::vector<double> rayons;      // entry i: the largest distance of element i's vertices from its origin
    double rayonFin = 0;             // the same for what the frame the walk ends in carries (a held workpiece)
    std::vector<double> vitesses;    // entry i: a bound on |d valeur_i / dt|
    std::vector<double> parElement;  // entry i: a bound on the speed of element i's points (0 when not drawn)

    // The walk's moves, in order: each element is moved by the first
    // prefixe[i] of them and by its own value; two elements share the moves
    // of the shorter prefix, which carry both rigidly and leave their
    // distance as it is. Entry n (the element count) is the frame the walk
    // ends in.
    struct Tour {
        double vitesse;  // radians per unit of t for a turn, length units for a travel
        double bras;     // a turn: the reach from its pivot to the frame the walk stands in
        bool rotation;
    };
    std::vector<Tour> tours;
    std::vector<int> prefixe;
    std::vector<double> propre;  // entry i: the share of element i's own value
    // Row i, entry k: the share of moves k to prefixe[i] - 1 in element i's bound.
    std::vector<double> parts;
    std::size_t largeur = 0;  // the length of a row

    std::vector<double> depart, arrivee;  // working storage: the values with those that follow the axes
};

// The radii and the storage for `robot`: once per set-up; the bounds then
// allocate nothing.
void PreparerBornes(const Robot& robot, BornesMouvement& b);

// The bounds for the values going from `depart` to `arrivee` (entry i for
// element i, one per element, as PlacerElements takes them).
void BornerMouvement(const Robot& robot, std::span<const double> depart, std::span<const double> arrivee,
                     BornesMouvement& b);

// A bound on how fast the distance of objects i and j can change: what moves
// one and not the other. An index equal to the element count stands for what
// the frame the walk ends in carries, within rayonFin of its origin; a
// negative index for an object that does not move.
double VitessePaire(const BornesMouvement& b, int i, int j);

// A bound of |d angle / d axis| for each part of jack j (cylinder and rod), from
// CalculVerin's geometry; infinite where it cannot be bounded.
struct TauxVerin {
    double verin = 0, tige = 0;
};
TauxVerin TauxMaxVerin(const Robot& robot, int j);

// The largest distance of the mesh's vertices from its origin.
double RayonMaillage(const Maillage& m);

}  // namespace tarvel
