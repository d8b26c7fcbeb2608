// The view written for an imported robot shows the whole robot: every vertex
// at the base pose falls inside the camera's field, and the robot is not lost
// in a corner of it.
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

#include "CameraEssai.h"
#include "RobotsEssai.h"
#include "base/Fichiers.h"
#include "kinematics/PlacementsMonde.h"
#include "urdf/ConversionUrdf.h"
#include "urdf/LireUrdf.h"

namespace tarvel {
namespace {

struct Robot3 {
    const char* nom;
    std::string texte, dossier, pointe;
};

// Where the standard camera puts p: the view's shifts as the scene applies
// them, then its turns and scale.
std::pair<double, double> Ecran(const Vue& v, const Vecteur& p) {
    const essai::Ecran e = essai::ProjeterCamera(v, {p.x + v.PosY, p.y + v.PosY, p.z + v.PosX}, v.Zoom);
    return {e.x, e.y};
}

void PrintTo(const Robot3& r, std::ostream* os) {
    *os << r.nom;
}

class VueImport : public ::testing::TestWithParam<Robot3> {};

TEST_P(VueImport, ToutLeRobotEstDansLeChampDeLaCamera) {
    const Robot3& r = GetParam();
    const RobotImporte importe = ConvertirUrdf(*LireModeleUrdf(r.texte), r.dossier, {r.pointe, {}, ""});
    PlacementsRobot p;
    PlacerElements(importe.robot, ValeursBase(importe.robot), p);
    const double demiChamp = std::tan(5 * std::numbers::pi / 180);  // the projection's 10 degrees of height
    double haut = -1, bas = 1;
    for (int i = 0; i <= importe.robot.DernierElement(); ++i) {
        const Maillage& m = *importe.robot.Elt(i).maillage;
        for (int32_t k = 0; k < m.NbVertex; ++k) {
            const auto [x, y] = Ecran(
                importe.vue, Point(p.maillage[static_cast<std::size_t>(i)], m.Vertex[static_cast<std::size_t>(k)]));
            // The view is wider than it is high: the height is what limits.
            ASSERT_LE(std::fabs(y), demiChamp) << "element " << i;
            ASSERT_LE(std::fabs(x), 1.3 * demiChamp) << "element " << i;
            haut = std::max(haut, y);
            bas = std::min(bas, y);
        }
    }
    EXPECT_GT(haut - bas, 0.4 * demiChamp) << "the robot takes a fifth of the height at least";
}

INSTANTIATE_TEST_SUITE_P(Robots, VueImport,
                         ::testing::Values(Robot3{"scara", *LireFichier(essai::kScara),
                                                  std::string(TARVEL_DONNEES) + "/urdf/scara", ""},
                                           Robot3{"bras_deporte", *LireFichier(essai::kBrasDeporte),
                                                  std::string(TARVEL_DONNEES) + "/urdf/bras_deporte/urdf", ""},
                                           Robot3{"bras_calcule", essai::kBrasCalcule, "/", "pointe"}),
                         [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace tarvel
