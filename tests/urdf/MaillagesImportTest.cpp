// Where the import finds a link's mesh and how it reads it: package:// names
// through the URDF's folders and --paquets, by the folders' names or by the
// packages' package.xml, STL through our reader, OBJ and COLLADA through
// Assimp in the units the file declares.
#include <filesystem>
#include <gtest/gtest.h>

#include "DossierTemporaire.h"
#include "RobotsEssai.h"
#include "urdf/ConversionUrdf.h"
#include "urdf/RefusImport.h"

namespace tarvel {
namespace {

namespace fs = std::filesystem;

// A base link holding the mesh, one joint after it.
std::string RobotAvecMaillage(const std::string& fichier, const std::string& echelle = "1 1 1") {
    // Builds a two-link robot: the base link socle carries the mesh, and one continuous joint
    // about z leads to b. The file name and scale go into the attributes as they are, so they must
    // hold no double quote. The tests read the mesh back from element 0.
    return "<robot name=\"m\"><link name=\"socle\"><visual><geometry><mesh filename=\"" + fichier + "\" scale=\"" +
           echelle +
           "\"/></geometry></visual></link><link name=\"b\"/><joint name=\"j\" type=\"continuous\"><parent "
           "link=\"socle\"/><child link=\"b\"/><axis xyz=\"0 0 1\"/></joint></robot>";
}

// One triangle in COLLADA whose unit element says a unit is 0.001 m. The positions 10, 20, 30 are
// read as 0.01, 0.02, 0.03 m, the same triangle the STL and OBJ cases give in metres. Z_UP is the
// URDF's own up axis, so no axes are swapped.
const char* const kDae = R"(<?xml version="1.0" encoding="utf-8"?>
<COLLADA xmlns="http://www.collada.org/2005/11/COLLADASchema" version="1.4.1">
  <asset><unit name="millimeter" meter="0.001"/><up_axis>Z_UP</up_axis></asset>
  <library_geometries><geometry id="g" name="g"><mesh>
    <source id="g-pos"><float_array id="g-pos-a" count="9">10 0 0 0 20 0 0 0 30</float_array>
      <technique_common><accessor source="#g-pos-a" count="3" stride="3">
        <param name="X" type="float"/><param name="Y" type="float"/><param name="Z" type="float"/>
      </accessor></technique_common></source>
    <vertices id="g-v"><input semantic="POSITION" source="#g-pos"/></vertices>
    <triangles count="1"><input semantic="VERTEX" source="#g-v" offset="0"/><p>0 1 2</p></triangles>
  </mesh></geometry></library_geometries>
  <library_visual_scenes><visual_scene id="s"><node id="n"><instance_geometry url="#g"/></node></visual_scene>
  </library_visual_scenes>
  <scene><instance_visual_scene url="#s"/></scene>
</COLLADA>
)";

// One case of the format test. nom names the case, fichier is the mesh file written under meshes/,
// contenu is its text, and echelle is the URDF scale attribute applied to it.
struct Format {
    const char* nom;
    std::string fichier, contenu, echelle;
};

// Holds no state; each test gets its Format from GetParam.
class FormatsMaillage : public ::testing::TestWithParam<Format> {};

// Every format gives the triangle (10, 0, 0), (0, 20, 0), (0, 0, 30) mm.
TEST_P(FormatsMaillage, LeTriangleArriveEnMillimetres) {
    const Format& f = GetParam();
    DossierTemporaire d;
    // The mesh goes into meshes/ while the URDF sits at the folder's root and names it by the
    // relative path meshes/…, so the name is found from the URDF's own folder with no --paquets
    // given.
    fs::create_directory(d.Chemin("meshes"));
    d.Ecrire("meshes/" + f.fichier, f.contenu);
    const std::string urdf = d.Ecrire("r.urdf", RobotAvecMaillage("meshes/" + f.fichier, f.echelle));
    // Empty options: no tip and no packages. Dereferencing maillage means the base link must come
    // out with a mesh.
    const Maillage m = *ConvertirFichierUrdf(urdf, {}).robot.Elt(0).maillage;
    // The single facet in every format; more would mean the reader split or repeated it.
    ASSERT_EQ(m.NbFacettes, 1);
    // Expected values in millimetres. The plain STL's 0.01 m at scale 1 gives 10 mm. The scaled
    // STL's 10 at scale 0.001 gives 0.01 m, so also 10 mm.
    const Vecteur attendus[3] = {{10, 0, 0}, {0, 20, 0}, {0, 0, 30}};
    // The 1e-4 mm tolerance absorbs float rounding in the unit conversions; streaming k tells
    // which vertex failed.
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(m.Vertex[static_cast<std::size_t>(k)].x, attendus[k].x, 1e-4) << k;
        EXPECT_NEAR(m.Vertex[static_cast<std::size_t>(k)].y, attendus[k].y, 1e-4) << k;
        EXPECT_NEAR(m.Vertex[static_cast<std::size_t>(k)].z, attendus[k].z, 1e-4) << k;
    }
}

