// The cell file: its refusals, each naming the file, the section and the
// key; its write and read back; where each object's vertices stand.
#include <gtest/gtest.h>

#include "DossierTemporaire.h"
#include "FormesEssai.h"
#include "IhmEnregistreur.h"
#include "cell/FichierCellule.h"
#include "kinematics/Orientation.h"

namespace tarvel {
namespace {

// One facet with corners on the object's own axes, as ASCII STL.
const char* const kTriangle =
    "solid t\nfacet normal 0 0 1\nouter loop\nvertex 1 0 0\nvertex 0 1 0\nvertex 0 0 1\n"
    "endloop\nendfacet\nendsolid t\n";

// Fixture: each test gets its own temporary folder already holding t.stl, the one-facet triangle.
// A cell written beside it can therefore name Fichier=t.stl.
class FichierCelluleTest : public ::testing::Test {
protected:
    FichierCelluleTest() { dossier.Ecrire("t.stl", kTriangle); }
    // Writes the text as c.cel in the fixture's folder. The returned path is what LireCellule
    // receives, and every expected error message begins with it.
    std::string Cellule(const std::string& texte) const { return dossier.Ecrire("c.cel", texte); }
    DossierTemporaire dossier;
};

// One refused cell file: its full text and the message expected after the file's path.
struct CasRefus {
    const char* texte;
    const char* raison;  // after "<file> : "
};

// Each parameter runs on a fresh fixture, so every case has its own folder and its own t.stl.
class RefusCelluleTest : public FichierCelluleTest, public ::testing::WithParamInterface<CasRefus> {};

TEST_P(RefusCelluleTest, RefusedWithFileSectionAndKey) {
    const std::string fichier = Cellule(GetParam().texte);
    const LectureCellule l = LireCellule(fichier);
    EXPECT_FALSE(l.cellule);
    // The whole message is compared, not a part of it. The reason must therefore name the section,
    // then the key, then why.
    EXPECT_EQ(l.erreur, fichier + " : " + GetParam().raison);
}

// A valid one-object cell ending inside [Object1]. As a macro it joins adjacent literals, so OBJ
// "X=1,5\n" adds one bad key to that section.
#define OBJ "[Cellule]\nNB_objet=1\n[Objet1]\nNom=Table\nFichier=t.stl\n"

// 9999999999 overflows a 32-bit count and is refused. 2147483647 fits, so the count passes and the
// first missing section, [Objet2], is named. A count of 1 with [Objet2] present is also refused. A
// decimal comma, a unit suffix and an infinite 1e999 are refused. Tolerance must be strictly
// positive.
INSTANTIATE_TEST_SUITE_P(
    Cas, RefusCelluleTest,
    ::testing::Values(
        CasRefus{"[Robot]\nNom=x\n", "[Cellule] NB_objet : clé absente"},
        CasRefus{"[Cellule]\nNB_objet=deux\n", "[Cellule] NB_objet : Type incompatible : \"deux\" n'est pas un nombre"},
        CasRefus{"[Cellule]\nNB_objet=-1\n", "[Cellule] NB_objet : -1 n'est pas un nombre d'objets"},
        CasRefus{"[Cellule]\nNB_objet=9999999999\n", "[Cellule] NB_objet : Dépassement de capacité : 9999999999"},
        CasRefus{"[Cellule]\nNB_objet=1\n[Objet1]\nFichier=t.stl\n[Objet2]\nFichier=t.stl\n",
                 "[Cellule] NB_objet : vaut 1, mais [Objet2] existe aussi"},
        CasRefus{"[Cellule]\nNB_objet=2\n[Objet1]\nFichier=t.stl\n", "[Objet2] Fichier : clé absente"},
        CasRefus{"[Cellule]\nNB_objet=2147483647\n[Objet1]\nFichier=t.stl\n", "[Objet2] Fichier : clé absente"},
        CasRefus{OBJ "X=1,5\n", "[Objet1] X : Type incompatible : \"1,5\" n'est pas un nombre"},
        CasRefus{OBJ "Y=12mm\n", "[Objet1] Y : Type incompatible : \"12mm\" n'est pas un nombre"},
        CasRefus{OBJ "Z=1e999\n", "[Objet1] Z : \"1e999\" n'est pas un nombre fini"},
        CasRefus{OBJ "A=.\n", "[Objet1] A : Type incompatible : \".\" n'est pas un nombre"},
        CasRefus{OBJ "B=9 0\n", "[Objet1] B : Type incompatible : \"9 0\" n'est pas un nombre"},
        CasRefus{OBJ "C=--90\n", "[Objet1] C : Type incompatible : \"--90\" n'est pas un nombre"},
        CasRefus{OBJ "Couleur=-3\n", "[Objet1] Couleur : valeur négative -3"},
        CasRefus{OBJ "Couleur=rouge\n", "[Objet1] Couleur : Type incompatible : \"rouge\" n'est pas un nombre"},
        CasRefus{OBJ "Unite=cm\n", "[Objet1] Unite : \"cm\" n'est ni mm ni m"},
        CasRefus{OBJ "Support=2\n", "[Objet1] Support : 2 n'est ni 0 ni 1"},
        CasRefus{OBJ "Support=oui\n", "[Objet1] Support : Type incompatible : \"oui\" n'est pas un nombre"},
        CasRefus{OBJ "Tolerance=0\n", "[Objet1] Tolerance : 0 n'est pas positive"},
        CasRefus{OBJ "Tolerance=-0.1\n", "[Objet1] Tolerance : -0.1 n'est pas positive"}));

// A mesh refused names the object's section and its Fichier key, then the
// loader's reason with the file's path.
TEST_F(FichierCelluleTest, MeshRefusalNamesSectionKeyAndMesh) {
    // vide.stl parses but holds no facet. t.txt is never written, yet its expected reason is the
    // unknown format, not a missing file.
    dossier.Ecrire("vide.stl", "solid v\nendsolid v\n");
    const struct {
        const char* fichier;
        std::string raison;
    } cas[] = {
        {"absent.stl", dossier.Chemin("absent.stl") + " : fichier introuvable"},
        {"vide.stl", dossier.Chemin("vide.stl") + " : aucune facette"},
        {"t.txt", dossier.Chemin("t.txt") + " : format inconnu"},
    };
    // The bad mesh sits in Objet2, behind a valid Objet1, so the error must name the second
    // section.
    for (const auto& c : cas) {
        const std::string fichier =
            Cellule(std::string("[Cellule]\nNB_objet=2\n[Objet1]\nFichier=t.stl\n[Objet2]\nFichier=") + c.fichier);
        const LectureCellule l = LireCellule(fichier);
        EXPECT_FALSE(l.cellule);
        const std::string debut = fichier + " : [Objet2] Fichier : " + c.raison;
        // Only the prefix is compared, so the loader may add text after its reason.
        EXPECT_EQ(l.erreur.substr(0, debut.size()), debut) << l.erreur;
    }
}

// With no cell file at all, the message names only the path, with no section or key.
TEST_F(FichierCelluleTest, MissingFileRefused) {
    const LectureCellule l = LireCellule(dossier.Chemin("absente.cel"));
    EXPECT_FALSE(l.cellule);
    EXPECT_EQ(l.erreur, dossier.Chemin("absente.cel") + " : fichier introuvable ou illisible");
}

// The window keeps its previous cell: a refusal returns nothing and says why
// in red; an accepted cell logs each object's facet count.
TEST_F(FichierCelluleTest, AcceptedCellLogsFacetsRefusedCellLogsRed) {
    // IhmEnregistreur keeps each logged line with its text and its indicator light, so the test
    // can read both back.
    IhmEnregistreur ihm;
    // A refusal returns nothing and logs one red line: "Cellule refusée : " followed by the same
    // message LireCellule gives.
    EXPECT_FALSE(LireCelluleAcceptee(Cellule(OBJ "X=a\n"), ihm));
    ASSERT_EQ(ihm.lignes.size(), 1u);
    EXPECT_EQ(ihm.lignes[0].texte, "Cellule refusée : " + dossier.Chemin("c.cel") + " : [Objet1] X : Type "
                                   "incompatible : \"a\" n'est pas un nombre");
    EXPECT_EQ(ihm.lignes[0].voyant, VoyantRouge);
    ihm.lignes.clear();
    // An unknown key and a ';' comment line do not refuse the cell. The single object logs its
    // name and facet count, here 1 for the one triangle.
    const auto c = LireCelluleAcceptee(Cellule(OBJ "Unknown=1\n;comment\n"), ihm);
    ASSERT_TRUE(c);
    ASSERT_EQ(ihm.lignes.size(), 1u);
    EXPECT_EQ(ihm.lignes[0].texte, "Objet Table : 1 facettes");
    EXPECT_EQ(ihm.lignes[0].voyant, SansVoyant);
}

// Absent keys read their defaults; keys match without regard to case; the
// count may be 0.
TEST_F(FichierCelluleTest, DefaultsAndEmptyCell) {
    // A count of 0 with no object sections gives an empty list, not a refusal.
    const LectureCellule vide = LireCellule(Cellule("[Cellule]\nNB_objet=0\n"));
    ASSERT_TRUE(vide.cellule) << vide.erreur;
    EXPECT_TRUE(vide.cellule->objets.empty());

    // The section and keys are in other cases, the value " 1 " carries spaces, and "M" is upper
    // case. All are accepted.
    const LectureCellule l = LireCellule(Cellule("[cellule]\nnb_objet= 1 \n[OBJET1]\nfichier=t.stl\nunite=M\n"));
    ASSERT_TRUE(l.cellule) << l.erreur;
    const ObjetCellule& o = l.cellule->objets.at(0);
    // With no Nom key, the name falls back to the section's name.
    EXPECT_EQ(o.Nom, "Objet1");
    EXPECT_EQ((std::array{o.X, o.Y, o.Z, o.A, o.B, o.C}), (std::array<double, 6>{}));
    EXPECT_EQ(o.Couleur, 0);
    EXPECT_TRUE(o.Metres);
    EXPECT_FALSE(o.Support);
    EXPECT_EQ(o.Tolerance, kToleranceCordeDefaut);
    // Mesh vertices are scaled on load: the corner (1, 0, 0) read in metres becomes 1000 mm.
    EXPECT_EQ(o.maillage->Vertex[0].x, 1000);  // metres into millimetres
}

// Every key written is read back to the same value, in Windows-1252 with
// CRLF line ends; a path with "\" and an absolute path both lead to their mesh.
TEST_F(FichierCelluleTest, WriteThenReadGivesTheSameCell) {
    // The second object names its mesh as "sous\prisme.obj", with a backslash separator.
    std::filesystem::create_directory(dossier.Chemin("sous"));
    dossier.Ecrire("sous/prisme.obj", essai::TexteOBJ(essai::Prisme()));
    tarvel::Cellule c;
    // Field order: Nom, Fichier, X, Y, Z, A, B, C, Couleur, Metres, Support, Tolerance, maillage.
    c.objets.push_back({"Table à souder", "t.stl", 800, -0.1, 1.0 / 3, 0, -45.5, 90, 8, false, true, 0.1, {}});
    // 1e-20 and 1.0 / 3 check that numbers are written with enough digits to read back bit for
    // bit.
    c.objets.push_back({"Clôture", "sous\\prisme.obj", 1e-20, 2, 3, 179.99, 1, -1, 33023, true, false, 0.25, {}});
    c.objets.push_back({"Abs", dossier.Chemin("t.stl"), 0, 0, 0, 0, 0, 0, 15, false, false, 2, {}});
    // Quotes and surrounding blanks must survive in the name, unstripped and unquoted.
    c.objets.push_back({"\"Entre guillemets\"", "t.stl", 0, 0, 0, 0, 0, 0, 0, false, false, 0.1, {}});
    c.objets.push_back({" blancs autour\t", "t.stl", 0, 0, 0, 0, 0, 0, 0, false, false, 0.1, {}});
    const std::string fichier = dossier.Chemin("ecrite.cel");
    // An empty string means the write succeeded.
    ASSERT_EQ(EcrireCellule(c, fichier), "");

    const std::string octets = dossier.Lire("ecrite.cel");
    // The source's "à" must appear as the single byte 0xE0.
    EXPECT_NE(octets.find("Nom=Table \xE0 souder\r\n"), std::string::npos);
    EXPECT_NE(octets.find("Nom=Cl\xF4ture\r\n"), std::string::npos);
    // The loop below asserts that every LF byte is preceded by a CR.
    EXPECT_EQ(octets.find('\n'), octets.find("\r\n") + 1);
    for (std::size_t i = octets.find('\n'); i != std::string::npos; i = octets.find('\n', i + 1)) {
        EXPECT_EQ(octets[i - 1], '\r');
    }

    const LectureCellule l = LireCellule(fichier);
    ASSERT_TRUE(l.cellule) << l.erreur;
    ASSERT_EQ(l.cellule->objets.size(), c.objets.size());
    for (std::size_t k = 0; k < c.objets.size(); ++k) {
        const ObjetCellule &a = c.objets[k], &b = l.cellule->objets[k];
        EXPECT_EQ(b.Nom, a.Nom);
        EXPECT_EQ(b.Fichier, a.Fichier);
        // Exact equality, not a tolerance: the written text must reproduce each double.
        EXPECT_EQ((std::array{b.X, b.Y, b.Z, b.A, b.B, b.C}), (std::array{a.X, a.Y, a.Z, a.A, a.B, a.C}));
        EXPECT_EQ(b.Couleur, a.Couleur);
        EXPECT_EQ(b.Metres, a.Metres);
        EXPECT_EQ(b.Support, a.Support);
        EXPECT_EQ(b.Tolerance, a.Tolerance);
        // Every mesh must load, including the absolute path and the backslash path.
        EXPECT_GT(b.maillage->NbFacettes, 0);
    }
    // The prism's first corner is (10 + 50, 20, 5). In metres its x reads 60 × 1000 = 60000.
    EXPECT_EQ(l.cellule->objets[1].maillage->Vertex[0].x, 60'000);  // the OBJ in metres
}

TEST_F(FichierCelluleTest, WriteRefusesLineEndsAndKeepsTheOldFile) {
    const std::string fichier = Cellule(OBJ);
    tarvel::Cellule c;
    c.objets.push_back({"deux\nlignes", "t.stl", 0, 0, 0, 0, 0, 0, 0, false, false, 0.1, {}});
    // A name holding a newline would split its line in the file. The error names the section and
    // quotes the value.
    EXPECT_EQ(EcrireCellule(c, fichier), "[Objet1] \"deux\nlignes\" contient un saut de ligne");
    // The refused write leaves the earlier c.cel byte for byte.
    EXPECT_EQ(dossier.Lire("c.cel"), OBJ);
    // A path into a folder that does not exist gives a non-empty error.
    EXPECT_NE(EcrireCellule({}, dossier.Chemin("absent/c.cel")), "");
}

struct CasPlacement {
    const char* cles;
    // The corners are the triangle's first three vertices, in file order.
    Vecteur sommets[3];  // where the triangle's corners (1,0,0), (0,1,0), (0,0,1) stand
};

class PlacementTest : public FichierCelluleTest, public ::testing::WithParamInterface<CasPlacement> {};

// The object's frame as the destination panel reads X, Y, Z, A, B, C:
// R = Rz(C) Ry(B) Rx(A), then the move to X, Y, Z.
TEST_P(PlacementTest, VerticesStandWhereTheKeysPlaceThem) {
    const LectureCellule l = LireCellule(Cellule(std::string(OBJ) + GetParam().cles));
    ASSERT_TRUE(l.cellule) << l.erreur;
    const ObjetCellule& o = l.cellule->objets.at(0);
    // Point maps a vertex from the object's own axes, in millimetres, into the cell's frame.
    const Repere r = RepereObjet(o);
    for (int k = 0; k < 3; ++k) {
        const Vecteur v = Point(r, o.maillage->Vertex[static_cast<std::size_t>(k)]);
        const Vecteur& attendu = GetParam().sommets[k];
        EXPECT_NEAR(v.x, attendu.x, 1e-12) << k;
        EXPECT_NEAR(v.y, attendu.y, 1e-12) << k;
        EXPECT_NEAR(v.z, attendu.z, 1e-12) << k;
    }
}

// Worked case "A=90, C=90, X=10": (0, 1, 0) turns to (0, 0, 1) under Rx, stays there under Rz,
// then moves to (10, 0, 1). (1, 0, 0) is kept by Rx, turns to (0, 1, 0) under Rz, and moves to
// (10, 1, 0).
INSTANTIATE_TEST_SUITE_P(
    Cas, PlacementTest,
    ::testing::Values(CasPlacement{"", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
                      CasPlacement{"X=800\nY=-20\nZ=5\n", {{801, -20, 5}, {800, -19, 5}, {800, -20, 6}}},
                      CasPlacement{"C=90\n", {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}},
                      CasPlacement{"B=90\n", {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}},
                      CasPlacement{"A=90\n", {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}}},
                      // Rx first, then Ry, then Rz, all about the fixed axes.
                      CasPlacement{"A=90\nC=90\nX=10\n", {{10, 1, 0}, {10, 0, 1}, {11, 0, 0}}},
                      CasPlacement{"A=90\nB=90\n", {{0, 0, -1}, {1, 0, 0}, {0, -1, 0}}},
                      CasPlacement{"C=180\nZ=-100\n", {{-1, 0, -100}, {0, -1, -100}, {0, 0, -99}}}));

// The angles the destination panel would show for the object's frame are
// those of the file.
TEST(RepereObjet, AnglesReadBackAsTheDestinationPanelReadsThem) {
    // Every B lies strictly between -90 and 90, where the three angles read back uniquely. 89
    // tests close to that edge.
    const double angles[][3] = {{10, 20, 30}, {-45, 60, 170}, {120, -30, -90}, {0, 89, 0}};
    for (const auto& a : angles) {
        ObjetCellule o;
        // Only the angles are set. X, Y, Z and the other fields keep the defaults of ObjetCellule.
        o.A = a[0], o.B = a[1], o.C = a[2];
        const AnglesOrientation lus = AnglesDuRepere(RepereObjet(o));
        EXPECT_NEAR(lus.A, a[0], 1e-9);
        EXPECT_NEAR(lus.B, a[1], 1e-9);
        EXPECT_NEAR(lus.C, a[2], 1e-9);
    }
}

// 33023 is 128 × 256 + 255. Read as packed bytes, the low byte gives red 255 and the next gives
// green 128.
TEST(CouleurObjet, AsInRobotFiles) {
    ObjetCellule o;
    o.Couleur = 12;
    EXPECT_EQ(CouleurObjet(o), (CouleurRGB{255, 0, 0}));
    o.Couleur = 33023;
    EXPECT_EQ(CouleurObjet(o), (CouleurRGB{255, 128, 0}));
}

}  // namespace
}  // namespace tarvel
