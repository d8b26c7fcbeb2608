#pragma once
// Our robot as an Orocos KDL chain (in metres), and joint values between the
// two: for the benchmarks that set our solvers against KDL's. Rotary axes
// only, about Vecteur as a fixed line: the two chains agree when every
// rotary Vecteur lies along a unit axis.
#include <kdl/chain.hpp>
#include <kdl/frames.hpp>
#include <kdl/jntarray.hpp>
#include <vector>

#include "kinematics/Repere.h"
#include "kinematics/ValeursAxes.h"
#include "robot/Robot.h"

namespace tarvel {

inline std::vector<int> AxesRotatifs(const Robot& r) {
    std::vector<int> axes;
    for (int i = 0; i <= r.Element_Principaux; ++i) {
        if (r.Elt(i).Type_axe == AxeRotatif) axes.push_back(i);
    }
    return axes;
}

// Each rotary element's turn, then the translations up to the next one.
inline KDL::Chain ChaineKdl(const Robot& r) {
    KDL::Chain chaine;
    KDL::Joint articulation(KDL::Joint::Fixed);
    KDL::Vector attente = KDL::Vector::Zero();
    for (int i = 0; i <= r.Element_Principaux; ++i) {
        const Element& e = r.Elt(i);
        attente += KDL::Vector(e.Origine.x, e.Origine.y, e.Origine.z) / 1000;
        if (e.Type_axe != AxeRotatif) continue;
        chaine.addSegment(KDL::Segment(articulation, KDL::Frame(attente)));
        articulation =
            KDL::Joint(KDL::Vector::Zero(), KDL::Vector(e.vecteur.x, e.vecteur.y, e.vecteur.z), KDL::Joint::RotAxis);
        attente = KDL::Vector::Zero();
    }
    chaine.addSegment(KDL::Segment(articulation, KDL::Frame(attente)));
    return chaine;
}

inline KDL::JntArray EnRadians(const Robot& r, const ValeursAxes& v) {
    std::vector<int> axes = AxesRotatifs(r);
    KDL::JntArray q(static_cast<unsigned>(axes.size()));
    for (std::size_t k = 0; k < axes.size(); ++k)
        q(static_cast<unsigned>(k)) = v[static_cast<std::size_t>(axes[k])] * DegEnRad;
    return q;
}

inline ValeursAxes EnDegres(const Robot& r, const KDL::JntArray& q) {
    std::vector<int> axes = AxesRotatifs(r);
    ValeursAxes v{};
    for (std::size_t k = 0; k < axes.size(); ++k)
        v[static_cast<std::size_t>(axes[k])] = q(static_cast<unsigned>(k)) * RadEnDeg;
    return v;
}

inline KDL::JntArray Limite(const Robot& r, bool maxi) {
    std::vector<int> axes = AxesRotatifs(r);
    KDL::JntArray q(static_cast<unsigned>(axes.size()));
    for (std::size_t k = 0; k < axes.size(); ++k) {
        const Element& e = r.Elt(axes[k]);
        q(static_cast<unsigned>(k)) = (maxi ? e.Maxi_axe : e.Mini_axe) * DegEnRad;
    }
    return q;
}

inline KDL::Frame CadreKdl(const Repere& o) {
    return {KDL::Rotation(KDL::Vector(o.Vx.x, o.Vx.y, o.Vx.z), KDL::Vector(o.Vy.x, o.Vy.y, o.Vy.z),
                          KDL::Vector(o.Vz.x, o.Vz.y, o.Vz.z)),
            KDL::Vector(o.Pt.x, o.Pt.y, o.Pt.z) / 1000};
}

}  // namespace tarvel