// Lets gtest print a Format in failure messages by its name rather than as raw bytes.
void PrintTo(const Format& f, std::ostream* os) {
    *os << f.nom;
}

// The last argument names each instance after nom. gtest accepts only letters, digits and
// underscores in these names, and they must be unique, hence the underscores.
INSTANTIATE_TEST_SUITE_P(
    Formats, FormatsMaillage,
    ::testing::Values(
        Format{"stl_texte", "t.stl",
               "solid t\nfacet normal 0 0 1\nouter loop\nvertex 0.01 0 0\nvertex 0 0.02 0\nvertex 0 0 0.03\nendloop\n"
               "endfacet\nendsolid t\n",
               "1 1 1"},
        Format{"stl_texte_a_l_echelle", "t.stl",
               "solid t\nfacet normal 0 0 1\nouter loop\nvertex 10 0 0\nvertex 0 20 0\nvertex 0 0 30\nendloop\n"
               "endfacet\nendsolid t\n",
               "0.001 0.001 0.001"},
        Format{"obj", "t.obj", "v 0.01 0 0\nv 0 0.02 0\nv 0 0 0.03\nf 1 2 3\n", "1 1 1"},
        // Millimetres declared by <unit>; the up axis leaves the coordinates alone.
        Format{"collada", "t.dae", kDae, "1 1 1"}),
    [](const auto& info) { return std::string(info.param.nom); });

// A closed tetrahedron whose facets face out, in metres.
const char* const kTetraedre =
    "solid t\n"
    "facet normal 0 0 0\nouter loop\nvertex 0 0 0\nvertex 0 0.1 0\nvertex 0.1 0 0\nendloop\nendfacet\n"
    "facet normal 0 0 0\nouter loop\nvertex 0 0 0\nvertex 0.1 0 0\nvertex 0 0 0.1\nendloop\nendfacet\n"
    "facet normal 0 0 0\nouter loop\nvertex 0 0 0\nvertex 0 0 0.1\nvertex 0 0.1 0\nendloop\nendfacet\n"
    "facet normal 0 0 0\nouter loop\nvertex 0.1 0 0\nvertex 0 0.1 0\nvertex 0 0 0.1\nendloop\nendfacet\n"
    "endsolid t\n";

