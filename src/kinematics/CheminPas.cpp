/*
 * Maps a path fraction to the piece that holds it and the fraction within that piece.
 */
#include "kinematics/CheminPas.h"

#include <algorithm>
#include <cmath>

namespace tarvel {

TronconChemin Troncon(const ValeursAxes& depart, const ValeursAxes& cible, std::span<const ValeursAxes> poses,
                      double s) {
    if (poses.empty()) return {&depart, &cible, s, 1};
    const double n = static_cast<double>(poses.size());
    // With s = 0.55 over 4 steps, piece 2 runs from poses[1] to poses[2] at f = 0.2. At s = 1 the
    // index clamps to piece 3 with f = 1.
    const double i = std::clamp(std::floor(s * n), 0.0, n - 1);
    const auto suivant = static_cast<std::size_t>(i);
    return {suivant == 0 ? &depart : &poses[suivant - 1], &poses[suivant], s * n - i, n};
}

}  // namespace tarvel
