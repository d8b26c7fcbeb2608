// What the import makes of a joint's limits and of a joint it leaves out: the
// limits in the robot file's whole degrees and millimetres as the URDF means
// them, and a joint off the chain frozen at zero or at its nearest limit.
#include <algorithm>
#include <gtest/gtest.h>

#include "RobotsEssai.h"
#include "base/Conventions.h"
#include "urdf/ConversionUrdf.h"
#include "urdf/LireUrdf.h"

namespace tarvel {
namespace {

// l0 -j-> l1, the joint along z; `branche` hangs more joints on l0.
std::string UneArticulation(const std::string& type, const std::string& limite, const std::string& branche = "") {
    return "<robot name=\"r\"><link name=\"l0\"/><link name=\"l1\"/><joint name=\"j\" type=\"" + type +
           "\"><parent link=\"l0\"/><child link=\"l1\"/><axis xyz=\"0 0 1\"/>" + limite + "</joint>" + branche +
           "</robot>";
}

std::string Limite(double bas, double haut) {
    return "<limit lower=\"" + TexteNombreExact(bas) + "\" upper=\"" + TexteNombreExact(haut) +
           "\" effort=\"1\" velocity=\"1\"/>";
}

struct CasLimites {
    const char* nom;
    const char* type;
    double bas, haut;  // radians or metres
    int32_t mini, maxi;
};

class LimitesImport : public ::testing::TestWithParam<CasLimites> {};

TEST_P(LimitesImport, LesLimitesSontCellesQueLeFichierVeutDire) {
    const CasLimites& c = GetParam();
    const urdf::ModelInterfaceSharedPtr m = LireModeleUrdf(UneArticulation(c.type, Limite(c.bas, c.haut)));
    const Robot r = ConvertirUrdf(*m, "/", {}).robot;
    const Element& e = r.Elt(1);
    EXPECT_EQ(e.Mini_axe, c.mini);
    EXPECT_EQ(e.Maxi_axe, c.maxi);
}

void PrintTo(const CasLimites& c, std::ostream* os) {
    *os << c.nom;
}

INSTANTIATE_TEST_SUITE_P(Cas, LimitesImport,
                         ::testing::Values(
                             // 169.985 degrees: 170 written with four decimals of radians.
                             CasLimites{"cent_soixante_dix_en_radians", "revolute", -2.9668, 2.9668, -170, 170},
                             CasLimites{"a_quatre_centiemes_de_degre", "revolute", -2.9664, 2.9664, -170, 170},
                             CasLimites{"a_six_centiemes_de_degre", "revolute", -2.966, 2.966, -169, 169},
                             CasLimites{"un_peu_au_dela", "revolute", -2.9672, 2.9672, -170, 170},
                             CasLimites{"degres_exacts", "revolute", -1.5707963267948966, 3.141592653589793, -90, 180},
                             CasLimites{"loin_d_un_entier", "revolute", -0.3, 1.2, -17, 68},
                             CasLimites{"course_a_un_centieme_de_mm", "prismatic", -0.49999, 0.30004, -500, 300},
                             CasLimites{"course_loin_d_un_entier", "prismatic", -0.4999, 0.12345, -499, 123}),
                         [](const auto& info) { return std::string(info.param.nom); });

struct CasFigee {
    const char* nom;
    std::string branche;  // joint "b" on l0, off the chain
    std::string note;
};

std::string Branche(const std::string& type, const std::string& limite) {
    return "<link name=\"bout\"/><joint name=\"b\" type=\"" + type +
           "\"><parent link=\"l0\"/><child link=\"bout\"/><axis xyz=\"0 1 0\"/>" + limite + "</joint>";
}

class ArticulationFigee : public ::testing::TestWithParam<CasFigee> {};

TEST_P(ArticulationFigee, LaNoteDitOuElleEstFigee) {
    const CasFigee& c = GetParam();
    const urdf::ModelInterfaceSharedPtr m = LireModeleUrdf(UneArticulation("revolute", Limite(-1, 1), c.branche));
    const RobotImporte r = ConvertirUrdf(*m, "/", {"l1", {}, ""});
    const std::string attendue = "articulation b hors de la chaîne : figée à " + c.note + " dans l'élément 0 (l0)";
    EXPECT_NE(std::find(r.notes.begin(), r.notes.end(), attendue), r.notes.end()) << ::testing::PrintToString(r.notes);
}

void PrintTo(const CasFigee& c, std::ostream* os) {
    *os << c.nom;
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ArticulationFigee,
    ::testing::Values(CasFigee{"zero_dans_les_limites", Branche("revolute", Limite(-1, 1)), "zéro"},
                      CasFigee{"zero_en_limite", Branche("prismatic", Limite(0, 0.2)), "zéro"},
                      CasFigee{"continue", Branche("continuous", ""), "zéro"},
                      CasFigee{"course_sous_zero", Branche("prismatic", Limite(-4.915, -1.005)), "-1005 mm"},
                      CasFigee{"angle_au_dessus_de_zero", Branche("revolute", Limite(0.5235987755982988, 1)),
                               "30 degrés"}),
    [](const auto& info) { return std::string(info.param.nom); });

// The gantry's second column at its limit nearest zero, its wrist at its
// lower limit, and the finger that imitates the wrist with -1 at the
// opposite; where their links then stand is held against the URDF's own
// model in CadresImport.
TEST(ArticulationFigee, UneArticulationQuiEnImiteUneFigeeLaSuit) {
    const urdf::ModelInterfaceSharedPtr m = LireModeleUrdf(essai::kPortique);
    const RobotImporte r = ConvertirUrdf(*m, "/", {"outil1", {}, ""});
    for (const std::string note :
         {"articulation z2 hors de la chaîne : figée à -1005 mm dans l'élément 2 (traverse)",
          "articulation a2 hors de la chaîne : figée à 30 degrés dans l'élément 2 (traverse)",
          "articulation d2 hors de la chaîne : figée à -30 degrés dans l'élément 2 (traverse)"}) {
        EXPECT_NE(std::find(r.notes.begin(), r.notes.end(), note), r.notes.end()) << note;
    }
}

}  // namespace
}  // namespace tarvel
