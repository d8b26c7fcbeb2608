/*
 * Solves robot kind 1 in closed form. MesurerBrasPlan reads a base point and two link lengths from
 * element origins flattened onto x-y. ResoudrePlan finds both elbow solutions for a point given in
 * robot coordinates, and ModeleInverseType1 keeps one of them. RangerValeurs then places the
 * rotary pair, the linear height and the tool angle at the entries PositionLineaire sets. The
 * caller's p is shifted for a synchronised axis first, and resultat is overwritten only after a
 * solution exists.
 */
#include "kinematics/ModeleInverseType1.h"

#include <optional>

#include "kinematics/Repere.h"
#include "kinematics/SolveurCommun.h"

namespace tarvel {

namespace {

struct BrasPlan {
    double cx, cy;  // base point
    double L1, L2;  // links
};

Vecteur PlanXY(const Vecteur& v) {
    return {v.x, v.y, 0};
}

std::optional<BrasPlan> MesurerBrasPlan(const Robot& robot) {
    int pl = robot.PositionLineaire;
    if ((pl != 1 && pl != 3) || robot.DernierElement() < 4) return std::nullopt;
    // With PositionLineaire 1 the linear element comes first, so the base is O(1)+O(2) and the
    // links are O(3), O(4). With 3 the base is O(1) and the links are O(2), O(3).
    Vecteur B0 = pl == 3 ? PlanXY(Origine(robot, 1)) : PlanXY(AjouterMultiple(Origine(robot, 1), Origine(robot, 2), 1));
    Vecteur B1 = AjouterMultiple(B0, PlanXY(Origine(robot, pl == 3 ? 2 : 3)), 1);
    Vecteur B2 = AjouterMultiple(B1, PlanXY(Origine(robot, pl == 3 ? 3 : 4)), 1);
    return BrasPlan{B0.x, B0.y, Distance(B0, B1), Distance(B1, B2)};
}

// The rotary pair and the linear entry in the chain's order.
void RangerValeurs(const Robot& robot, const Vecteur& p, double C, double r1, double r2, ValeursAxes& r) {
    bool lineairePremier = robot.PositionLineaire == 1;
    std::size_t rot1 = lineairePremier ? 2 : 1, lineaire = lineairePremier ? 1 : 3;
    r[rot1] = r1;
    r[rot1 + 1] = r2;
    // The height comes from p, not from the transformed w, less the summed z of elements 1 to 4.
    r[lineaire] = p.z - (Origine(robot, 1).z + Origine(robot, 2).z + Origine(robot, 3).z + Origine(robot, 4).z);
    // Both arm rotations add about the same vertical, so the tool entry is C less their sum: r1 =
    // 30, r2 = 45 and C = 90 give 15.
    r[4] = C - (r1 + r2);
}

}  // namespace

bool ResoudrePlan(const Robot& robot, const Vecteur& w, ValeursAxes& Sa, ValeursAxes& Sb) {
    std::optional<BrasPlan> b = MesurerBrasPlan(robot);
    if (!b) return false;
    // Signed: a destination at negative x is reached there, not at its mirror.
    double X = w.x - b->cx, Y = w.y - b->cy;
    double D = SinusCoude(X, Y, b->L1, b->L2);
    if (!CoudeAtteignable(D)) return false;
    RacineCoude a = ResoudreCoude(1, D, b->L1, b->L2, X, Y);
    Sa[1] = a.beta;
    Sa[2] = 90 - a.phi;
    Sb[1] = ResoudreCoude(-1, D, b->L1, b->L2, X, Y).beta;
    Sb[2] = -Sa[2];
    return true;
}

ReponseModele ModeleInverseType1(const Robot& robot, Vecteur& p, double C, ConfigurationBras configuration,
                                 ValeursAxes& resultat) {
    if (!DecalerSynchroAxe(robot, p)) return ReponseRefusee(Refus::SynchroAxeSansElement);
    if (robot.DernierElement() < 4) return ReponseRefusee(Refus::ElementsManquants);
    // This is checked before solving, so a zero link is reported as such and not as out of reach.
    if (std::optional<BrasPlan> b = MesurerBrasPlan(robot); b && (b->L1 == 0 || b->L2 == 0)) {
        return ReponseRefusee(Refus::BrasDeLongueurNulle);
    }
    Vecteur w = TransformerPoint(robot.MatriceRepere, {0, 0, 0}, AjouterMultiple(p, robot.Pt, 1));
    ValeursAxes Sa{}, Sb{};
    if (!ResoudrePlan(robot, w, Sa, Sb)) return ReponseRefusee(Refus::PointInaccessible);
    const ValeursAxes& S = configuration.positionGauche ? Sb : Sa;
    // Working on a copy keeps the entries above 4 as the caller had them.
    ValeursAxes r = resultat;
    RangerValeurs(robot, p, C, S[1], S[2], r);
    RamenerDansLimites(robot, r, 1, 4);
    resultat = r;
    return ReponseAtteinte();
}

}  // namespace tarvel
