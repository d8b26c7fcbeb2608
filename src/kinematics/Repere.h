#pragma once
// Rigid frames: a point and the images of the unit axes, all in the outer
// frame, in the length unit of the robot definition file. A frame is also the
// transform that takes coordinates in it to the outer frame, so frames compose.
// The small steps are defined here so that the chain walks inline them.
#include <array>
#include <cmath>

#include "geometry/Angles.h"
#include "geometry/TrigoDegres.h"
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
constexpr Vecteur TransformerPoint(const Matrice3& M, const Vecteur& t, const Vecteur& v) {
    return {M[0][0] * v.x + M[0][1] * v.y + M[0][2] * v.z + t.x, M[1][0] * v.x + M[1][1] * v.y + M[1][2] * v.z + t.y,
            M[2][0] * v.x + M[2][1] * v.y + M[2][2] * v.z + t.z};
}

// The direction v given in m, in the outer frame (translation ignored).
constexpr Vecteur Direction(const Repere& m, const Vecteur& v) {
    return {v.x * m.Vx.x + v.y * m.Vy.x + v.z * m.Vz.x, v.x * m.Vx.y + v.y * m.Vy.y + v.z * m.Vz.y,
            v.x * m.Vx.z + v.y * m.Vy.z + v.z * m.Vz.z};
}

// The point v given in m, in the outer frame.
constexpr Vecteur Point(const Repere& m, const Vecteur& v) {
    Vecteur d = Direction(m, v);
    return {m.Pt.x + d.x, m.Pt.y + d.y, m.Pt.z + d.z};
}

// a b: the frame b given in a, in a's outer frame.
constexpr Repere Composer(const Repere& a, const Repere& b) {
    return {Point(a, b.Pt), Direction(a, b.Vx), Direction(a, b.Vy), Direction(a, b.Vz)};
}

// m becomes m T(a).
constexpr void Translater(Repere& m, const Vecteur& a) {
    m.Pt = Point(m, a);
}

// ka a + kb b.
constexpr Vecteur Combiner(const Vecteur& a, double ka, const Vecteur& b, double kb) {
    return {ka * a.x + kb * b.x, ka * a.y + kb * b.y, ka * a.z + kb * b.z};
}

// m becomes m Rx, m Ry, m Rz by the angle whose cosine is c and sine s:
// right-handed turns about m's own axes.
inline void TournerX(Repere& m, double c, double s) {
    Vecteur y = m.Vy;
    m.Vy = Combiner(y, c, m.Vz, s);
    m.Vz = Combiner(m.Vz, c, y, -s);
}

inline void TournerY(Repere& m, double c, double s) {
    Vecteur z = m.Vz;
    m.Vz = Combiner(z, c, m.Vx, s);
    m.Vx = Combiner(m.Vx, c, z, -s);
}

inline void TournerZ(Repere& m, double c, double s) {
    Vecteur x = m.Vx;
    m.Vx = Combiner(x, c, m.Vy, s);
    m.Vy = Combiner(m.Vy, c, x, -s);
}

// The same turns by an angle in degrees.
inline void TournerX(Repere& m, double degres) {
    CosSin a = CosSinDegres(degres);
    TournerX(m, a.cos, a.sin);
}

inline void TournerY(Repere& m, double degres) {
    CosSin a = CosSinDegres(degres);
    TournerY(m, a.cos, a.sin);
}

inline void TournerZ(Repere& m, double degres) {
    CosSin a = CosSinDegres(degres);
    TournerZ(m, a.cos, a.sin);
}

// The right-handed turn by degres about the direction axe (normalised); the
// identity for a zero axe.
Repere Rotation(const Vecteur& axe, double degres);

}  // namespace tarvel
