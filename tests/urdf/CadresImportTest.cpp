// The converted robot moves as the URDF says: at random joint values, every
// link's frame computed from urdfdom's model lands on the element that
// carries it, the tip on the tool frame, the mesh vertices where the URDF
// puts them.
#include <gtest/gtest.h>
#include <numbers>
#include <random>
#include <sstream>

#include "CinematiqueUrdf.h"
#include "RobotsEssai.h"
#include "base/Fichiers.h"
#include "kinematics/Chaine.h"
#include "kinematics/PlacementsMonde.h"
#include "mesh/LireSTL.h"
#include "urdf/ConversionUrdf.h"
#include "urdf/LireUrdf.h"
#include "urdf/MaillageUrdf.h"

namespace tarvel {
namespace {

using essai::CadresLiens;
using essai::Transfo;

constexpr double kToleranceMm = 1e-9;
constexpr double kToleranceAxes = 1e-12;

struct Cas {
    const char* nom;
    std::string texte;    // the URDF
    std::string dossier;  // where its meshes are
    std::string pointe;
    int nbAxes, dernier, pince;
    // The joints off the chain frozen away from zero, at their values.
    std::map<std::string, double> figees = {};
};

std::string Fichier(const std::string& chemin) {
    return *LireFichier(chemin);
}

std::string Dossier(const std::string& chemin) {
    return chemin.substr(0, chemin.rfind('/'));
}

std::vector<Cas> LesCas() {
    return {{"scara", Fichier(essai::kScara), Dossier(essai::kScara), "", 4, 5, 0},
            {"bras_deporte", Fichier(essai::kBrasDeporte), Dossier(essai::kBrasDeporte), "", 6, 9, 1},
            {"bras_calcule", essai::kBrasCalcule, "/", "pointe", 4, 9, 1},
            {"bras_incline", essai::kBrasIncline, "/", "", 6, 7, 0, {}},
            {"portique", essai::kPortique, "/", "outil1", 4, 5, 0, {{"z2", -1.005}, {"a2", 0.5235987755982988}}}};
}

// The joint whose child link an element carries as its own.
urdf::JointConstSharedPtr ArticulationDe(const urdf::ModelInterface& m, const Element& e) {
    return m.getLink(e.Nom)->parent_joint;
}

bool Rotatif(const urdf::Joint& j) {
    return j.type != urdf::Joint::PRISMATIC;
}

double Hasard(std::mt19937& g, const urdf::Joint& j) {
    if (j.type == urdf::Joint::CONTINUOUS) return std::uniform_real_distribution<double>(-4, 4)(g);
    return std::uniform_real_distribution<double>(j.limits->lower, j.limits->upper)(g);
}

// The element's value for a joint value in radians or metres.
double ValeurElement(const urdf::Joint& j, double q) {
    return Rotatif(j) ? q * 180 / std::numbers::pi : q * 1000;
}

Vecteur Mm(const std::array<double, 3>& p) {
    return {p[0] * 1000, p[1] * 1000, p[2] * 1000};
}

void ProcheVecteur(const Vecteur& a, const Vecteur& b, double tolerance, const std::string& quoi) {
    EXPECT_NEAR(a.x, b.x, tolerance) << quoi;
    EXPECT_NEAR(a.y, b.y, tolerance) << quoi;
    EXPECT_NEAR(a.z, b.z, tolerance) << quoi;
}

Vecteur Colonne(const Transfo& t, int c) {
    return {t.r[0][c], t.r[1][c], t.r[2][c]};
}

// Random joint values for the elements' joints; the rest stay as frozen.
struct Configuration {
    std::map<std::string, double> q;
    std::vector<double> valeurs;
};

Configuration Tirer(std::mt19937& g, const urdf::ModelInterface& m, const Robot& r,
                    const std::map<std::string, double>& figees) {
    Configuration c;
    c.q = figees;
    c.valeurs.assign(r.Elements.size(), 0);
    for (int i = 1; i <= r.DernierElement(); ++i) {
        const Element& e = r.Elt(i);
        const bool machoire = r.Pince && (i == 7 || i == 8);
        if (!(i <= r.NB_axe || machoire) || e.Type_axe == AxeCalcule) continue;
        urdf::JointConstSharedPtr j = ArticulationDe(m, e);
        if (i == 8) continue;  // the second jaw takes the first one's value
        const double q = Hasard(g, *j);
        c.q[j->name] = q;
        c.valeurs[static_cast<std::size_t>(i)] = ValeurElement(*j, q);
        if (machoire) c.valeurs[8] = c.valeurs[7];
    }
    return c;
}

// The link's frame at q, from the element that carries it: the element's
// placement, then the link's fixed offset at the zero pose.
Transfo DepuisElement(const Repere& element, const Repere& elementZero, const Transfo& lienZero) {
    Transfo t;
    const Vecteur decalage = DifferenceVecteurs(Mm(lienZero.t), elementZero.Pt);
    const Vecteur p = Point(element, decalage);
    t.t = {p.x, p.y, p.z};
    for (int c = 0; c < 3; ++c) {
        const Vecteur v = Direction(element, Colonne(lienZero, c));
        t.r[0][c] = v.x, t.r[1][c] = v.y, t.r[2][c] = v.z;
    }
    return t;
}

void PrintTo(const Cas& c, std::ostream* os) {
    *os << c.nom;
}

// An axis tilted from x, y and z keeps its unit direction at the zero pose:
// the base's axis mounted at 30 degrees about x.
TEST(CadresImportIncline, UnAxeInclineGardeSaDirection) {
    const urdf::ModelInterfaceSharedPtr m = LireModeleUrdf(essai::kBrasIncline);
    const Robot robot = ConvertirUrdf(*m, "/", {}).robot;
    EXPECT_EQ(robot.Type, 4);
    ProcheVecteur(robot.Elt(1).vecteur, {0, -0.5, std::sqrt(3.0) / 2}, 1e-15, "axe 1");
    EXPECT_EQ(robot.Elt(1).Type_axe, AxeRotatif);
}

class CadresImport : public ::testing::TestWithParam<Cas> {};

TEST_P(CadresImport, ChaqueLienEtLaPointeSuiventLeModeleUrdf) {
    const Cas& cas = GetParam();
    const urdf::ModelInterfaceSharedPtr m = LireModeleUrdf(cas.texte);
    const RobotImporte importe = ConvertirUrdf(*m, cas.dossier, {cas.pointe, {}, ""});
    const Robot& robot = importe.robot;
    ASSERT_EQ(robot.NB_axe, cas.nbAxes);
    ASSERT_EQ(robot.DernierElement(), cas.dernier);
    ASSERT_EQ(robot.Pince, cas.pince);
    ASSERT_EQ(robot.Element_Principaux, cas.dernier);
    ASSERT_EQ(importe.elementDuLien.size(), m->links_.size());

    PlacementsRobot zero;
    PlacerElements(robot, std::vector<double>(robot.Elements.size(), 0), zero);
    // At the zero pose every element's frame is a pure translation.
    for (int i = 0; i <= robot.DernierElement(); ++i) {
        const Repere& z = zero.maillage[static_cast<std::size_t>(i)];
        ASSERT_TRUE(zero.dessine[static_cast<std::size_t>(i)]) << "element " << i;
        ProcheVecteur(z.Vx, {1, 0, 0}, kToleranceAxes, "Vx of element " + std::to_string(i));
        ProcheVecteur(z.Vy, {0, 1, 0}, kToleranceAxes, "Vy of element " + std::to_string(i));
    }
    const auto cadresZero = CadresLiens(*m, cas.figees);
    const std::string pointe = cas.pointe.empty() ? "outil" : cas.pointe;

    std::mt19937 g(20261214);
    PlacementsRobot p;
    for (int essai = 0; essai < 1000; ++essai) {
        const Configuration c = Tirer(g, *m, robot, cas.figees);
        const auto cadres = CadresLiens(*m, c.q);
        PlacerElements(robot, c.valeurs, p);
        for (const auto& [lien, e] : importe.elementDuLien) {
            const auto k = static_cast<std::size_t>(e);
            const Transfo attendu = cadres.at(lien);
            const Transfo obtenu = DepuisElement(p.maillage[k], zero.maillage[k], cadresZero.at(lien));
            ProcheVecteur({obtenu.t[0], obtenu.t[1], obtenu.t[2]}, Mm(attendu.t), kToleranceMm, lien);
            for (int col = 0; col < 3; ++col) {
                ProcheVecteur(Colonne(obtenu, col), Colonne(attendu, col), kToleranceAxes, lien);
            }
            if (HasFailure()) return;
        }
        Robot r = robot;
        for (std::size_t i = 0; i < r.Elements.size(); ++i) r.Elements[i].Valeur = c.valeurs[i];
        const RepereOutil outil = CalculRepereOutil(r);
        const Transfo bout = cadres.at(pointe), boutZero = cadresZero.at(pointe);
        ProcheVecteur(outil.Pt, Mm(bout.t), kToleranceMm, "tool point");
        // The tool frame is the tip's frame less its fixed turn at the zero pose.
        for (int col = 0; col < 3; ++col) {
            const Vecteur attendu = {bout.r[0][0] * boutZero.r[col][0] + bout.r[0][1] * boutZero.r[col][1] +
                                         bout.r[0][2] * boutZero.r[col][2],
                                     bout.r[1][0] * boutZero.r[col][0] + bout.r[1][1] * boutZero.r[col][1] +
                                         bout.r[1][2] * boutZero.r[col][2],
                                     bout.r[2][0] * boutZero.r[col][0] + bout.r[2][1] * boutZero.r[col][1] +
                                         bout.r[2][2] * boutZero.r[col][2]};
            const Vecteur obtenu = col == 0 ? outil.Vx : col == 1 ? outil.Vy : outil.Vz;
            ProcheVecteur(obtenu, attendu, kToleranceAxes, "tool axis " + std::to_string(col));
        }
        if (HasFailure()) return;
    }
}

// Four vertices of an STL file through our reader, or the first four "v"
// lines of an OBJ file, read here: the import reads OBJ through Assimp.
std::vector<Vecteur> QuelquesSommets(const std::string& chemin) {
    std::vector<Vecteur> s;
    const std::string extension = chemin.substr(chemin.rfind('.') + 1);
    if (extension == "stl") {
        Maillage lu;
        std::string nom;
        SourceFichier source(chemin);
        AnalyserSTL(source, lu, nom);
        for (int k = 0; k < 4; ++k) s.push_back(lu.Vertex[static_cast<std::size_t>(k * (lu.NbVertex / 4))]);
    } else if (extension == "obj") {
        std::istringstream lignes(Fichier(chemin));
        std::string ligne;
        while (s.size() < 4 && std::getline(lignes, ligne)) {
            std::istringstream mots(ligne);
            std::string mot;
            Vecteur v;
            if (mots >> mot && mot == "v" && mots >> v.x >> v.y >> v.z) s.push_back(v);
        }
    }
    return s;
}

// A few vertices of each link's first visual, in the link's frame (mm).
std::vector<Vecteur> SommetsVisuels(const urdf::Link& l, const std::string& dossier) {
    if (l.visual_array.empty() || !l.visual_array[0]->geometry) return {};
    const urdf::Geometry& g = *l.visual_array[0]->geometry;
    Triangles t;
    if (g.type == urdf::Geometry::BOX) {
        const urdf::Vector3& d = static_cast<const urdf::Box&>(g).dim;
        for (int i = 0; i < 8; ++i) {
            t.push_back({(i & 1 ? 500 : -500) * d.x, (i & 2 ? 500 : -500) * d.y, (i & 4 ? 500 : -500) * d.z});
        }
    } else if (g.type == urdf::Geometry::MESH) {
        const auto& mesh = static_cast<const urdf::Mesh&>(g);
        const std::string chemin = ResoudreMaillage(mesh.filename, dossier, {});
        for (const Vecteur& v : QuelquesSommets(chemin)) {
            t.push_back({v.x * mesh.scale.x * 1000, v.y * mesh.scale.y * 1000, v.z * mesh.scale.z * 1000});
        }
    }
    const Transfo origine = essai::DePose(l.visual_array[0]->origin);
    std::vector<Vecteur> s;
    for (const Vecteur& v : t) s.push_back(Mm(origine.Appliquer({v.x / 1000, v.y / 1000, v.z / 1000})));
    return s;
}

TEST_P(CadresImport, LesSommetsDesMaillagesTombentOuLeUrdfLesMet) {
    const Cas& cas = GetParam();
    const urdf::ModelInterfaceSharedPtr m = LireModeleUrdf(cas.texte);
    const RobotImporte importe = ConvertirUrdf(*m, cas.dossier, {cas.pointe, {}, ""});
    std::mt19937 g(7);
    const Configuration c = Tirer(g, *m, importe.robot, cas.figees);
    const auto cadres = CadresLiens(*m, c.q);
    PlacementsRobot p;
    PlacerElements(importe.robot, c.valeurs, p);
    int verifies = 0;
    for (const auto& [lien, e] : importe.elementDuLien) {
        const Maillage& maillage = *importe.robot.Elt(e).maillage;
        const Repere& place = p.maillage[static_cast<std::size_t>(e)];
        for (const Vecteur& s : SommetsVisuels(*m->getLink(lien), cas.dossier)) {
            const Vecteur attendu = Mm(cadres.at(lien).Appliquer({s.x / 1000, s.y / 1000, s.z / 1000}));
            double meilleur = 1e300;
            for (int32_t k = 0; k < maillage.NbVertex; ++k) {
                const Vecteur v = Point(place, maillage.Vertex[static_cast<std::size_t>(k)]);
                meilleur = std::min(meilleur, Norme(DifferenceVecteurs(v, attendu)));
            }
            // Assimp hands vertices over in single precision.
            EXPECT_LT(meilleur, 1e-4) << lien;
            ++verifies;
        }
    }
    EXPECT_GE(verifies, 8) << "the robot should have box or STL visuals to check";
}

INSTANTIATE_TEST_SUITE_P(Robots, CadresImport, ::testing::ValuesIn(LesCas()),
                         [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace tarvel
