#pragma once
// Round trips: joint values drawn within the axis limits, and the destination
// that describes the tool frame they give, as a user would type it for the
// solver of the robot's kind, with the check boxes that match the
// configuration drawn.
#include <cmath>
#include <random>

#include "AidesCinematique.h"
#include "geometry/Angles.h"
#include "kinematics/ModeleInverse6Axes.h"
#include "kinematics/ModeleInverseType1.h"
#include "kinematics/ModeleInverseType3.h"

namespace tarvel::essai {

inline std::size_t I(int k) {
    return static_cast<std::size_t>(k);
}

inline ValeursAxes Tirer(const Robot& r, std::mt19937& alea) {
    ValeursAxes v{};
    for (int k = 1; k <= r.NB_axe; ++k) {
        const Element& e = r.Elements[I(k)];
        if (e.Type_axe != AxeRotatif && e.Type_axe != AxeLineaire) continue;
        v[I(k)] = std::uniform_real_distribution<double>(e.Mini_axe, e.Maxi_axe)(alea);
    }
    return v;
}

// What the user gives the solver for one tool frame, with the check boxes
// that match the configuration drawn.
struct Demande {
    Vecteur p;
    double A = 0, B = 0, C = 0;
    ConfigurationBras configuration;
    // The arm reaches forward from its base axis. Behind it, kind 2 answers
    // with the arm in front (the base a half turn round) whenever that fits
    // the limits, and kind 3 always does: the same pose with other values.
    bool devant = true;
};

inline double AngleCoude(const Robot& r) {
    int N = r.NB_axe;
    Vecteur b = r.Elements[I(N - 1)].Origine, a = AjouterMultiple(r.Elements[I(N - 2)].Origine, b, 1);
    return RadEnDeg * std::fabs(std::atan2(a.z * b.x - a.x * b.z, a.x * b.x + a.z * b.z));
}

// Whether the frame of element N - 1 lies ahead of the base axis, along the arm.
inline bool Devant(const Robot& r, const ValeursAxes& v) {
    int N = r.NB_axe;
    Repere base = CalculRepereElement(r, v, N - 5);
    Vecteur w = CalculRepereElement(r, v, N - 1).Pt;
    return ProduitScalaire(DifferenceVecteurs(w, base.Pt), {base.Vx.x, base.Vx.y, 0}) > 0;
}

inline Demande DemandePour(const Robot& r, const ValeursAxes& v) {
    RepereOutil o = RepereOutilPour(r, v);
    int N = r.NB_axe;
    Demande d;
    d.C = RadEnDeg * std::atan2(o.Vx.y, o.Vx.x);
    if (r.Type == 1) {
        // The arm solves MatriceRepere (p + Pt).
        const Matrice3& M = r.MatriceRepere;
        Matrice3 Mt{{{M[0][0], M[1][0], M[2][0]}, {M[0][1], M[1][1], M[2][1]}, {M[0][2], M[1][2], M[2][2]}}};
        d.p = SoustraireMultiple(TransformerPoint(Mt, {}, o.Pt), r.Pt, 1);
        d.configuration.positionGauche = v[I(r.PositionLineaire == 3 ? 2 : 3)] < 0;
    } else if (r.Type == 2) {
        // The tool offset MatriceRepere (Pt - O(N)) is taken in the tool's frame.
        Vecteur offset = TransformerPoint(r.MatriceRepere, {}, DifferenceVecteurs(r.Pt, r.Elements[I(N)].Origine));
        d.p = DifferenceVecteurs(o.Pt, Direction(o, AjouterMultiple(offset, r.Elements[I(N)].Origine, 1)));
        AnglesOrientation a = AnglesDuRepere(o);
        d.A = a.A;
        d.B = a.B;
        d.C = a.C;
        d.configuration.positionHaute = std::remainder(v[I(N - 3)] - AngleCoude(r) + 90, 360) < 0;
        d.configuration.positionGauche = v[I(N - 1)] > 0;
        d.devant = Devant(r, v);
    } else {
        d.p = SoustraireMultiple(o.Pt, r.Pt, 1);
        d.devant = Devant(r, v);
    }
    return d;
}

// Whether the solver of the robot's kind reaches the destination.
inline bool Resoudre(const Robot& r, Demande d, ValeursAxes& v) {
    switch (r.Type) {
        case 1:
            return ModeleInverseType1(r, d.p, d.C, d.configuration, v).resolution == Resolution::Atteinte;
        case 2:
            return ModeleInverse6Axes(r, d.p, {d.A, d.B, d.C}, d.configuration, v).resolution == Resolution::Atteinte;
        default:
            return ModeleInverseType3(r, d.p, d.C, v).resolution == Resolution::Atteinte;
    }
}

}  // namespace tarvel::essai
