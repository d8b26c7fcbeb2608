#pragma once
// The straight path between two frames: the point along the segment, the
// axes turned about one fixed axis by the shortest rotation that takes the
// first frame's axes onto the second's, both at the same pace.
#include "geometry/Vecteur.h"
#include "kinematics/Repere.h"

namespace tarvel {

class InterpolationRepere {
public:
    // Both frames orthonormal and right-handed.
    InterpolationRepere(const Repere& depart, const Repere& arrivee);

    double Longueur() const { return longueur_; }  // the segment's length
    double Degres() const { return degres_; }      // the turn, 0 to 180

    // The frame at the fraction s of the path: depart at 0; at 1 arrivee,
    // within rounding.
    Repere AuPas(double s) const;

private:
    Repere depart_;
    Vecteur deplacement_;
    Vecteur axe_;  // unit; any when the turn is 0
    double longueur_ = 0;
    double degres_ = 0;
};

}  // namespace tarvel
