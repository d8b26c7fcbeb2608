// The chooser's preview frames the whole robot: every vertex of the robot
// at the preview pose falls inside the camera's field, and the robot is not
// lost in a corner of it.
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <numbers>

#include "CameraEssai.h"
#include "DossierTemporaire.h"
#include "IhmEnregistreur.h"
#include "session/CadragePrevisu.h"
#include "session/chooser/ChoixRobot.h"

namespace tarvel {
namespace {

constexpr double kLargeurSurHauteur = 4605.0 / 3615.0;  // the preview surface

// Where the camera puts p once the preview has scaled the robot and moved
// `centre` to the origin.
essai::Ecran Projeter(const Vue& v, const CadragePrevisu& c, const Vecteur& p) {
    return essai::ProjeterCamera(v, {p.x - c.centre.x, p.y - c.centre.y, p.z - c.centre.z}, c.zoom);
}

TEST(CadragePrevisu, EveryVertexOfEverySampleRobotIsInTheField) {
    DossierTemporaire d;
    std::filesystem::copy(TARVEL_DONNEES, d.Racine(), std::filesystem::copy_options::recursive);
    Etat etat;
    etat.DossierProgramme = d.Racine().string();
    IhmEnregistreur ihm;
    const double demiChamp = std::tan(5 * std::numbers::pi / 180);  // the projection's 10 degrees of height
    for (int ligne = 0; ligne < 4; ++ligne) {
        Robot previsu;
        ChoisirRobot(etat, etat.FichierSettings(), ligne, previsu, ihm);
        const CadragePrevisu cadrage = CadrerPrevisu(previsu, etat.vue, kLargeurSurHauteur);
        const std::vector<Vecteur> points = PointsPrevisu(previsu);
        ASSERT_GT(points.size(), 100u) << previsu.Nom;
        double haut = -1, bas = 1, gauche = 1, droite = -1;
        for (const Vecteur& p : points) {
            const essai::Ecran e = Projeter(etat.vue, cadrage, p);
            ASSERT_GT(e.profondeur, 1) << previsu.Nom;  // before the near plane
            ASSERT_LE(std::fabs(e.y), demiChamp) << previsu.Nom;
            ASSERT_LE(std::fabs(e.x), kLargeurSurHauteur * demiChamp) << previsu.Nom;
            haut = std::max(haut, e.y), bas = std::min(bas, e.y);
            droite = std::max(droite, e.x), gauche = std::min(gauche, e.x);
        }
        EXPECT_TRUE(haut - bas > demiChamp || droite - gauche > kLargeurSurHauteur * demiChamp)
            << previsu.Nom << ": the robot takes half the height or half the width at least";
    }
}

// The points are those the preview draws: the main elements only, each placed
// after the ones before it.
TEST(CadragePrevisu, PointsFollowTheDrawnChain) {
    Robot r;
    r.Elements.resize(3);
    r.Element_Principaux = 1;
    Maillage point;
    point.NbVertex = 1;
    point.Vertex = {{1, 0, 0}, {}};
    for (Element& e : r.Elements) e.maillage = Partager(point);
    r.Elt(0).Type_axe = 0;
    r.Elt(0).Origine = {0, 0, 100};
    r.Elt(1).Type_axe = 1;
    r.Elt(1).Origine = {0, 0, 50};
    r.Elt(1).vecteur = {0, 0, 1};
    r.Elt(1).Valeur = 90;
    const std::vector<Vecteur> p = PointsPrevisu(r);
    ASSERT_EQ(p.size(), 2u);  // element 2 is not a main element
    EXPECT_NEAR(p[0].x, 1, 1e-12);
    EXPECT_NEAR(p[0].z, 100, 1e-12);
    EXPECT_NEAR(p[1].x, 0, 1e-12);
    EXPECT_NEAR(p[1].y, 1, 1e-12);
    EXPECT_NEAR(p[1].z, 150, 1e-12);
}

}  // namespace
}  // namespace tarvel
