// The tip guessed when no --pointe is given: frames fixed beside the arm and
// branches that only imitate other joints are no candidates, a frame fixed on
// a moving link still is.
#include <algorithm>
#include <gtest/gtest.h>

#include "RobotsEssai.h"
#include "urdf/ChaineUrdf.h"
#include "urdf/ConversionUrdf.h"
#include "urdf/LireUrdf.h"

namespace tarvel {
namespace {

std::string Lien(const std::string& nom) {
    return "<link name=\"" + nom + "\"/>";
}

std::string Joint(const std::string& nom, const std::string& type, const std::string& parent, const std::string& enfant,
                  const std::string& plus = "") {
    const std::string limite =
        type == "fixed" ? "" : "<axis xyz=\"0 0 1\"/><limit lower=\"-1\" upper=\"1\" effort=\"1\" velocity=\"1\"/>";
    return Lien(enfant) + "<joint name=\"" + nom + "\" type=\"" + type + "\"><parent link=\"" + parent +
           "\"/><child link=\"" + enfant + "\"/>" + limite + plus + "</joint>";
}

std::string Imite(const std::string& maitre) {
    return "<mimic joint=\"" + maitre + "\" multiplier=\"-1\"/>";
}

std::string Robot(const std::string& corps) {
    return "<?xml version=\"1.0\"?>\n<robot name=\"r\">" + Lien("l0") + corps + "</robot>";
}

// l0 -j1-> l1 -j2-> l2, about z.
const std::string kDeuxAxes = Joint("j1", "revolute", "l0", "l1") + Joint("j2", "revolute", "l1", "l2");

struct Cas {
    const char* nom;
    std::string texte;
    std::vector<std::string> pointes;  // sorted
};

std::vector<Cas> LesCas() {
    return {
        {"industriel", essai::kBrasIndustriel, {"tool0"}},
        {"repere_fixe_sur_la_racine", Robot(kDeuxAxes + Joint("f", "fixed", "l0", "base")), {"l2"}},
        {"repere_fixe_derriere_un_autre",
         Robot(kDeuxAxes + Joint("f", "fixed", "l0", "a") + Joint("g", "fixed", "a", "b")),
         {"l2"}},
        {"camera_sur_un_lien_mobile", Robot(kDeuxAxes + Joint("f", "fixed", "l1", "camera")), {"camera", "l2"}},
        {"branche_qui_imite_sur_la_racine",
         Robot(kDeuxAxes + Joint("m", "revolute", "l0", "levier", Imite("j2"))),
         {"l2"}},
        {"branche_qui_imite_puis_se_fixe",
         Robot(kDeuxAxes + Joint("m", "revolute", "l0", "verin", Imite("j2")) +
               Joint("t", "prismatic", "verin", "tige", Imite("j2")) + Joint("f", "fixed", "tige", "oeil")),
         {"l2"}},
        {"axe_propre_apres_une_imitation",
         Robot(kDeuxAxes + Joint("m", "revolute", "l0", "levier", Imite("j1")) +
               Joint("k", "revolute", "levier", "bout")),
         {"bout", "l2"}},
        {"machoires_et_repere_sur_la_racine",
         Robot(Joint("j1", "revolute", "l0", "main") + Joint("d1", "prismatic", "main", "doigt1") +
               Joint("d2", "prismatic", "main", "doigt2", Imite("d1")) + Joint("f", "fixed", "l0", "base")),
         {"main"}},
        // Nothing else left: offered, for the chain to be refused for what it lacks.
        {"rien_que_des_articulations_fixes", Robot(Joint("f", "fixed", "l0", "a")), {"a"}},
    };
}

void PrintTo(const Cas& c, std::ostream* os) {
    *os << c.nom;
}

class PointeDevinee : public ::testing::TestWithParam<Cas> {};

TEST_P(PointeDevinee, SeulesLesFeuillesOuMeneUnAxePropreSontProposees) {
    const urdf::ModelInterfaceSharedPtr m = LireModeleUrdf(GetParam().texte);
    std::vector<std::string> pointes = PointesPossibles(*m);
    std::sort(pointes.begin(), pointes.end());
    EXPECT_EQ(pointes, GetParam().pointes);
}

INSTANTIATE_TEST_SUITE_P(Cas, PointeDevinee, ::testing::ValuesIn(LesCas()),
                         [](const auto& info) { return std::string(info.param.nom); });

// Imported without --pointe: the six axes up to tool0, the frame "base" and
// the cylinder with the elements they hang from, the tool at tool0.
TEST(PointeDevinee, LeBrasIndustrielSImporteSansPointe) {
    const urdf::ModelInterfaceSharedPtr m = LireModeleUrdf(essai::kBrasIndustriel);
    const RobotImporte r = ConvertirUrdf(*m, "/", {});
    EXPECT_EQ(r.robot.NB_axe, 6);
    EXPECT_EQ(r.robot.Pince, 0);
    EXPECT_EQ(r.elementDuLien.at("tool0"), r.robot.DernierElement());
    EXPECT_EQ(r.elementDuLien.at("base"), 0);
    EXPECT_EQ(r.elementDuLien.at("tige"), 1);
}

}  // namespace
}  // namespace tarvel
