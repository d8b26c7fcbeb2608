/*
 * Interpolates between two frames. The point moves linearly along the displacement, while the axes
 * turn about one fixed unit axis by a fraction of the relative rotation. The constructor reads
 * that rotation as a quaternion, keeps its shorter sign, and stores the axis and the angle. AuPas
 * then turns the starting axes by s times the angle with Rodrigues' formula, so no step needs a
 * quaternion.
 */
#include "kinematics/InterpolationRepere.h"

#include <algorithm>
#include <cmath>

#include "geometry/Angles.h"
#include "geometry/TrigoDegres.h"

namespace tarvel {

namespace {

struct Quaternion {
    double w, x, y, z;
};

// The rotation q = arrivee depart^T, read by Shepperd's choice of the largest
// diagonal term so that no division loses precision, even near a half turn.
Quaternion RotationRelative(const Repere& a, const Repere& b) {
    const Vecteur ca[3] = {a.Vx, a.Vy, a.Vz}, cb[3] = {b.Vx, b.Vy, b.Vz};
    double q[3][3];
    // q[i][j] sums cb[c]_i times ca[c]_j over the three columns, giving B A^T, which takes a's
    // axes onto b's.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            q[i][j] = 0;
            for (int c = 0; c < 3; ++c) {
                const double bi = i == 0 ? cb[c].x : i == 1 ? cb[c].y : cb[c].z;
                const double aj = j == 0 ? ca[c].x : j == 1 ? ca[c].y : ca[c].z;
                q[i][j] += bi * aj;
            }
        }
    }
    const double trace = q[0][0] + q[1][1] + q[2][2];
    // When the trace is at least every diagonal term, w is the largest component, so 4w is far
    // from 0. Otherwise the largest diagonal term picks x, y or z as the divisor.
    if (trace >= q[0][0] && trace >= q[1][1] && trace >= q[2][2]) {
        // max keeps rounding from taking the root of a slightly negative number.
        const double w = std::sqrt(std::max(0.0, 1 + trace)) / 2;
        return {w, (q[2][1] - q[1][2]) / (4 * w), (q[0][2] - q[2][0]) / (4 * w), (q[1][0] - q[0][1]) / (4 * w)};
    }
    if (q[0][0] >= q[1][1] && q[0][0] >= q[2][2]) {
        const double x = std::sqrt(std::max(0.0, 1 + q[0][0] - q[1][1] - q[2][2])) / 2;
        return {(q[2][1] - q[1][2]) / (4 * x), x, (q[0][1] + q[1][0]) / (4 * x), (q[0][2] + q[2][0]) / (4 * x)};
    }
    if (q[1][1] >= q[2][2]) {
        const double y = std::sqrt(std::max(0.0, 1 - q[0][0] + q[1][1] - q[2][2])) / 2;
        return {(q[0][2] - q[2][0]) / (4 * y), (q[0][1] + q[1][0]) / (4 * y), y, (q[1][2] + q[2][1]) / (4 * y)};
    }
    const double z = std::sqrt(std::max(0.0, 1 - q[0][0] - q[1][1] + q[2][2])) / 2;
    return {(q[1][0] - q[0][1]) / (4 * z), (q[0][2] + q[2][0]) / (4 * z), (q[1][2] + q[2][1]) / (4 * z), z};
}

// v turned by the angle of cosine c and sine s about the unit axis u (Rodrigues).
Vecteur Tourner(const Vecteur& u, double c, double s, const Vecteur& v) {
    const Vecteur uv = ProduitVectoriel(u, v);
    const double k = ProduitScalaire(u, v) * (1 - c);
    return {v.x * c + uv.x * s + u.x * k, v.y * c + uv.y * s + u.y * k, v.z * c + uv.z * s + u.z * k};
}

}  // namespace

InterpolationRepere::InterpolationRepere(const Repere& depart, const Repere& arrivee)
    : depart_(depart), deplacement_(DifferenceVecteurs(arrivee.Pt, depart.Pt)), axe_{1, 0, 0} {
    longueur_ = Norme(deplacement_);
    Quaternion q = RotationRelative(depart, arrivee);
    // q and -q are the same turn; w >= 0 is the shorter way.
    if (q.w < 0) q = {-q.w, -q.x, -q.y, -q.z};
    const double sinus = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    // With no turn, axe_ stays (1, 0, 0) and degres_ stays 0, which AuPas treats as a pure
    // translation.
    if (sinus == 0) return;
    axe_ = {q.x / sinus, q.y / sinus, q.z / sinus};
    // Here w = cos(θ/2) and sinus = sin(θ/2), and w >= 0 keeps θ between 0 and 180. For example, w
    // = sinus = 0.7071 gives 90.
    degres_ = 2 * RadEnDeg * std::atan2(sinus, q.w);
}

Repere InterpolationRepere::AuPas(double s) const {
    const Vecteur pt = AjouterMultiple(depart_.Pt, deplacement_, s);
    if (degres_ == 0) return {pt, depart_.Vx, depart_.Vy, depart_.Vz};
    // s times the whole turn, converted back to radians for cos and sin.
    const double a = s * degres_ / RadEnDeg;
    const double c = std::cos(a), sn = std::sin(a);
    return {pt, Tourner(axe_, c, sn, depart_.Vx), Tourner(axe_, c, sn, depart_.Vy), Tourner(axe_, c, sn, depart_.Vz)};
}

}  // namespace tarvel
