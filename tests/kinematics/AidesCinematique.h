#pragma once
// What the kinematics tests share: tolerant comparison, small robots built in
// code, the sample robots, and the tool frame of a set of joint values.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "kinematics/Chaine.h"
#include "kinematics/Repere.h"
#include "kinematics/ReponseModele.h"
#include "kinematics/ValeursAxes.h"
#include "robot/LireFichierRobot.h"
#include "robot/Robot.h"

namespace tarvel {

inline void PrintTo(const Vecteur& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

inline void PrintTo(const ReponseModele& r, std::ostream* os) {
    *os << "{resolution " << static_cast<int>(r.resolution) << ", refus " << static_cast<int>(r.refus)
        << (r.arriere ? ", arriere}" : "}");
}

namespace essai {

inline bool Egal(double a, double b, double eps) {
    return std::fabs(a - b) <= eps;
}

inline bool Egal(const Vecteur& a, const Vecteur& b, double eps) {
    return Egal(a.x, b.x, eps) && Egal(a.y, b.y, eps) && Egal(a.z, b.z, eps);
}

inline bool Egal(const Repere& a, const Repere& b, double eps) {
    return Egal(a.Pt, b.Pt, eps) && Egal(a.Vx, b.Vx, eps) && Egal(a.Vy, b.Vy, eps) && Egal(a.Vz, b.Vz, eps);
}

// Angles in degrees equal up to whole turns.
inline bool EgalAuTourPres(double a, double b, double eps) {
    return std::fabs(std::remainder(a - b, 360.0)) <= eps;
}

inline Element Elt(int16_t type, Vecteur origine, Vecteur vecteur = {}, int32_t mini = -360, int32_t maxi = 360) {
    Element e;
    e.Type_axe = type;
    e.Origine = origine;
    e.vecteur = vecteur;
    e.Mini_axe = mini;
    e.Maxi_axe = maxi;
    return e;
}

// A robot whose main chain is all its elements, with the identity frame.
inline Robot RobotEssai(int16_t type, int16_t nbAxe, std::vector<Element> elements) {
    Robot r;
    r.Type = type;
    r.NB_axe = nbAxe;
    r.Elements = std::move(elements);
    r.Element_Principaux = static_cast<int16_t>(r.DernierElement());
    r.MatriceRepere = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    return r;
}

inline Robot RobotExemple(const std::string& fichier) {
    return LireDefinitionRobot(std::string(TARVEL_DONNEES) + "/Robot_def/" + fichier, Robot{}).robot;
}

// The robot's axes 1 to NB_axe set to `valeurs`, as a joint move leaves them.
inline void Placer(Robot& robot, const ValeursAxes& valeurs) {
    for (int k = 1; k <= robot.NB_axe; ++k) {
        robot.Elt(k).Valeur = valeurs[static_cast<std::size_t>(k)];
    }
}

inline RepereOutil RepereOutilPour(Robot robot, const ValeursAxes& valeurs) {
    Placer(robot, valeurs);
    return CalculRepereOutil(robot);
}

// The farthest the chain can reach from its base: every origin in line, every
// linear axis at its longest travel.
inline double Portee(const Robot& robot) {
    double portee = 0;
    for (int i = 0; i <= robot.Element_Principaux && i <= robot.DernierElement(); ++i) {
        const Element& e = robot.Elt(i);
        portee += Norme(e.Origine);
        if (e.Type_axe == AxeLineaire || e.Type_axe == AxeLineaireOutil) {
            portee += std::fmax(std::abs(e.Mini_axe), std::abs(e.Maxi_axe)) * Norme(e.vecteur);
        }
    }
    return portee;
}

}  // namespace essai
}  // namespace tarvel
