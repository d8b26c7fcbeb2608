#include "urdf/VueImport.h"

#include <algorithm>
#include <cmath>

#include "kinematics/PlacementsMonde.h"
#include "urdf/ConversionUrdf.h"

namespace tarvel {

namespace {

struct Boite3 {
    Vecteur bas{1e300, 1e300, 1e300}, haut{-1e300, -1e300, -1e300};
    double portee = 0;  // the farthest point from the base's vertical axis

    void Ajouter(const Vecteur& p) {
        bas = {std::min(bas.x, p.x), std::min(bas.y, p.y), std::min(bas.z, p.z)};
        haut = {std::max(haut.x, p.x), std::max(haut.y, p.y), std::max(haut.z, p.z)};
        portee = std::max(portee, std::hypot(p.x, p.y));
    }
};

Boite3 Encombrement(const Robot& robot) {
    PlacementsRobot p;
    PlacerElements(robot, ValeursBase(robot), p);
    Boite3 b;
    b.Ajouter({0, 0, 0});
    for (int i = 0; i <= robot.DernierElement(); ++i) {
        const Maillage& m = *robot.Elt(i).maillage;
        if (!p.dessine[static_cast<std::size_t>(i)]) continue;
        for (int32_t k = 0; k < m.NbVertex; ++k) {
            b.Ajouter(Point(p.maillage[static_cast<std::size_t>(i)], m.Vertex[static_cast<std::size_t>(k)]));
        }
    }
    return b;
}

// Three significant digits, as the sample robots keep them.
float TroisChiffres(double v) {
    const double puissance = std::pow(10, std::floor(std::log10(v)) - 2);
    return static_cast<float>(std::round(v / puissance) * puissance);
}

}  // namespace

void ChoisirVue(RobotImporte& importe) {
    const Boite3 b = Encombrement(importe.robot);
    // The camera, 20 units away with a 10 degree field, sees about 3.5 units
    // of height. The larger of the robot's height and the span it sweeps
    // about its base, scaled to 3.6 units, fits once turned and tilted as
    // the sample robots' views are.
    const double taille = std::max({b.haut.z - b.bas.z, 2 * b.portee, 1.0});
    Vue& v = importe.vue;
    v.xm = 20;
    v.ym = 0;
    v.zm = 30;
    v.Zoom = TroisChiffres(3.6 / taille);
    v.PosX = static_cast<float>(std::round(-(b.haut.z + b.bas.z) / 2));
    v.PosY = 0;
    // The grid reaches a little past the robot, in tens of steps.
    Grille& g = importe.grille;
    g.PasGrille = b.portee > 600 ? 20 : 10;
    // A robot that reaches farther than the grid can count gets the largest grid.
    const double cases = 10 * std::ceil(1.2 * std::max(b.portee, 100.0) / (10.0 * g.PasGrille));
    g.GrilleX = static_cast<int16_t>(std::min(cases, 32760.0));
    g.GrilleY = g.GrilleX;
    importe.robot.Position_Piece = {std::round(0.6 * std::max(b.portee, 100.0)), 0, 50};
}

}  // namespace tarvel
