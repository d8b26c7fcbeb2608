#pragma once
// Three arms of kind 4 typed from their makers' published dimensions (mm) and
// joint limits (degrees, rounded inwards to whole degrees where the figure is
// given in radians): the chains on which numerical solvers are usually
// compared. Every axis lies along x, y or z of the base at the zero pose, so
// each element turns about a fixed line; a fixed flange closes the chain.
#include <cmath>

#include "AidesCinematique.h"

namespace tarvel::essai {

// A small six-axis arm of the 3 kg class: shoulder 290 mm above the base,
// upper arm 270, the forearm 70 above the elbow and 302 long to the wrist,
// flange 72 beyond the wrist centre.
inline Robot Bras6Compact() {
    Robot r = RobotEssai(
        4, 6,
        {Elt(AxeFixe, {0, 0, 0}), Elt(AxeRotatif, {0, 0, 0}, {0, 0, 1}, -165, 165),
         Elt(AxeRotatif, {0, 0, 290}, {0, 1, 0}, -110, 110), Elt(AxeRotatif, {0, 0, 270}, {0, 1, 0}, -110, 70),
         Elt(AxeRotatif, {0, 0, 70}, {1, 0, 0}, -160, 160), Elt(AxeRotatif, {302, 0, 0}, {0, 1, 0}, -120, 120),
         Elt(AxeRotatif, {72, 0, 0}, {1, 0, 0}, -400, 400), Elt(AxeFixe, {0, 0, 0})});
    r.Nom = "Bras6Compact";
    return r;
}

// A seven-axis arm of the 14 kg class, upright at zero: base to shoulder 360,
// shoulder to elbow 420, elbow to wrist 400, wrist to flange 126; each axis
// turns about the vertical or about y, one after the other.
inline Robot Bras7Vertical() {
    Robot r = RobotEssai(
        4, 7,
        {Elt(AxeFixe, {0, 0, 0}), Elt(AxeRotatif, {0, 0, 157.5}, {0, 0, 1}, -170, 170),
         Elt(AxeRotatif, {0, 0, 202.5}, {0, 1, 0}, -120, 120), Elt(AxeRotatif, {0, 0, 204.5}, {0, 0, 1}, -170, 170),
         Elt(AxeRotatif, {0, 0, 215.5}, {0, -1, 0}, -120, 120), Elt(AxeRotatif, {0, 0, 184.5}, {0, 0, 1}, -170, 170),
         Elt(AxeRotatif, {0, 0, 215.5}, {0, 1, 0}, -120, 120), Elt(AxeRotatif, {0, 0, 81}, {0, 0, 1}, -175, 175),
         Elt(AxeFixe, {0, 0, 45})});
    r.Nom = "Bras7Vertical";
    return r;
}

// A seven-axis arm of the 3 kg class with elbow offsets, from its modified
// Denavit-Hartenberg table (d1 0.333, d3 0.316, a4 0.0825, a5 -0.0825,
// d5 0.384, a7 0.088, flange 0.107 m): at zero the arm stands up and the
// flange points down. Axis 4 never straightens the elbow (-176 to -4) and
// axis 6 turns mostly one way (-1 to 215).
inline Robot Bras7Decale() {
    Robot r = RobotEssai(
        4, 7,
        {Elt(AxeFixe, {0, 0, 0}), Elt(AxeRotatif, {0, 0, 333}, {0, 0, 1}, -166, 166),
         Elt(AxeRotatif, {0, 0, 0}, {0, 1, 0}, -101, 101), Elt(AxeRotatif, {0, 0, 316}, {0, 0, 1}, -166, 166),
         Elt(AxeRotatif, {82.5, 0, 0}, {0, -1, 0}, -176, -4), Elt(AxeRotatif, {-82.5, 0, 384}, {0, 0, 1}, -166, 166),
         Elt(AxeRotatif, {0, 0, 0}, {0, -1, 0}, -1, 215), Elt(AxeRotatif, {88, 0, 0}, {0, 0, -1}, -166, 166),
         Elt(AxeFixe, {0, 0, -107})});
    r.Nom = "Bras7Decale";
    return r;
}

// The distance of v from the seed, each axis counted by its share of its range.
inline double Eloignement(const Robot& r, const ValeursAxes& v, const ValeursAxes& graine) {
    double somme = 0;
    for (int k = 1; k <= r.NB_axe; ++k)
        somme += std::pow((v[k] - graine[k]) / (r.Elt(k).Maxi_axe - r.Elt(k).Mini_axe), 2);
    return std::sqrt(somme);
}

// The smallest distance of an axis to a limit, as a share of its range.
inline double Marge(const Robot& r, const ValeursAxes& v) {
    double marge = 1;
    for (int k = 1; k <= r.NB_axe; ++k) {
        const Element& e = r.Elt(k);
        marge = std::fmin(marge, std::fmin(v[k] - e.Mini_axe, e.Maxi_axe - v[k]) / (e.Maxi_axe - e.Mini_axe));
    }
    return marge;
}

}  // namespace tarvel::essai
