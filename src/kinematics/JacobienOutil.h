#pragma once
// The tool frame and its Jacobian in one walk of the chain, for a numerical
// solver that moves some of the axes (the free axes) and holds the others.
#include <array>

#include "kinematics/Repere.h"
#include "robot/Robot.h"

namespace tarvel {

// The axes a solver moves: up to kAxesMax elements among 1 to 7, each rotary
// (degrees) or linear (model length units). element[f] is the element number
// of free axis f; libre[k] is the free axis of element k, or -1.
struct AxesLibres {
    int n = 0;
    std::array<int, kAxesMax> element{};
    std::array<int, kAxesMax + 1> libre{-1, -1, -1, -1, -1, -1, -1, -1};
};

using ValeursLibres = std::array<double, kAxesMax>;

// The tool frame for the free values q, and for each free axis f the
// velocity of the tool point (model length units per unit of the axis) and
// the angular velocity of the frame (radians per unit of the axis), both in
// world coordinates. Columns of axes past n are zero.
struct JacobienOutil {
    Repere outil;
    std::array<Vecteur, kAxesMax> lineaire{}, angulaire{};
};

// The walk of CalculRepereOutil (elements 0 to Element_Principaux, the same
// turns in the same order) with the free axes at q and every other element
// at its Valeur; a computed axis (Type_axe 5) takes its CalculAxe sum of the
// values so far, and follows the free axes it names. A rotary element turns
// by Rx(V.x v) Ry(V.y v) Rz(V.z v): its angular velocity is V.x ex + V.y
// Rx(V.x v) ey + V.z Rx(V.x v) Ry(V.y v) ez in the frame it turns, so oblique
// vectors get their exact derivative. The robot is not changed.
JacobienOutil CalculerJacobienOutil(const Robot& robot, const AxesLibres& axes, const ValeursLibres& q);

}  // namespace tarvel