// A negative scale mirrors the part: its facets still face out, their
// vertices turning about the centre as seen from outside, their normals away
// from it, whatever the number of negative factors.
TEST(EchelleMaillage, UnePieceEnMiroirGardeSesFacettesTourneesVersLExterieur) {
    // One mesh file is written once; the URDF beside it is rewritten for each scale and names it
    // by the relative name t.stl.
    DossierTemporaire d;
    d.Ecrire("t.stl", kTetraedre);
    // Multiplying coordinates by these factors reverses the vertex order's winding when the count
    // of negative factors is odd (-1 1 1, 1 -2 1, 1 1 -1, -1 -1 -1) and keeps it when even (-1 -1
    // 1). Both kinds are checked, and -2 also checks a factor other than ±1.
    for (const char* echelle : {"1 1 1", "-1 1 1", "1 -2 1", "1 1 -1", "-1 -1 1", "-1 -1 -1"}) {
        SCOPED_TRACE(echelle);
        const std::string urdf = d.Ecrire("r.urdf", RobotAvecMaillage("t.stl", echelle));
        const Maillage m = *ConvertirFichierUrdf(urdf, {}).robot.Elt(0).maillage;
        ASSERT_EQ(m.NbFacettes, 4);
        // centre is the mean of the 12 stored vertices. Each corner of a tetrahedron lies on three
        // facets, so every corner counts three times and the mean is still the centroid: (25, 25,
        // 25) mm at scale 1.
        Vecteur centre;
        for (int i = 0; i < 12; ++i) centre = AjouterMultiple(centre, m.Vertex[static_cast<std::size_t>(i)], 1.0 / 12);
        for (std::size_t f = 0; f < 4; ++f) {
            // Vertices are stored three per facet, in order: facet f uses 3f, 3f+1 and 3f+2.
            const Vecteur &a = m.Vertex[3 * f], &b = m.Vertex[3 * f + 1], &c = m.Vertex[3 * f + 2];
            const Vecteur u = DifferenceVecteurs(b, a), v = DifferenceVecteurs(c, a);
            // n is the cross product u × v. Take facet 0 at scale 1: a=(0,0,0), b=(0,100,0),
            // c=(100,0,0) mm gives n=(0,0,-10000). From the centre to a is (-25,-25,-25), so the
            // dot product is 250000 > 0: counter-clockwise as seen from outside.
            const Vecteur n = {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
            const Vecteur dehors = DifferenceVecteurs(a, centre);
            EXPECT_GT(ProduitScalaire(n, dehors), 0) << "facette " << f;
            // The STL gives every normal as 0 0 0, so a positive product here shows normals
            // produced by the import and matching the mirrored facets.
            EXPECT_GT(ProduitScalaire(m.Normales[f], dehors), 0) << "normale " << f;
        }
    }
}

// bras_deporte names its meshes package://bras_deporte/...: found from a
// copy of the robot's folder elsewhere only through --paquets, given as the
// folder holding the package or as the package folder itself.
TEST(PaquetsMaillage, LesNomsPackageSontCherchesDansLesPaquetsDonnes) {
    DossierTemporaire d;
    // kBrasDeporte is …/bras_deporte/urdf/bras_deporte.urdf; going up two parents reaches the
    // package folder bras_deporte, which is copied whole.
    const fs::path source = fs::path(essai::kBrasDeporte).parent_path().parent_path();
    fs::create_directories(d.Chemin("paquets"));
    fs::copy(source, d.Chemin("paquets/bras_deporte"), fs::copy_options::recursive);
    fs::create_directories(d.Chemin("ailleurs"));
    fs::copy_file(essai::kBrasDeporte, d.Chemin("ailleurs/robot.urdf"));
    const std::string urdf = d.Chemin("ailleurs/robot.urdf");
    try {
        ConvertirFichierUrdf(urdf, {});
        FAIL() << "found without --paquets";
    } catch (const RefusImport& e) {
        EXPECT_NE(std::string(e.what()).find("package://bras_deporte/meshes/socle.stl"), std::string::npos) << e.what();
    }
    for (const std::string& paquets : {d.Chemin("paquets"), d.Chemin("paquets/bras_deporte")}) {
        // The middle field of the options is the package folder list. vide is never created, so a
        // missing folder earlier in the list must not stop the search. Both the parent folder and
        // the package folder itself are tried.
        const RobotImporte r = ConvertirFichierUrdf(urdf, {"", {d.Chemin("vide"), paquets}, ""});
        EXPECT_GT(r.robot.Elt(0).maillage->NbFacettes, 1) << paquets;
    }
    // In place, the URDF's own folder lies inside the package.
    EXPECT_GT(ConvertirFichierUrdf(d.Chemin("paquets/bras_deporte/urdf/bras_deporte.urdf"), {})
                  .robot.Elt(0)
                  .maillage->NbFacettes,
              1);
}

// The same triangle as the stl_texte case: 10, 20, 30 mm once imported.
const char* const kTriangle =
    "solid t\nfacet normal 0 0 1\nouter loop\nvertex 0.01 0 0\nvertex 0 0.02 0\nvertex 0 0 0.03\nendloop\n"
    "endfacet\nendsolid t\n";

// A minimal package.xml. In the Rangement cases the name written inside it, not the folder's name,
// is what has to match mon_robot.
std::string PaquetXml(const std::string& nom) {
    return "<?xml version=\"1.0\"?>\n<package format=\"3\">\n  <name>" + nom +
           "</name>\n  <version>0.1.0</version>\n</package>\n";
}

// A tree of folders where package://mon_robot/meshes/piece.stl is looked for.
struct Rangement {
    // Files and links are relative to the temporary folder; the test makes each path absolute with
    // Chemin.
    const char* nom;
    std::vector<std::pair<std::string, std::string>> fichiers;  // path, text
    std::vector<std::pair<std::string, std::string>> liens;     // symbolic link, the folder it leads to
    std::string urdf;
    // Relative folders passed as --paquets, possibly none.
    std::vector<std::string> paquets;  // --paquets
    // Whether the mesh must be found (conversion succeeds) or refused.
    bool trouve;
};

// First case: package.xml lies three levels below espace in a folder named description, so the
// package is reached only by searching below the given folder and reading its name. Second: the
// name inside a comment (autre) is ignored and the blanks around mon_robot are dropped. Third: two
// folders declare mon_robot, one without the mesh; the one holding piece.stl must win.
std::vector<Rangement> LesRangements() {
    // Further cases. Links from p/ws back to p and from p/ws/src back to p/ws form cycles the
    // search must get out of. A link may lead to a package outside p. With no --paquets, a
    // package.xml in an ancestor of the URDF's folder is enough. A folder whose package.xml names
    // another package, and whose own name is not mon_robot either, is not found.
    return {
        {"paquet_profond_sous_un_autre_nom",
         {{"espace/src/depot-main/description/package.xml", PaquetXml("mon_robot")},
          {"espace/src/depot-main/description/meshes/piece.stl", kTriangle}},
         {},
         "ailleurs/r.urdf",
         {"vide", "espace"},
         true},
        {"nom_entre_blancs_apres_un_commentaire",
         {{"p/x/package.xml", "<!-- <name>autre</name> -->\n<package><name>\n  mon_robot\n</name></package>"},
          {"p/x/meshes/piece.stl", kTriangle}},
         {},
         "ailleurs/r.urdf",
         {"p"},
         true},
        {"homonyme_sans_le_fichier",
         {{"p/a/vieux/package.xml", PaquetXml("mon_robot")},
          {"p/b/neuf/package.xml", PaquetXml("mon_robot")},
          {"p/b/neuf/meshes/piece.stl", kTriangle}},
         {},
         "ailleurs/r.urdf",
         {"p"},
         true},
        {"boucle_de_liens",
         {{"p/ws/src/x/package.xml", PaquetXml("mon_robot")}, {"p/ws/src/x/meshes/piece.stl", kTriangle}},
         {{"p/ws/boucle", "p"}, {"p/ws/src/retour", "p/ws"}},
         "ailleurs/r.urdf",
         {"p"},
         true},
        {"lien_vers_un_depot_ailleurs",
         {{"hors/depot/package.xml", PaquetXml("mon_robot")}, {"hors/depot/meshes/piece.stl", kTriangle}},
         {{"p/lien", "hors/depot"}},
         "ailleurs/r.urdf",
         {"p"},
         true},
        {"urdf_dans_son_paquet",
         {{"depot-main/package.xml", PaquetXml("mon_robot")}, {"depot-main/meshes/piece.stl", kTriangle}},
         {},
         "depot-main/urdf/r.urdf",
         {},
         true},
        {"paquet_d_un_autre_nom",
         {{"p/mon/package.xml", PaquetXml("autre")}, {"p/mon/meshes/piece.stl", kTriangle}},
         {},
         "ailleurs/r.urdf",
         {"p"},
         false},
    };
}

// Prints the case by its name in gtest messages.
void PrintTo(const Rangement& r, std::ostream* os) {
    *os << r.nom;
}

class RangementPaquets : public ::testing::TestWithParam<Rangement> {};

TEST_P(RangementPaquets, LePaquetEstLeDossierQueSonPackageXmlNomme) {
    const Rangement& r = GetParam();
    DossierTemporaire d;
    // Creates the parent folders first, since the cases nest files several folders deep.
    auto ecrire = [&d](const std::string& chemin, const std::string& texte) {
        fs::create_directories(fs::path(d.Chemin(chemin)).parent_path());
        return d.Ecrire(chemin, texte);
    };
    for (const auto& [chemin, texte] : r.fichiers) ecrire(chemin, texte);
    // Links are made after the files. Each link's own parent folder is created, and its target is
    // given as an absolute path under the temporary folder.
    for (const auto& [lien, cible] : r.liens) {
        fs::create_directories(fs::path(d.Chemin(lien)).parent_path());
        fs::create_directory_symlink(d.Chemin(cible), d.Chemin(lien));
    }
    const std::string urdf = ecrire(r.urdf, RobotAvecMaillage("package://mon_robot/meshes/piece.stl"));
    std::vector<std::string> paquets;
    for (const std::string& p : r.paquets) paquets.push_back(d.Chemin(p));
    try {
        const RobotImporte importe = ConvertirFichierUrdf(urdf, {"", paquets, ""});
        EXPECT_TRUE(r.trouve) << "found";
        EXPECT_EQ(importe.robot.Elt(0).maillage->NbFacettes, 1);
    } catch (const RefusImport& e) {
        EXPECT_FALSE(r.trouve) << e.what();
        EXPECT_NE(std::string(e.what()).find("package://mon_robot/meshes/piece.stl"), std::string::npos) << e.what();
    }
}

// Each instance is named after the case's nom.
INSTANTIATE_TEST_SUITE_P(Rangements, RangementPaquets, ::testing::ValuesIn(LesRangements()),
                         [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace tarvel
