#pragma once
// URDF poses as our frames: metres become millimetres, the quaternion the
// images of the three unit axes.
#include <urdf_model/pose.h>

#include "kinematics/Repere.h"

namespace tarvel {

inline constexpr double kMillimetresParMetre = 1000;

inline Vecteur EnMillimetres(const urdf::Vector3& v) {
    return {v.x * kMillimetresParMetre, v.y * kMillimetresParMetre, v.z * kMillimetresParMetre};
}

// The pose as a frame in millimetres; the quaternion is normalised first.
inline Repere RepereDePose(const urdf::Pose& pose) {
    const urdf::Rotation& q = pose.rotation;
    const double n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    const double x = q.x / n, y = q.y / n, z = q.z / n, w = q.w / n;
    return {EnMillimetres(pose.position),
            {1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)},
            {2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)},
            {2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)}};
}

// The unit vector along v, or v itself when it is zero.
inline Vecteur Unitaire(const Vecteur& v) {
    const double n = Norme(v);
    return n > 0 ? Vecteur{v.x / n, v.y / n, v.z / n} : v;
}

}  // namespace tarvel
