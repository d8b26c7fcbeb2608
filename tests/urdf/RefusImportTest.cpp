// What the import refuses, each with the message that names the fault.
#include <gtest/gtest.h>

#include "urdf/ConversionUrdf.h"
#include "urdf/LireUrdf.h"
#include "urdf/RefusImport.h"

namespace tarvel {
namespace {

// A link with no geometry.
std::string Lien(const std::string& nom) {
    return "<link name=\"" + nom + "\"/>";
}

// A joint of any type. plus goes inside the element and carries the origin, axis, limit or mimic a
// case needs; names are pasted in unescaped.
std::string Articulation(const std::string& nom, const std::string& type, const std::string& parent,
                         const std::string& enfant, const std::string& plus = "") {
    return "<joint name=\"" + nom + "\" type=\"" + type + "\"><parent link=\"" + parent + "\"/><child link=\"" +
           enfant + "\"/>" + plus + "</joint>";
}

// Limits from -1 to 1 rad, a range that includes zero and whole values.
const std::string kLimite = "<limit lower=\"-1\" upper=\"1\" effort=\"1\" velocity=\"1\"/>";

// A revolute joint about z with kLimite, so the only fault in a case is what plus adds.
std::string Tourne(const std::string& nom, const std::string& parent, const std::string& enfant,
                   const std::string& plus = "") {
    return Articulation(nom, "revolute", parent, enfant, "<axis xyz=\"0 0 1\"/>" + kLimite + plus);
}

// Unlike the tip tests' helper, this adds no link of its own; every link comes from corps.
std::string Robot(const std::string& corps) {
    return "<?xml version=\"1.0\"?>\n<robot name=\"r\">" + corps + "</robot>";
}

// n links l0..l(n) joined by n revolute joints j1..jn about z.
std::string Serie(int n) {
    std::string s = Lien("l0");
    for (int i = 1; i <= n; ++i) {
        const std::string lien = std::string("l").append(std::to_string(i));
        const std::string avant = std::string("l").append(std::to_string(i - 1));
        const std::string k = std::to_string(i);
        s += Lien(lien);
        s += Tourne(std::string("j").append(k), avant, lien);
    }
    return s;
}

// pointe empty means no tip is given. Each string in attendus must appear somewhere in the
// refusal's message.
struct Refus {
    const char* nom;
    std::string texte;
    std::string pointe;
    std::vector<std::string> attendus;  // pieces of the message
};

std::vector<Refus> LesRefus() {
    // A valid two-axis arm l0 → l1 → l2, so most cases add exactly one fault to it.
    const std::string deux = Serie(2);
    // limites_sans_entier runs from 0.001 to 0.01 rad, about 0.057 to 0.57 degrees, with no whole
    // degree between. In figee_au_loin, loin hangs from l0, off the chain ending at l2; its range
    // 2e4–3e4 m excludes zero, and the message shows it frozen at the lower bound, 2e4 m =
    // 20000000 mm. The overflow cases quote the values in the file's own units: -1E+308 rad,
    // 3000000 m.
    return {
        {"racine_autre", "<?xml version=\"1.0\"?><!-- a comment --><sdf><model/></sdf>", "", {"<sdf>", "pas <robot>"}},
        {"racine_xacro", "<xacro:macro name=\"m\"></xacro:macro>", "", {"xacro:macro", "développer avec xacro"}},
        {"element_xacro",
         Robot(deux + "<xacro:include filename=\"x.xacro\"/>"),
         "",
         {"xacro", "développer avec xacro"}},
        {"expression_xacro",
         Robot(Lien("a") + Lien("b") + Articulation("j", "revolute", "a", "b", "<origin xyz=\"${l} 0 0\"/>" + kLimite)),
         "",
         {"développer avec xacro"}},
        {"xml_casse", "<robot name=\"r\"><link name=\"a\"></robot>", "", {"fichier URDF illisible"}},
        {"plane",
         Robot(deux + Lien("p") + Articulation("glisse", "planar", "l2", "p", "<axis xyz=\"0 0 1\"/>")),
         "",
         {"glisse", "plane"}},
        {"flottante",
         Robot(deux + Lien("p") + Articulation("libre", "floating", "l2", "p")),
         "",
         {"libre", "flottante"}},
        {"mimique_demi",
         Robot(deux + Lien("m") + Tourne("suiveur", "l2", "m", "<mimic joint=\"j1\" multiplier=\"0.5\"/>")),
         "",
         {"suiveur", "imite j1", "+1 et -1"}},
        {"mimique_decalee",
         Robot(deux + Lien("m") +
               Tourne("suiveur", "l2", "m", "<mimic joint=\"j1\" multiplier=\"1\" offset=\"0.1\"/>")),
         "",
         {"suiveur", "décalage"}},
        {"mimique_inconnue",
         Robot(deux + Lien("m") + Tourne("suiveur", "l2", "m", "<mimic joint=\"absente\"/>")),
         "",
         {"suiveur", "absente", "n'existe pas"}},
        {"huit_axes", Robot(Serie(8)), "", {"j8", "au plus 7 axes"}},
        {"lien_atteint_deux_fois",
         Robot(deux + Lien("c") + Tourne("j3", "l2", "c") + Articulation("retour", "fixed", "l0", "c")),
         "",
         {"c", "deux fois", "boucle fermée"}},
        {"boucle_isolee",
         Robot(deux + Lien("x") + Lien("y") + Articulation("aller", "fixed", "x", "y") +
               Articulation("retour", "fixed", "y", "x")),
         "",
         {"boucle"}},
        {"plusieurs_feuilles",
         Robot(deux + Lien("capteur") + Articulation("fixe", "fixed", "l1", "capteur")),
         "",
         {"capteur", "l2", "--pointe"}},
        {"pointe_inconnue", Robot(deux), "nulle_part", {"nulle_part", "n'existe pas"}},
        {"aucun_axe",
         Robot(Lien("a") + Lien("b") + Articulation("soudure", "fixed", "a", "b")),
         "",
         {"aucune articulation mobile"}},
        {"calcule_prismatique",
         Robot(deux + Lien("m") +
               Articulation("coulisse", "prismatic", "l2", "m",
                            "<axis xyz=\"0 0 1\"/>" + kLimite + "<mimic joint=\"j1\"/>")),
         "",
         {"coulisse", "imite j1", "rotatif"}},
        {"calcule_hors_chaine",
         Robot(deux + Lien("b") + Tourne("branche", "l0", "b") + Lien("m") +
               Tourne("suiveur", "l2", "m", "<mimic joint=\"branche\"/>")),
         "m",
         {"suiveur", "imite branche", "pas un axe de la chaîne"}},
        {"limites_sans_entier",
         Robot(
             Lien("a") + Lien("b") +
             Articulation("serre", "revolute", "a", "b",
                          "<axis xyz=\"0 0 1\"/><limit lower=\"0.001\" upper=\"0.01\" effort=\"1\" velocity=\"1\"/>")),
         "",
         {"serre", "aucune valeur entière"}},
        {"maillage_absent",
         Robot("<link name=\"a\"><visual><geometry><mesh "
               "filename=\"package://ailleurs/m.stl\"/></geometry></visual></link>" +
               Lien("b") + Tourne("j", "a", "b")),
         "",
         {"lien a", "package://ailleurs/m.stl", "--paquets"}},
        // Numbers that would overflow once in degrees or millimetres, or that are not numbers.
        {"limite_hors_des_entiers",
         Robot(Lien("a") + Lien("b") +
               Articulation("poignet", "revolute", "a", "b",
                            "<axis xyz=\"0 0 1\"/><limit lower=\"-1e308\" upper=\"1\" effort=\"1\" velocity=\"1\"/>")),
         "",
         {"poignet", "-1E+308 rad", "sortent des valeurs admises"}},
        {"course_hors_des_entiers",
         Robot(Lien("a") + Lien("b") +
               Articulation("glissiere", "prismatic", "a", "b",
                            "<axis xyz=\"0 0 1\"/><limit lower=\"0\" upper=\"3e6\" effort=\"1\" velocity=\"1\"/>")),
         "",
         {"glissiere", "3000000 m", "sortent des valeurs admises"}},
        {"figee_au_loin",
         Robot(deux + Lien("b") +
               Articulation("loin", "prismatic", "l0", "b",
                            "<axis xyz=\"0 0 1\"/><limit lower=\"2e4\" upper=\"3e4\" effort=\"1\" velocity=\"1\"/>")),
         "l2",
         {"loin, hors de la chaîne, serait figée à 20000000 mm", "hors des valeurs admises (au plus 10000000 mm"}},
        {"origine_demesuree",
         Robot(deux + Lien("c") + Articulation("loin", "fixed", "l2", "c", "<origin xyz=\"1e308 0 0\"/>")),
         "c",
         {"l'articulation loin a une origine hors des valeurs admises"}},
        {"axe_nul",
         Robot(Lien("a") + Lien("b") + Articulation("vide", "continuous", "a", "b", "<axis xyz=\"0 0 0\"/>")),
         "",
         {"vide", "sans direction"}},
        {"boite_demesuree",
         Robot("<link name=\"a\"><visual><geometry><box size=\"1 1e300 1\"/></geometry></visual></link>" + Lien("b") +
               Tourne("j", "a", "b")),
         "",
         {"le lien a a des dimensions hors des valeurs admises"}},
    };
}

void PrintTo(const Refus& c, std::ostream* os) {
    *os << c.nom;
}

class RefusImportUrdf : public ::testing::TestWithParam<Refus> {};

TEST_P(RefusImportUrdf, LeMessageNommeLaFaute) {
    const Refus& r = GetParam();
    try {
        // Reading stays inside the try because some cases, such as the broken XML or the non-robot
        // root, can be refused while the model is being read.
        const urdf::ModelInterfaceSharedPtr m = LireModeleUrdf(r.texte);
        // The base folder /nulle/part makes relative and package names resolve nowhere, and no
        // packages are given, so maillage_absent is refused.
        ConvertirUrdf(*m, "/nulle/part", {r.pointe, {}, ""});
        FAIL() << "accepted";
    } catch (const RefusImport& e) {
        // Each piece is checked on its own, so a failure shows which one is missing, followed by
        // the whole message.
        for (const std::string& a : r.attendus) EXPECT_NE(std::string(e.what()).find(a), std::string::npos) << e.what();
    }
}

// Each instance is named after the case's nom.
INSTANTIATE_TEST_SUITE_P(Cas, RefusImportUrdf, ::testing::ValuesIn(LesRefus()),
                         [](const auto& info) { return std::string(info.param.nom); });

}  // namespace

}  // namespace tarvel
