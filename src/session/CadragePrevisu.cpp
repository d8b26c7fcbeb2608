#include "session/CadragePrevisu.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "kinematics/PlacementDessin.h"

namespace tarvel {

namespace {

constexpr double kDistanceCamera = 20;
constexpr double kDemiChampDegres = 5;
constexpr double kPlanProche = 1;
constexpr double kRemplissage = 0.9;  // of the field, so that the robot never touches its edge

// The turn by `degres` of the coordinates (a, b) about the axis they are normal to.
void Tourner(double& a, double& b, double degres) {
    const CosSin t = CosSinDegres(degres);
    const double a2 = t.cos * a - t.sin * b;
    b = t.sin * a + t.cos * b;
    a = a2;
}

// The inverse of TournerVue.
Vecteur DetournerVue(const Vue& vue, Vecteur q) {
    Tourner(q.z, q.x, -vue.xm);
    Tourner(q.y, q.z, -vue.ym);
    Tourner(q.x, q.y, -vue.zm);
    return q;
}

// The largest scale s with s |e| <= t (D - s x) for an offset e across the
// line of sight and x along it towards the camera, and in front of the near plane.
double EchelleMax(double e, double x, double t) {
    double s = std::numeric_limits<double>::infinity();
    if (const double d = std::fabs(e) + t * x; d > 0) s = t * kDistanceCamera / d;
    if (x > 0) s = std::min(s, (kDistanceCamera - kPlanProche) / x);
    return s;
}

}  // namespace

std::vector<Vecteur> PointsPrevisu(const Robot& robot) {
    std::vector<Vecteur> points;
    Repere courant = RepereIdentite;
    for (int i = 0; i <= robot.Element_Principaux && i <= robot.DernierElement(); ++i) {
        const Element& e = robot.Elt(i);
        if (e.maillage->NbVertex <= 0) continue;
        const PlacementDessin p = PlacerElementDessin(e);
        const Repere pendant = Composer(courant, p.pendant);
        for (int32_t k = 0; k < e.maillage->NbVertex; ++k) {
            points.push_back(Point(pendant, e.maillage->Vertex[static_cast<std::size_t>(k)]));
        }
        courant = Composer(courant, p.apres);
    }
    return points;
}

Vecteur TournerVue(const Vue& vue, const Vecteur& p) {
    Vecteur q = p;
    Tourner(q.x, q.y, vue.zm);
    Tourner(q.y, q.z, vue.ym);
    Tourner(q.z, q.x, vue.xm);
    return q;
}

CadragePrevisu CadrerPrevisu(const Robot& robot, const Vue& vue, double largeurSurHauteur) {
    std::vector<Vecteur> tournes = PointsPrevisu(robot);
    if (tournes.empty()) return {vue.Zoom, {}};
    Vecteur mini{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
                 std::numeric_limits<double>::infinity()};
    Vecteur maxi{-mini.x, -mini.y, -mini.z};
    for (Vecteur& p : tournes) {
        p = TournerVue(vue, p);
        mini = {std::min(mini.x, p.x), std::min(mini.y, p.y), std::min(mini.z, p.z)};
        maxi = {std::max(maxi.x, p.x), std::max(maxi.y, p.y), std::max(maxi.z, p.z)};
    }
    const Vecteur milieu{(mini.x + maxi.x) / 2, (mini.y + maxi.y) / 2, (mini.z + maxi.z) / 2};
    const double t = std::tan(kDemiChampDegres * std::numbers::pi / 180);
    double zoom = std::numeric_limits<double>::infinity();
    for (const Vecteur& p : tournes) {
        const double x = p.x - milieu.x;
        zoom = std::min({zoom, EchelleMax(p.z - milieu.z, x, t), EchelleMax(p.y - milieu.y, x, largeurSurHauteur * t)});
    }
    // A robot reduced to one point: any scale frames it.
    if (!std::isfinite(zoom)) zoom = vue.Zoom;
    return {kRemplissage * zoom, DetournerVue(vue, milieu)};
}

}  // namespace tarvel
