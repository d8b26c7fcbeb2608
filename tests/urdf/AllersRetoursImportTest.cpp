// The general solver on the robots the import writes (kind 4): the round
// trips of tests/kinematics, on the two test robots of data/urdf and the arm
// with a computed axis and an oblique slide and the arm with tilted axes
// written in RobotsEssai.h.
#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "RobotsEssai.h"
#include "base/Fichiers.h"
#include "kinematics/AllersRetoursGeneraux.h"
#include "urdf/ConversionUrdf.h"
#include "urdf/LireUrdf.h"

namespace tarvel {
namespace {

struct Cas {
    const char* nom;
    std::string texte, dossier, pointe;
};

std::string Dossier(const std::string& chemin) {
    return chemin.substr(0, chemin.rfind('/'));
}

void PrintTo(const Cas& c, std::ostream* os) {
    *os << c.nom;
}

class AllersRetoursImport : public testing::TestWithParam<Cas> {};

TEST_P(AllersRetoursImport, TheSolverReachesTheToolFrameOfDrawnConfigurations) {
    const Cas& c = GetParam();
    const urdf::ModelInterfaceSharedPtr modele = LireModeleUrdf(c.texte);
    const Robot robot = ConvertirUrdf(*modele, c.dossier, {c.pointe, {}, c.nom}).robot;
    ASSERT_EQ(robot.Type, 4);
    essai::VerifierAllersRetours(robot);
}

INSTANTIATE_TEST_SUITE_P(RobotsImportes, AllersRetoursImport,
                         testing::Values(Cas{"scara", *LireFichier(essai::kScara), Dossier(essai::kScara), ""},
                                         Cas{"bras_deporte", *LireFichier(essai::kBrasDeporte),
                                             Dossier(essai::kBrasDeporte), ""},
                                         Cas{"bras_calcule", essai::kBrasCalcule, "/", "pointe"},
                                         Cas{"bras_incline", essai::kBrasIncline, "/", ""}),
                         [](const testing::TestParamInfo<Cas>& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace tarvel
