#pragma once
// The orientation A, B, C of a Cartesian destination, in degrees: the rotation
// R = Rz(C) Ry(B) Rx(A), first about the fixed x axis by A, then about y by
// B, then about z by C. The tool's approach axis is R (1, 0, 0).
#include "geometry/Vecteur.h"
#include "kinematics/Repere.h"

namespace tarvel {

// The orientation asked of the tool at a destination: the angles A, B, C, or
// with `direction` the components of the approach direction wanted.
struct OrientationCible {
    double A = 0, B = 0, C = 0;
    bool direction = false;
};

// The three turns of an orientation, ready to apply many times.
struct Orientation {
    Matrice3 Mx, My, Mz;
};

// Each angle is first rounded to the 15 significant digits the interface
// writes, then turned into its matrix.
Orientation PreparerOrientation(double A, double B, double C);

// R v + t, applied as TransformerPoint by Mx, then My, then Mz with t.
constexpr Vecteur AppliquerOrientation(const Orientation& orientation, const Vecteur& v, const Vecteur& t) {
    const Vecteur zero{0, 0, 0};
    Vecteur v1 = TransformerPoint(orientation.Mx, zero, v);
    Vecteur v2 = TransformerPoint(orientation.My, zero, v1);
    return TransformerPoint(orientation.Mz, t, v2);
}

// The frame at p whose axes are R's images of the world's axes: an object
// placed at X, Y, Z, A, B, C as the destination panel reads them.
Repere RepereOrientation(const Vecteur& p, double A, double B, double C);

// The angles whose rotation turns the approach axis (1, 0, 0) onto
// `direction`: A = 0, B = -atan2(z, sqrt(x^2 + y^2)), C = atan2(y, x), in
// degrees. The zero direction gives 0, 0, 0.
void AnglesDirection(const Vecteur& direction, double& A, double& B, double& C);

struct AnglesOrientation {
    double A = 0, B = 0, C = 0;
};

// The angles whose rotation turns the world's axes onto the frame's Vx, Vy,
// Vz, as the solvers read them back (each rounded to 15 significant digits).
// With the approach axis vertical (B reads back as 90 or -90) the rotation is
// Rz(C - A) Ry(90) or Rz(C + A) Ry(-90), and the entries that would give A
// and C apart are rounding noise: A is then 0 and C the whole turn about z.
// Otherwise A is read once C's turn is undone, so that however near to
// vertical the approach axis lies, A and C turn the tool together as the
// frame does.
AnglesOrientation AnglesDuRepere(const Repere& repere);

}  // namespace tarvel
