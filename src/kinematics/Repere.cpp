#include "kinematics/Repere.h"

#include <cmath>

#include "geometry/Angles.h"

namespace tarvel {

namespace {

Vecteur Combiner(const Vecteur& a, double ka, const Vecteur& b, double kb) {
    return {ka * a.x + kb * b.x, ka * a.y + kb * b.y, ka * a.z + kb * b.z};
}

}  // namespace

Vecteur TransformerPoint(const Matrice3& M, const Vecteur& t, const Vecteur& v) {
    return {M[0][0] * v.x + M[0][1] * v.y + M[0][2] * v.z + t.x, M[1][0] * v.x + M[1][1] * v.y + M[1][2] * v.z + t.y,
            M[2][0] * v.x + M[2][1] * v.y + M[2][2] * v.z + t.z};
}

Vecteur Direction(const Repere& m, const Vecteur& v) {
    return {v.x * m.Vx.x + v.y * m.Vy.x + v.z * m.Vz.x, v.x * m.Vx.y + v.y * m.Vy.y + v.z * m.Vz.y,
            v.x * m.Vx.z + v.y * m.Vy.z + v.z * m.Vz.z};
}

Vecteur Point(const Repere& m, const Vecteur& v) {
    Vecteur d = Direction(m, v);
    return {m.Pt.x + d.x, m.Pt.y + d.y, m.Pt.z + d.z};
}

Repere Composer(const Repere& a, const Repere& b) {
    return {Point(a, b.Pt), Direction(a, b.Vx), Direction(a, b.Vy), Direction(a, b.Vz)};
}

void Translater(Repere& m, const Vecteur& a) {
    m.Pt = Point(m, a);
}

void TournerX(Repere& m, double degres) {
    double s = std::sin(degres * DegEnRad), c = std::cos(degres * DegEnRad);
    Vecteur y = m.Vy;
    m.Vy = Combiner(y, c, m.Vz, s);
    m.Vz = Combiner(m.Vz, c, y, -s);
}

void TournerY(Repere& m, double degres) {
    double s = std::sin(degres * DegEnRad), c = std::cos(degres * DegEnRad);
    Vecteur z = m.Vz;
    m.Vz = Combiner(z, c, m.Vx, s);
    m.Vx = Combiner(m.Vx, c, z, -s);
}

void TournerZ(Repere& m, double degres) {
    double s = std::sin(degres * DegEnRad), c = std::cos(degres * DegEnRad);
    Vecteur x = m.Vx;
    m.Vx = Combiner(x, c, m.Vy, s);
    m.Vy = Combiner(m.Vy, c, x, -s);
}

Repere Rotation(const Vecteur& axe, double degres) {
    double n = Norme(axe);
    if (n == 0) return RepereIdentite;
    Vecteur u{axe.x / n, axe.y / n, axe.z / n};
    return {{0, 0, 0},
            RotationAutourAxe(u, degres, {1, 0, 0}),
            RotationAutourAxe(u, degres, {0, 1, 0}),
            RotationAutourAxe(u, degres, {0, 0, 1})};
}

}  // namespace tarvel
