#pragma once
// Where a move stands at a fraction of its path: joint-linear from its start
// to its target, or, for a move given by its steps (a straight line), joint-
// linear within the step that holds the fraction, each step an equal share.
#include <cmath>
#include <span>

#include "kinematics/ValeursAxes.h"

namespace tarvel {

struct TronconChemin {
    const ValeursAxes* depart;
    const ValeursAxes* cible;
    double f;       // the fraction within this piece
    double pieces;  // how many pieces the path has: d(f)/d(s)

    double Position(int k) const { return std::lerp((*depart)[k], (*cible)[k], f); }
    // d(axis)/d(s), the axis's travel per unit of the whole path's fraction.
    double Pente(int k) const { return ((*cible)[k] - (*depart)[k]) * pieces; }
};

// The piece of the path at the fraction s in [0, 1]; `poses` empty for a
// joint-linear move, else the steps, the last one the move's end.
TronconChemin Troncon(const ValeursAxes& depart, const ValeursAxes& cible, std::span<const ValeursAxes> poses,
                      double s);

}  // namespace tarvel
