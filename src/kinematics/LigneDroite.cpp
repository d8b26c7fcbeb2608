/*
 * Plans a straight tool line in two passes. A LigneDroite, built from the robot's current values
 * and the target, holds the interpolated frames. PlanifierLigneDroite solves each inner step from
 * the previous pose and checks limits and whole turns, then scans the solved poses for axis jumps.
 * The robot serves as shared scratch state: each step is posed into it before solving, and the
 * planner restores the starting values and recomputes the tool frame at the end.
 */
#include "kinematics/LigneDroite.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "geometry/Angles.h"
#include "kinematics/Chaine.h"
#include "kinematics/DestinationOutil.h"
#include "kinematics/ModeleInverse.h"
#include "kinematics/Orientation.h"

namespace tarvel {

namespace {

void Poser(Robot& robot, const ValeursAxes& valeurs) {
    for (int k = 1; k <= robot.NB_axe; ++k) robot.Elt(k).Valeur = valeurs[k];
}

ValeursAxes Valeurs(const Robot& robot) {
    ValeursAxes v{};
    for (int k = 1; k <= robot.NB_axe; ++k) v[k] = robot.Elt(k).Valeur;
    return v;
}

// The tool's axes at `valeurs`, with the point the line names for them.
Repere RepereLigne(Robot& robot, const ValeursAxes& valeurs) {
    Poser(robot, valeurs);
    Repere o = CalculRepereOutil(robot);
    // The frame keeps its axes but takes the destination point read from it, so the line
    // interpolates that point rather than the frame's own origin.
    o.Pt = DestinationDuRepere(robot, o).p;
    return o;
}

InterpolationRepere Chemin(Robot& robot, const ValeursAxes& cible) {
    const ValeursAxes depart = Valeurs(robot);
    // The target frame is read first so that the second RepereLigne call leaves the robot posed at
    // its starting values; the recomputation below then refreshes the tool frame for them.
    const Repere arrivee = RepereLigne(robot, cible);
    const InterpolationRepere chemin(RepereLigne(robot, depart), arrivee);
    CalculRepereOutil(robot);
    return chemin;
}

int HorsLimites(const Robot& robot, const ValeursAxes& v) {
    for (int k = 1; k <= robot.NB_axe; ++k) {
        const Element& e = robot.Elt(k);
        // Written as a negated range test so that a NaN value also counts as outside the limits.
        if (!(v[k] >= e.Mini_axe && v[k] <= e.Maxi_axe)) return k;
    }
    return 0;
}

// A rotary axis's answer brought by whole turns to the one nearest the
// previous step's: the same pose, without the turn a solver's angles take
// when they cross +-180 degrees. 0, or the first axis whose nearest turn
// lies outside its limits: the line would carry it past them.
int SuivreTours(const Robot& robot, const ValeursAxes& precedent, ValeursAxes& v) {
    for (int k = 1; k <= robot.NB_axe; ++k) {
        const Element& e = robot.Elt(k);
        if (e.Type_axe != AxeRotatif) continue;
        // Example: previous 170, solver answer -175: (170 + 175) / 360 rounds to 1, so the value
        // becomes 185, the same pose reached without a near full turn.
        const double proche = v[k] + 360 * std::nearbyint((precedent[k] - v[k]) / 360);
        if (!(proche >= e.Mini_axe && proche <= e.Maxi_axe)) return k;
        v[k] = proche;
    }
    return 0;
}

const ValeursAxes& Pose(const ValeursAxes& depart, const std::vector<ValeursAxes>& poses, int pas) {
    // Step 0 is the start; step pas lives at poses[pas - 1], so pas must not exceed poses.size().
    return pas == 0 ? depart : poses[static_cast<std::size_t>(pas - 1)];
}

double Course(const ValeursAxes& depart, const std::vector<ValeursAxes>& poses, int pas, int k) {
    // Steps outside 1 to poses.size() travel 0, so the first and last steps are compared with
    // their single neighbour.
    if (pas < 1 || pas > static_cast<int>(poses.size())) return 0;
    return std::fabs(Pose(depart, poses, pas)[k] - Pose(depart, poses, pas - 1)[k]);
}

// The first axis that jumps at step pas, or 0.
int AxeQuiSaute(const Robot& robot, const ValeursAxes& depart, const std::vector<ValeursAxes>& poses, int pas) {
    for (int k = 1; k <= robot.NB_axe; ++k) {
        const double d = Course(depart, poses, pas, k);
        const double voisins = std::max(Course(depart, poses, pas - 1, k), Course(depart, poses, pas + 1, k));
        // Example: travel 15 with neighbours 4 and 3 jumps (15 > 10 and 15 > 12); with a neighbour
        // of 6 it does not (15 < 18).
        if (d > kSautAxe && d > kRapportSaut * voisins) return k;
    }
    return 0;
}

// The six-axis arm's wrist: axes N - 2, N - 1, N.
RefusLigne Saut(const Robot& robot, const ValeursAxes& depart, const std::vector<ValeursAxes>& poses, int pas,
                int axe) {
    RefusLigne refus{DefautLigne::Saut, pas, 0, axe, 0};
    const int n = robot.NB_axe;
    // Only the six-axis kind, with its first or last wrist axis jumping, is tested for the wrist
    // singularity; any other jump stays a plain Saut.
    if (robot.Type != 2 || (axe != n - 2 && axe != n)) return refus;
    const double avant = Pose(depart, poses, pas - 1)[n - 1], apres = Pose(depart, poses, pas)[n - 1];
    const double proche = std::fabs(avant) < std::fabs(apres) ? avant : apres;
    // Reported on the middle wrist axis, with its value nearest 0 on either side of the jump.
    if (std::fabs(proche) < kPoignetSingulier) refus = {DefautLigne::SingularitePoignet, pas, 0, n - 1, proche};
    return refus;
}

// C as AnglesDuRepere reads it, for the kinds that read C alone, without
// its rounding through text: with the approach axis vertical, the turn of Vy
// about z.
double AngleC(const Repere& o) {
    const double B = RadEnDeg * std::atan2(-o.Vx.z, std::hypot(o.Vx.x, o.Vx.y));
    // At B = ±90 the heading of Vx's horizontal part is undefined, so C is read from Vy.
    if (std::fabs(std::fabs(B) - 90) < 1e-9) return RadEnDeg * std::atan2(-o.Vy.x, o.Vy.y);
    return RadEnDeg * std::atan2(o.Vx.y, o.Vx.x);
}

}  // namespace

int NombrePasLigne(double longueur, double degres) {
    // Example: length 37 and 10 degrees give ArrondiPair(18.5) = 18 and 5, so 18 steps.
    const double pas = std::max({4.0, ArrondiPair(longueur / 2), ArrondiPair(degres / 2)});
    return pas > std::numeric_limits<int16_t>::max() ? -1 : static_cast<int>(pas);
}

LigneDroite::LigneDroite(Robot& robot, const ValeursAxes& cible)
    : chemin_(Chemin(robot, cible)), nbPas_(NombrePasLigne(chemin_.Longueur(), chemin_.Degres())) {}

Repere LigneDroite::RepereAuPas(int pas) const {
    return chemin_.AuPas(static_cast<double>(pas) / nbPas_);
}

ReponseModele LigneDroite::ResoudrePas(Robot& robot, int pas, ConfigurationBras configuration,
                                       const ValeursAxes& precedent, ValeursAxes& sortie) const {
    Poser(robot, precedent);
    const Repere o = RepereAuPas(pas);
    // Kinds 2 and 4 take the whole orientation; the others read only C, so A and B are left at 0.
    const bool toutes = robot.Type == 2 || robot.Type == 4;
    const AnglesOrientation a = toutes ? AnglesDuRepere(o) : AnglesOrientation{0, 0, AngleC(o)};
    const OrientationCible orientation{a.A, a.B, a.C, false};
    // Copied because ResoudreDestination may shift the point in place for a synchronised axis.
    Vecteur p = o.Pt;
    sortie = {};
    return ResoudreDestination(robot, p, orientation, configuration, sortie);
}

RefusLigne PlanifierLigneDroite(Robot& robot, const ValeursAxes& cible, ConfigurationBras configuration,
                                std::vector<ValeursAxes>& poses) {
    const ValeursAxes depart = Valeurs(robot);
    const LigneDroite ligne(robot, cible);
    const int n = ligne.NbPas();
    poses.clear();
    RefusLigne refus{DefautLigne::Aucun, 0, n, 0, 0, ligne.Longueur()};
    // Refused before any solving, with poses left empty.
    if (n < 0) return {DefautLigne::TropDePas, 0, n, 0, 0};
    poses.reserve(static_cast<std::size_t>(n));
    for (int pas = 1; pas <= n && refus.defaut == DefautLigne::Aucun; ++pas) {
        const ValeursAxes& precedent = Pose(depart, poses, pas - 1);
        ValeursAxes v = cible;
        // The last step is not solved: cible itself is taken, and it still goes through the limit
        // and turn checks.
        if (pas < n && ligne.ResoudrePas(robot, pas, configuration, precedent, v).resolution != Resolution::Atteinte) {
            refus = {DefautLigne::PointInaccessible, pas, n, 0, 0};
        } else if (const int k = HorsLimites(robot, v); k != 0) {
            refus = {DefautLigne::HorsLimites, pas, n, k, 0};
        } else if (const int k = SuivreTours(robot, precedent, v); k != 0) {
            refus = {DefautLigne::HorsLimites, pas, n, k, 0};
        } else {
            poses.push_back(v);
        }
    }
    // Solving posed the robot at each previous step; its starting values and tool frame are
    // restored here.
    Poser(robot, depart);
    CalculRepereOutil(robot);
    // The jump scan runs only after solving, since each test needs the following step; a jump
    // among the poses solved before a refusal replaces that refusal.
    for (int pas = 1; pas <= static_cast<int>(poses.size()); ++pas) {
        if (const int k = AxeQuiSaute(robot, depart, poses, pas); k != 0) {
            refus = Saut(robot, depart, poses, pas, k);
            refus.nbPas = n;
            refus.longueur = ligne.Longueur();
            break;
        }
    }
    return refus;
}

}  // namespace tarvel
