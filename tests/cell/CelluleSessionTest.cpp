// The cell in the session: the one each robot remembers in Tarvel.ini, set
// up with the robot; its objects added, edited, saved elsewhere.
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

#include "DossierTemporaire.h"
#include "IhmEnregistreur.h"
#include "base/Ini.h"
#include "cell/FichierCellule.h"
#include "session/CelluleCourante.h"
#include "session/CelluleRetenue.h"
#include "session/ChampsCellule.h"
#include "session/ChargementRobot.h"

namespace tarvel {
namespace {

namespace fs = std::filesystem;

const char* const kTriangle =
    "solid t\nfacet normal 0 0 1\nouter loop\nvertex 1 0 0\nvertex 0 1 0\nvertex 0 0 1\n"
    "endloop\nendfacet\nendsolid t\n";
const char* const kDeuxTriangles =
    "solid d\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\nendloop\nendfacet\n"
    "facet normal 0 0 1\nouter loop\nvertex 1 0 0\nvertex 1 1 0\nvertex 0 1 0\nendloop\nendfacet\nendsolid d\n";

bool AuJournal(const IhmEnregistreur& ihm, const std::string& texte, int16_t voyant) {
    for (const auto& l : ihm.lignes) {
        if (l.texte == texte && l.voyant == voyant) return true;
    }
    return false;
}

// A copy of the sample data (Robot1 the six-axis arm, Robot2 the Scara) with
// a cell of one object in Cellules/.
class CelluleSessionTest : public ::testing::Test {
protected:
    CelluleSessionTest() {
        fs::copy(TARVEL_DONNEES, d.Racine(), fs::copy_options::recursive);
        fs::create_directories(d.Chemin("Cellules"));
        d.Ecrire("Cellules/t.stl", kTriangle);
        d.Ecrire("Cellules/d.stl", kDeuxTriangles);
        cellule = d.Ecrire("Cellules/c.cel",
                           "[Cellule]\r\nNB_objet=1\r\n[Objet1]\r\nNom=Table\r\nFichier=t.stl\r\nX=800\r\n");
        etat.DossierProgramme = d.Racine().string();
    }
    std::string Ini() const { return d.Chemin("Tarvel.ini"); }
    bool Charger(const std::string& robot, const OptionsChargement& options = {}) {
        return ChargerRobot(etat.DossierRobots() + robot, etat, ihm, options);
    }

    DossierTemporaire d;
    Etat etat;
    IhmEnregistreur ihm;
    std::string cellule;
};

// What a set-up reads: the key of the robot's own section unless the caller
// names a cell; a refused cell leaves the robot without one; the previous
// robot's cell never stays.
TEST_F(CelluleSessionTest, SetUpLoadsTheCellAsAsked) {
    const std::string absente = d.Chemin("Cellules/absente.cel");
    const struct {
        const char* section;  // where the key is written
        std::string cle;
        std::optional<std::string> nommee;
        std::string fichier;  // FichierCellule after the set-up
        std::string rouge;    // the red line expected, if any
    } cas[] = {
        {"Robot2", "Cellules/c.cel", std::nullopt, cellule, ""},
        {"Robot2", "Cellules\\c.cel", std::nullopt, cellule, ""},
        {"Robot2", cellule, std::nullopt, cellule, ""},
        {"Robot2", "", std::nullopt, "", ""},
        {"Robot1", "Cellules/c.cel", std::nullopt, "", ""},
        {"Robot2", "Cellules/absente.cel", std::nullopt, "",
         "Cellule refusée : " + absente + " : fichier introuvable ou illisible"},
        {"Robot2", "Cellules/c.cel", "", "", ""},
        {"Robot2", "", cellule, cellule, ""},
        {"Robot2", "", absente, "", "Cellule refusée : " + absente + " : fichier introuvable ou illisible"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.section) + " " + c.cle);
        EcrireProfil("Robot1", "Cellule", "", Ini());
        EcrireProfil("Robot2", "Cellule", "", Ini());
        EcrireProfil(c.section, "Cellule", c.cle, Ini());
        etat.cellule.objets.assign(3, ObjetCellule{});
        etat.FichierCellule = "precedente.cel";
        ihm.lignes.clear();
        OptionsChargement options;
        options.cellule = c.nommee;
        ASSERT_TRUE(Charger("Scara4.dat", options));
        EXPECT_TRUE(etat.RobotCharge);
        EXPECT_EQ(etat.FichierCellule, c.fichier);
        ASSERT_EQ(etat.cellule.objets.size(), c.fichier.empty() ? 0u : 1u);
        if (!c.fichier.empty()) {
            EXPECT_EQ(etat.cellule.objets[0].X, 800);
            EXPECT_TRUE(AuJournal(ihm, "Objet Table : 1 facettes", SansVoyant));
        }
        EXPECT_EQ(!c.rouge.empty(), AuJournal(ihm, c.rouge, VoyantRouge));
    }
}

TEST_F(CelluleSessionTest, ARefusedRobotKeepsTheCellOfTheCurrentOne) {
    EcrireProfil("Robot2", "Cellule", "Cellules/c.cel", Ini());
    ASSERT_TRUE(Charger("Scara4.dat"));
    EXPECT_FALSE(Charger("absent.dat"));
    EXPECT_EQ(etat.FichierCellule, cellule);
    EXPECT_EQ(etat.cellule.objets.size(), 1u);
}

// The key is written relative to the folder of Tarvel.ini when the cell lies
// inside it, absolute otherwise, and reads back as the same file; a robot
// that no section names remembers nothing.
TEST_F(CelluleSessionTest, TheCellIsRememberedInTheRobotsSection) {
    DossierTemporaire ailleurs;
    const std::string dehors = ailleurs.Ecrire("dehors.cel", "");
    const struct { std::string fichier, cle; } cas[] = {{cellule, "Cellules/c.cel"}, {dehors, dehors}, {"", ""}};
    ASSERT_TRUE(Charger("Scara4.dat"));
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fichier);
        etat.FichierCellule = c.fichier;
        ASSERT_TRUE(RetenirCellule(etat));
        EXPECT_EQ(LireProfil("Robot2", "Cellule", Ini()), c.cle);
        EXPECT_EQ(LireProfil("Robot1", "Cellule", Ini()), "");
        EXPECT_EQ(CelluleRetenue(etat), c.fichier);
    }
    const std::string avant = d.Lire("Tarvel.ini");
    etat.FichierRobot = ailleurs.Chemin("Scara4.dat");
    etat.FichierCellule = cellule;
    EXPECT_FALSE(RetenirCellule(etat));
    EXPECT_EQ(CelluleRetenue(etat), "");
    EXPECT_EQ(d.Lire("Tarvel.ini"), avant);
}

