/*
 * Tests reading text STL files into a Maillage with LireSTL, and single lines with LireVecteurSTL.
 * An IhmEnregistreur stands in for the interface and records log lines, lights and message boxes.
 * Each case reads a fixture, or a file written into a DossierTemporaire, then checks three things:
 * the returned solid name, the normals and vertices without the trailing zero slot, and what was
 * recorded. Calls passing 0 as third argument record no log lines, as the read-twice test expects;
 * calls passing -1 log the loading and the facet count.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "DossierTemporaire.h"
#include "IhmEnregistreur.h"
#include "mesh/LireSTL.h"
#include "mesh/LireSTLTexte.h"
#include "robot/LireMaillage.h"
#include "robot/Robot.h"

namespace tarvel {
namespace {

// TARVEL_FIXTURES must expand to something that builds a std::string, such as a string literal
// naming the fixtures root.
std::string Fixture(const std::string& nom) {
    return std::string(TARVEL_FIXTURES) + "/mesh/" + nom;
}

// Each array holds one slot more than its count, the last one zero.
void VerifierEmplacementLibre(const Maillage& m) {
    // ASSERT returns from this helper on failure, so back() is never reached when the sizes don't
    // match.
    ASSERT_EQ(m.Vertex.size(), static_cast<std::size_t>(m.NbVertex) + 1);
    ASSERT_EQ(m.Normales.size(), static_cast<std::size_t>(m.NbFacettes) + 1);
    EXPECT_EQ(m.Vertex.back(), Vecteur{});
    EXPECT_EQ(m.Normales.back(), Vecteur{});
}

// Also checks that every recorded line carries no light, naming the offending text on failure.
std::vector<std::string> Textes(const IhmEnregistreur& ihm) {
    std::vector<std::string> t;
    for (const auto& l : ihm.lignes) {
        EXPECT_EQ(l.voyant, SansVoyant) << l.texte;
        t.push_back(l.texte);
    }
    return t;
}

TEST(LireSTL, FixtureFiles) {
    struct Cas {
        const char* fichier;
        const char* nom;
        std::vector<Vecteur> normales;
        std::vector<Vecteur> vertex;
    };
    // Expected result of the three fixtures that differ only in how the solid's name or its end is
    // written.
    const std::vector<Vecteur> triangle = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // Each case gives the expected solid name and then every normal and vertex in file order. The
    // uppercase-keyword file yields no facets and an empty name.
    const Cas cas[] = {
        {"endsolid-sans-nom.stl", "", {{0, 0, 1}}, triangle},
        {"nom-apres-tabulation.stl", "bras gauche", {{0, 0, 1}}, triangle},
        {"solid-seul.stl", "", {{0, 0, 1}}, triangle},
        {"mots-cles-majuscules.stl", "", {}, {}},
        {"normale-sans-vertex.stl",
         "n",
         {{1, 0, 0}, {0, 1, 0}},
         {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}}},
        {"ligne-vertex-vide.stl", "v", {{0, 0, -1}}, {{0, 0, -1}, {1, 2, 3}, {1, 2, 3}}},
        {"blancs-tabulations-exposants.stl", "e", {{0.0015, 0, -20}}, {{1.5, -2, 300}, {150, 4, -0.5}, {1, 2, 34}}},
        {"deux-nombres.stl", "d", {{0, 0, 0}}, {{1, 0, 0}, {0, 0, 0}, {7, 8, 9}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fichier);
        IhmEnregistreur ihm;
        Maillage m;
        EXPECT_EQ(LireSTL(Fixture(c.fichier), m, -1, ihm), c.nom);
        VerifierEmplacementLibre(m);
        // Drops the zero slot already checked by VerifierEmplacementLibre.
        EXPECT_EQ(std::vector<Vecteur>(m.Normales.begin(), m.Normales.end() - 1), c.normales);
        EXPECT_EQ(std::vector<Vecteur>(m.Vertex.begin(), m.Vertex.end() - 1), c.vertex);
        // Only the file name is logged, not the full path. The facet count equals the number of
        // normals, for example "Maillage de 2 Facettes" for normale-sans-vertex.stl.
        EXPECT_EQ(Textes(ihm),
                  (std::vector<std::string>{std::string("CHARGEMENT DE ") + c.fichier,
                                            "Maillage de " + std::to_string(c.normales.size()) + " Facettes"}));
        EXPECT_TRUE(ihm.messages.empty());
    }
}

// The second case keeps a normal whose facet's vertices were never reached, so normals may
// outnumber vertex triples. No facet-count line is logged after the error box.
TEST(LireSTL, FileCutInsideAFacetShowsTheBoxAndKeepsWhatWasRead) {
    struct Cas {
        const char* fichier;
        std::vector<Vecteur> normales;
        std::vector<Vecteur> vertex;
    };
    const Cas cas[] = {
        {"coupe-dans-facette.stl", {{0, 0, 1}}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 0}}},
        {"coupe-apres-normale.stl", {{0, 0, 1}, {1, 0, 0}}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fichier);
        IhmEnregistreur ihm;
        Maillage m;
        EXPECT_EQ(LireSTL(Fixture(c.fichier), m, -1, ihm), "coupe");
        VerifierEmplacementLibre(m);
        EXPECT_EQ(std::vector<Vecteur>(m.Normales.begin(), m.Normales.end() - 1), c.normales);
        EXPECT_EQ(std::vector<Vecteur>(m.Vertex.begin(), m.Vertex.end() - 1), c.vertex);
        ASSERT_EQ(ihm.messages.size(), 1u);
        EXPECT_EQ(ihm.messages[0].titre, "Error #62");
        EXPECT_EQ(ihm.messages[0].texte, "Lecture après la fin du fichier");
        EXPECT_EQ(Textes(ihm), (std::vector<std::string>{std::string("CHARGEMENT DE ") + c.fichier}));
    }
}

TEST(LireSTL, MissingFileLeavesTheMeshAlone) {
    IhmEnregistreur ihm;
    Maillage m;
    // Fills m with one triangle, so the failed read below has something to leave untouched.
    LireSTL(Fixture("solid-seul.stl"), m, 0, ihm);
    Maillage avant = m;
    std::string chemin = Fixture("absent.stl");
    EXPECT_EQ(LireSTL(chemin, m, -1, ihm), "");
    EXPECT_EQ(Textes(ihm),
              (std::vector<std::string>{"CHARGEMENT DE absent.stl", "ATTENTION FICHIER STL INEXISTANT !!!", chemin}));
    EXPECT_EQ(m.Vertex, avant.Vertex);
    EXPECT_EQ(m.NbVertex, 3);
    EXPECT_TRUE(ihm.messages.empty());
}

// LireSTL appends: the second copy starts at index une.NbVertex, overwriting the old zero slot,
// and a new zero slot follows. LireMaillage instead replaces the element's mesh, and
// EffacerMaillage leaves only the zero slots.
TEST(LireSTL, ReadingTwiceAppendsAndClearingEmpties) {
    IhmEnregistreur ihm;
    Maillage m;
    LireSTL(Fixture("normale-sans-vertex.stl"), m, 0, ihm);
    const Maillage une = m;
    LireSTL(Fixture("normale-sans-vertex.stl"), m, 0, ihm);
    EXPECT_TRUE(ihm.lignes.empty());
    VerifierEmplacementLibre(m);
    EXPECT_EQ(m.NbFacettes, 2 * une.NbFacettes);
    EXPECT_EQ(m.NbVertex, 2 * une.NbVertex);
    EXPECT_EQ(m.Vertex[static_cast<std::size_t>(une.NbVertex)], une.Vertex[0]);
    EXPECT_EQ(m.Normales[static_cast<std::size_t>(une.NbFacettes)], une.Normales[0]);

    // An element's mesh is read afresh each time, then cleared.
    Element element;
    LireMaillage(element, Fixture("normale-sans-vertex.stl"), 0, ihm);
    LireMaillage(element, Fixture("normale-sans-vertex.stl"), 0, ihm);
    EXPECT_EQ(element.maillage->Vertex, une.Vertex);
    EXPECT_EQ(element.maillage->NbFacettes, une.NbFacettes);
    EffacerMaillage(element);
    EXPECT_EQ(element.maillage->NbFacettes, 0);
    EXPECT_EQ(element.maillage->NbVertex, 0);
    EXPECT_EQ(element.maillage->Vertex, std::vector<Vecteur>{Vecteur{}});
    EXPECT_EQ(element.maillage->Normales, std::vector<Vecteur>{Vecteur{}});
}

TEST(LireSTL, EveryLineEndGivesTheSameMesh) {
    const std::string lignes[] = {"solid fins",   "facet normal 0 0 1", "outer loop",
                                  "vertex 1 2 3", "vertex 4 5 6",       "vertex 7 8 9",
                                  "endloop",      "endfacet",           "endsolid fins"};
    DossierTemporaire dossier;
    // Unix, Windows and bare carriage-return endings must all give the same single facet.
    for (const char* fin : {"\n", "\r\n", "\r"}) {
        std::string texte;
        for (const auto& l : lignes) texte += l + fin;
        IhmEnregistreur ihm;
        Maillage m;
        EXPECT_EQ(LireSTL(dossier.Ecrire("fins.stl", texte), m, 0, ihm), "fins");
        EXPECT_EQ(m.NbFacettes, 1);
        EXPECT_EQ(std::vector<Vecteur>(m.Vertex.begin(), m.Vertex.end() - 1),
                  (std::vector<Vecteur>{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}));
        EXPECT_TRUE(ihm.messages.empty());
    }
}

// Lines of 10 MB (a name, blanks inside a vertex line, a stray line) are read
// whole, like any other line.
TEST(LireSTL, TenMegabyteLines) {
    // 10 << 20 is 10,485,760 characters. The whole run comes back as the solid's name.
    const std::string dix(10 << 20, 'n');
    const std::string texte = "solid " + dix + "\nfacet normal 0 0 1\nouter loop\nvertex" + std::string(10 << 20, ' ') +
                              "1 2 3\nvertex 4 5 6\nvertex 7 8 9\nendloop\n" + std::string(10 << 20, 'x') +
                              "\nendfacet\nendsolid " + dix + "\n";
    DossierTemporaire dossier;
    IhmEnregistreur ihm;
    Maillage m;
    EXPECT_EQ(LireSTL(dossier.Ecrire("long.stl", texte), m, 0, ihm), dix);
    EXPECT_EQ(std::vector<Vecteur>(m.Vertex.begin(), m.Vertex.end() - 1),
              (std::vector<Vecteur>{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}));
    EXPECT_TRUE(ihm.messages.empty());
}

// LireVecteurSTL returns whether a keyword was found. When it returns false, v keeps its value.
TEST(LireVecteurSTL, Lines) {
    struct Cas {
        const char* ligne;
        bool lu;
        Vecteur attendu;
    };
    // A non-zero start distinguishes a vector left alone from one that was read. For example,
    // "facet normal" with no numbers is found and gives 0 0 0.
    const Vecteur avant{7, 7, 7};
    // The expected values pin the parser's handling of blanks, exponent letters (D included) and
    // extra numbers, for example "1 2 3 4" giving z = 34. Keywords are case-sensitive.
    const Cas cas[] = {
        {"vertex 1 2 3", true, {1, 2, 3}},
        {"  facet normal -1 0.5 2", true, {-1, 0.5, 2}},
        {"vertex\t1.5  \t-2\t 3e2", true, {1.5, -2, 300}},
        {"vertex 1 2", true, {1, 0, 0}},
        {"vertex 1 2 ", true, {1, 2, 0}},
        {"vertex 1 2 3 4", true, {1, 2, 34}},
        {"vertex 1.5e-003 2E+01 1D1", true, {0.0015, 20, 10}},
        {"facet normal", true, {0, 0, 0}},
        {"outer loop", false, avant},
        {"", false, avant},
        {"VERTEX 1 2 3", false, avant},
        // "normal" then "vertex": the second reading starts from what the first left.
        {"normal 1 2 3 vertex 4 5 6", true, {4, 5, 6}},
        {"vertex 4 5 6 normal 1 2 3", true, {0, 0, 0}},
    };
    for (const Cas& c : cas) {
        Vecteur v = avant;
        EXPECT_EQ(LireVecteurSTL(c.ligne, v), c.lu) << '"' << c.ligne << '"';
        EXPECT_EQ(v, c.attendu) << '"' << c.ligne << '"';
    }
}

}  // namespace
}  // namespace tarvel
