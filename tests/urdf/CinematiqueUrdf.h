/*
 * Forward kinematics for urdfdom's model, in metres and radians, used as the reference for the
 * converted robot. CadresLiens walks the link tree from the root, giving each child the frame
 * parent × joint origin × joint motion. DePose turns a joint origin into a Transfo, and Tour
 * builds the turn of a revolute or continuous joint. ValeurArticulation reads each joint's value
 * from q, following mimic links. Transfo composes so that (a*b).Appliquer(p) equals
 * a.Appliquer(b.Appliquer(p)).
 */
#pragma once
// The test's own forward kinematics over urdfdom's model, in metres and
// radians, to hold the converted robot against.
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <urdf_model/model.h>

namespace tarvel::essai {

// A rigid transform, mapping p to r·p + t, with r indexed row then column; it defaults to identity
// with zero translation.
struct Transfo {
    std::array<std::array<double, 3>, 3> r{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    std::array<double, 3> t{0, 0, 0};

    // Adds r·p to the translation, e.g. r identity, t={1,0,0}, p={0,2,0} gives {1,2,0}.
    std::array<double, 3> Appliquer(const std::array<double, 3>& p) const {
        std::array<double, 3> q = t;
        for (int i = 0; i < 3; ++i) {
            for (int k = 0; k < 3; ++k) q[i] += r[i][k] * p[k];
        }
        return q;
    }
    // Composition that applies b first, then this transform: the rotation is r·b.r.
    Transfo operator*(const Transfo& b) const {
        Transfo c;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                c.r[i][j] = 0;
                for (int k = 0; k < 3; ++k) c.r[i][j] += r[i][k] * b.r[k][j];
            }
        }
        // b's origin, mapped by this transform, so this transform's translation is included.
        c.t = Appliquer(b.t);
        return c;
    }
};

// The quaternion is normalised first, so a pose whose quaternion is not unit length still yields a
// rotation matrix.
inline Transfo DePose(const urdf::Pose& p) {
    double x, y, z, w;
    p.rotation.getQuaternion(x, y, z, w);
    const double n = std::sqrt(x * x + y * y + z * z + w * w);
    x /= n, y /= n, z /= n, w /= n;
    Transfo m;
    m.r = {{{1 - 2 * (y * y + z * z), 2 * (x * y - w * z), 2 * (x * z + w * y)},
            {2 * (x * y + w * z), 1 - 2 * (x * x + z * z), 2 * (y * z - w * x)},
            {2 * (x * z - w * y), 2 * (y * z + w * x), 1 - 2 * (x * x + y * y)}}};
    m.t = {p.position.x, p.position.y, p.position.z};
    return m;
}

// The turn by a radians about the unit axis u (Rodrigues).
inline Transfo Tour(const urdf::Vector3& axe, double a) {
    // The axis is normalised, so an axis given as (0,0,2) turns like (0,0,1).
    const double n = std::sqrt(axe.x * axe.x + axe.y * axe.y + axe.z * axe.z);
    const double u[3] = {axe.x / n, axe.y / n, axe.z / n}, c = std::cos(a), s = std::sin(a);
    Transfo m;
    for (int i = 0; i < 3; ++i) {
        // Builds (1−c)·u·uᵀ + c·I; the next two lines add s times the cross-product matrix of u,
        // e.g. u=z, a=π/2 gives rows (0,−1,0),(1,0,0),(0,0,1), turning x onto y.
        for (int j = 0; j < 3; ++j) m.r[i][j] = (1 - c) * u[i] * u[j] + (i == j ? c : 0);
    }
    m.r[0][1] -= s * u[2], m.r[0][2] += s * u[1], m.r[1][2] -= s * u[0];
    m.r[1][0] += s * u[2], m.r[2][0] -= s * u[1], m.r[2][1] += s * u[0];
    return m;
}

// The value of a joint: its own, or that of the joint it imitates.
inline double ValeurArticulation(const urdf::ModelInterface& modele, const urdf::Joint& j,
                                 const std::map<std::string, double>& q) {
    // A mimic joint's value is multiplier × leader's value + offset, resolved recursively so
    // chains of mimics work, e.g. multiplier −1, offset 0, leader 0.3 gives −0.3.
    if (j.mimic) {
        const urdf::Joint& m = *modele.getJoint(j.mimic->joint_name);
        return j.mimic->multiplier * ValeurArticulation(modele, m, q) + j.mimic->offset;
    }
    auto i = q.find(j.name);
    // Joints missing from q sit at 0, the zero pose.
    return i == q.end() ? 0 : i->second;
}

// Every link's frame in the root's frame, for the joint values q (absent: 0).
inline std::map<std::string, Transfo> CadresLiens(const urdf::ModelInterface& modele,
                                                  const std::map<std::string, double>& q) {
    // The root's frame is the identity; all frames are expressed in it.
    std::map<std::string, Transfo> cadres{{modele.getRoot()->name, Transfo{}}};
    std::vector<urdf::LinkConstSharedPtr> pile{modele.getRoot()};
    // Depth-first with an explicit stack; a link is pushed only after its frame is stored, so
    // cadres[l->name] is already set when it is popped.
    while (!pile.empty()) {
        urdf::LinkConstSharedPtr l = pile.back();
        pile.pop_back();
        for (const auto& j : l->child_joints) {
            // The joint origin is taken in the parent link's frame; the joint's motion then acts
            // in the joint frame, about or along its axis.
            Transfo m = cadres[l->name] * DePose(j->parent_to_joint_origin_transform);
            const double v = ValeurArticulation(modele, *j, q);
            if (j->type == urdf::Joint::PRISMATIC) {
                const urdf::Vector3& a = j->axis;
                // Dividing by the axis length makes the move exactly v along the unit axis, e.g.
                // axis (0,0,2), v=0.1 gives d=0.05 and a translation of (0,0,0.1).
                const double d = v / std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);  // the axis is a unit vector
                m = m * Transfo{{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}, {d * a.x, d * a.y, d * a.z}};
            } else if (j->type == urdf::Joint::REVOLUTE || j->type == urdf::Joint::CONTINUOUS) {
                m = m * Tour(j->axis, v);
            }
            cadres[j->child_link_name] = m;
            pile.push_back(modele.getLink(j->child_link_name));
        }
    }
    return cadres;
}

}  // namespace tarvel::essai