TEST(CheminRelatif, InsideTheFolderOnly) {
    const struct {
        const char *chemin, *dossier, *attendu;
    } cas[] = {
        {"/a/b/c.stl", "/a/b", "c.stl"},        {"/a/b/s/c.stl", "/a/b/", "s/c.stl"},
        {"/a/b/../b/c.stl", "/a/b", "c.stl"},   {"/a/x/c.stl", "/a/b", "/a/x/c.stl"},
        {"/a/bc/c.stl", "/a/b", "/a/bc/c.stl"}, {"/a/b/c.stl", "", "/a/b/c.stl"},
    };
    for (const auto& c : cas) EXPECT_EQ(CheminRelatif(c.chemin, c.dossier), c.attendu) << c.chemin << " " << c.dossier;
}

// Each field as typed in the dialog: accepted as the cell file would read
// it, or refused with the object left as it was.
TEST_F(CelluleSessionTest, FieldsAreCheckedAsTheFileReadsThem) {
    const struct {
        ChampObjet champ;
        const char* texte;
        std::string erreur;
        const char* apres;  // the field's text afterwards
    } cas[] = {
        {ChampObjet::Nom, "Convoyeur", "", "Convoyeur"},
        {ChampObjet::Nom, "", "le nom est vide", "Table"},
        {ChampObjet::Nom, "a\nb", "le nom contient un saut de ligne", "Table"},
        {ChampObjet::X, "250", "", "250"},
        {ChampObjet::Y, " -12.5 ", "", "-12.5"},
        {ChampObjet::Z, "1,5", "Type incompatible : \"1,5\" n'est pas un nombre", "0"},
        {ChampObjet::A, "", "Type incompatible : \"\" n'est pas un nombre", "0"},
        {ChampObjet::B, "90", "", "90"},
        {ChampObjet::C, "1e999", "\"1e999\" n'est pas un nombre fini", "0"},
        {ChampObjet::Couleur, "12", "", "12"},
        {ChampObjet::Couleur, "-3", "valeur négative -3", "0"},
        {ChampObjet::Couleur, "rouge", "Type incompatible : \"rouge\" n'est pas un nombre", "0"},
        {ChampObjet::Fichier, "d.stl", "", "d.stl"},
        {ChampObjet::Fichier, "absent.stl", d.Chemin("Cellules/absent.stl") + " : fichier introuvable", "t.stl"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        ASSERT_TRUE(ChargerCellule(cellule, etat, ihm));
        const ObjetCellule avant = etat.cellule.objets[0];
        ihm.lignes.clear();
        EXPECT_EQ(ModifierChamp(etat, 0, c.champ, c.texte, ihm), c.erreur);
        const ObjetCellule& o = etat.cellule.objets[0];
        EXPECT_EQ(TexteChamp(o, c.champ), c.apres);
        if (!c.erreur.empty()) {
            EXPECT_EQ(o.Nom, avant.Nom);
            EXPECT_EQ(o.maillage, avant.maillage);
            EXPECT_EQ(o.Couleur, avant.Couleur);
        }
        const bool nouveauMaillage = c.champ == ChampObjet::Fichier && c.erreur.empty();
        EXPECT_EQ(o.maillage->NbFacettes, nouveauMaillage ? 2 : 1);
        EXPECT_EQ(AuJournal(ihm, "Objet Table : 2 facettes", SansVoyant), nouveauMaillage);
    }
}

// An object added from a mesh file: named after it, grey, its file relative
// to the cell's folder when it lies there, absolute otherwise.
TEST_F(CelluleSessionTest, AnAddedObjectNamesItsFileAsTheCellWouldRead) {
    DossierTemporaire ailleurs;
    const std::string dehors = ailleurs.Ecrire("dehors.stl", kDeuxTriangles);
    ASSERT_TRUE(ChargerCellule(cellule, etat, ihm));
    EXPECT_EQ(AjouterObjet(etat, d.Chemin("Cellules/d.stl"), ihm), "");
    EXPECT_EQ(AjouterObjet(etat, dehors, ihm), "");
    EXPECT_NE(AjouterObjet(etat, d.Chemin("Cellules/absent.stl"), ihm), "");
    ASSERT_EQ(etat.cellule.objets.size(), 3u);
    EXPECT_EQ(etat.cellule.objets[1].Fichier, "d.stl");
    EXPECT_EQ(etat.cellule.objets[1].Nom, "d");
    EXPECT_EQ(etat.cellule.objets[1].Couleur, 8);
    EXPECT_EQ(etat.cellule.objets[2].Fichier, dehors);
    EXPECT_EQ(etat.cellule.objets[2].maillage->NbFacettes, 2);
    EXPECT_TRUE(AuJournal(ihm, "Objet dehors : 2 facettes", SansVoyant));
    // Without a file yet, the cell names every mesh absolutely.
    AucuneCellule(etat);
    EXPECT_EQ(AjouterObjet(etat, d.Chemin("Cellules/d.stl"), ihm), "");
    EXPECT_EQ(etat.cellule.objets[0].Fichier, d.Chemin("Cellules/d.stl"));
}

// Saved into another folder, each object still names its mesh; saved where
// it was read, every Fichier stays as written; a write that fails leaves the
// session's cell as it was.
TEST_F(CelluleSessionTest, SavingElsewhereKeepsEveryMesh) {
    ASSERT_TRUE(ChargerCellule(cellule, etat, ihm));
    ASSERT_EQ(ModifierChamp(etat, 0, ChampObjet::Fichier, "./t.stl", ihm), "");
    fs::create_directories(d.Chemin("autre"));
    const struct {
        std::string fichier, ecrit;
    } cas[] = {
        {d.Chemin("Cellules/c2.cel"), "./t.stl"},
        {d.Chemin("autre/c3.cel"), d.Chemin("Cellules/t.stl")},
        {d.Chemin("c4.cel"), "Cellules/t.stl"},
        {d.Chemin("Cellules/c5.cel"), "t.stl"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fichier);
        ASSERT_EQ(EnregistrerCellule(etat, c.fichier), "");
        EXPECT_EQ(etat.FichierCellule, c.fichier);
        EXPECT_EQ(etat.cellule.objets[0].Fichier, c.ecrit);
        const LectureCellule relue = LireCellule(c.fichier);
        ASSERT_TRUE(relue.cellule) << relue.erreur;
        EXPECT_EQ(relue.cellule->objets[0].Fichier, c.ecrit);
        EXPECT_EQ(relue.cellule->objets[0].maillage->NbFacettes, 1);
        EXPECT_EQ(relue.cellule->objets[0].X, 800);
    }
    EXPECT_NE(EnregistrerCellule(etat, d.Chemin("absent/c.cel")), "");
    EXPECT_EQ(etat.FichierCellule, d.Chemin("Cellules/c5.cel"));
    EXPECT_EQ(etat.cellule.objets[0].Fichier, "t.stl");
    EXPECT_FALSE(fs::exists(d.Chemin("absent")));
}

}  // namespace
}  // namespace tarvel
