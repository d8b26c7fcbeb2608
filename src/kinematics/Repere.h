#pragma once
// Rigid frames: a point and the images of the unit axes, all in the outer
// frame, in the length unit of the robot definition file. A frame is also the
// transform that takes coordinates in it to the outer frame, so frames compose.
#include <array>

#include "geometry/Vecteur.h"

namespace tarvel {

struct Repere {
    Vecteur Pt;  // origin
    Vecteur Vx, Vy, Vz;
};

// The tool frame: the frame of element Element_Principaux in world
// coordinates. All zero until it is first computed.
using RepereOutil = Repere;

inline constexpr Repere RepereIdentite{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

// M[r][c], column c the image of axis c (as Robot::MatriceRepere).
using Matrice3 = std::array<std::array<double, 3>, 3>;

// M v + t, each component summed in the order M[i][0] v.x + M[i][1] v.y + M[i][2] v.z + t.i.
Vecteur TransformerPoint(const Matrice3& M, const Vecteur& t, const Vecteur& v);

// The direction v given in m, in the outer frame (translation ignored).
Vecteur Direction(const Repere& m, const Vecteur& v);
// The point v given in m, in the outer frame.
Vecteur Point(const Repere& m, const Vecteur& v);

// a b: the frame b given in a, in a's outer frame.
Repere Composer(const Repere& a, const Repere& b);

// m becomes m T(a).
void Translater(Repere& m, const Vecteur& a);
// m becomes m Rx(degres), m Ry(degres), m Rz(degres): right-handed turns about
// m's own axes.
void TournerX(Repere& m, double degres);
void TournerY(Repere& m, double degres);
void TournerZ(Repere& m, double degres);

// The right-handed turn by degres about the direction axe (normalised); the
// identity for a zero axe.
Repere Rotation(const Vecteur& axe, double degres);

}  // namespace tarvel
