// Loading, unloading and colouring the workpiece, in the state record.
#include <gtest/gtest.h>
#include <string>

#include "DossierTemporaire.h"
#include "IhmEnregistreur.h"
#include "session/LectureRobot.h"
#include "session/workpiece/Piece.h"

namespace tarvel {
namespace {

const std::string kBloc = std::string(TARVEL_DONNEES) + "/Pieces/Bloc_40x30x60.stl";

// The colour every NouvellePiece gives, whatever colour was set before.
const CouleurRGB kOrange{255, 128, 0};

// A robot of one element whose Vecteur is `base`.
Etat EtatAvecBase(Vecteur base) {
    // ChargerPiece takes the workpiece's axis from the vecteur of element 0.
    Etat etat;
    etat.robot.Elements.resize(1);
    etat.robot.Elements[0].vecteur = base;
    return etat;
}

TEST(ChargerPiece, ReadsPlacesAndPartitionsTheMesh) {
    Etat etat = EtatAvecBase({0, 1, 0});
    IhmEnregistreur ihm;
    // A line written before the load. The load clears the log once, so its own message comes
    // first.
    ihm.EcrireLog("avant", SansVoyant);
    ChargerPiece(etat, kBloc, 30, {1, 2, 3}, ihm);
    const Element& p = etat.Piece;
    EXPECT_EQ(ihm.effacements, 1);
    ASSERT_FALSE(ihm.lignes.empty());
    EXPECT_EQ(ihm.lignes.front().texte, "CHARGEMENT DE Bloc_40x30x60.stl");
    EXPECT_EQ(p.Nom, "Bloc_40x30x60");
    EXPECT_EQ(p.maillage->NbFacettes, 140);
    EXPECT_EQ(p.Type_axe, 5);
    EXPECT_EQ(p.Origine, (Vecteur{1, 2, 3}));
    EXPECT_EQ(p.Valeur, 30);
    EXPECT_EQ(p.vecteur, (Vecteur{0, 1, 0}));
    // The block spans x -20..20, y -15..15, z -50..10 around its own origin.
    EXPECT_EQ(p.BoiteEnglobante.Centre, (Vecteur{0, 0, -20}));
    EXPECT_EQ(p.BoiteEnglobante.DemiLongueur, (std::array<double, 3>{20, 15, 30}));
    // Index 0 is the whole bounding box with 8 daughters. Indices 9 to 72 are the 64 second-level
    // boxes, and a facet crossing boxes counts in each, hence at least 140.
    ASSERT_EQ(p.Boites->size(), 74u);
    EXPECT_EQ((*p.Boites)[0].boite, p.BoiteEnglobante);
    EXPECT_EQ((*p.Boites)[0].NbFilles, 8);
    int facettes = 0;
    for (std::size_t i = 9; i <= 72; ++i) facettes += (*p.Boites)[i].NbTriangles;
    EXPECT_GE(facettes, 140) << "every facet lies in at least one second-level box";
}

// The base vector is used as it stands, even when it points along -z. Only a missing element or a
// zero vector gives +z.
TEST(ChargerPiece, RotationAxisIsTheBaseVectorOrZ) {
    struct Cas {
        const char* nom;
        bool avecElement;
        Vecteur base, attendu;
    };
    const Cas cas[] = {
        {"no element", false, {}, {0, 0, 1}},
        {"zero base vector", true, {0, 0, 0}, {0, 0, 1}},
        {"base along -z", true, {0, 0, -1}, {0, 0, -1}},
        {"base along x", true, {1, 0, 0}, {1, 0, 0}},
    };
    for (const Cas& c : cas) {
        Etat etat = EtatAvecBase(c.base);
        if (!c.avecElement) etat.robot.Elements.clear();
        IhmEnregistreur ihm;
        ChargerPiece(etat, kBloc, 0, {}, ihm);
        EXPECT_EQ(etat.Piece.vecteur, c.attendu) << c.nom;
    }
}

TEST(ChargerPiece, MissingFileLeavesNothingToDrawAndZeroBoxes) {
    Etat etat = EtatAvecBase({});
    IhmEnregistreur ihm;
    ChargerPiece(etat, kBloc, 0, {}, ihm);
    // A missing file after a good load empties the mesh but still sets the origin and keeps 74
    // empty boxes.
    ChargerPiece(etat, "/nonexistent/piece.stl", 0, {5, 5, 5}, ihm);
    ASSERT_GE(ihm.lignes.size(), 2u);
    EXPECT_EQ(ihm.lignes[1].texte, "ATTENTION FICHIER STL INEXISTANT !!!");
    EXPECT_EQ(etat.Piece.maillage->NbVertex, 0) << "the previous workpiece is gone";
    EXPECT_EQ(etat.Piece.Origine, (Vecteur{5, 5, 5}));
    EXPECT_EQ(etat.Piece.BoiteEnglobante.Centre, Vecteur{});
    EXPECT_EQ(etat.Piece.BoiteEnglobante.DemiLongueur, (std::array<double, 3>{0, 0, 0}));
    ASSERT_EQ(etat.Piece.Boites->size(), 74u);
    for (std::size_t i = 9; i <= 72; ++i) EXPECT_EQ((*etat.Piece.Boites)[i].NbTriangles, 0);
}

TEST(NouvellePiece, StandsFreeAndOrangeAtThePlaceOfTheRobotFile) {
    struct Cas {
        const char* nom;
        std::string cles;
        Vecteur attendu;
    };
    const Cas cas[] = {
        {"keys given", "Position_Piece_X=380\r\nPosition_Piece_Y=-180\r\nPosition_Piece_Z=50\r\n", {380, -180, 50}},
        {"no keys", "", {0, 0, 0}},
    };
    for (const Cas& c : cas) {
        DossierTemporaire d;
        // A robot file with no elements, with CRLF lines, plus the optional position keys.
        const std::string fichier = d.Ecrire("r.dat", "[Robot]\r\nElement=0\r\n" + c.cles);
        Etat etat;
        IhmEnregistreur ihm;
        ASSERT_TRUE(LireFichierRobot(fichier, etat.robot, etat, ihm)) << c.nom;
        // A held workpiece in another colour, taken before this load.
        ColorerPiece(etat, 0xFF0000);
        etat.PieceSaisie = true;
        etat.Piece.Origine = {0, 0, 50};
        // Loading frees the held workpiece, sets the angle to 0 and resets the colour to orange.
        NouvellePiece(etat, kBloc, ihm);
        EXPECT_EQ(etat.FichierPiece, kBloc) << c.nom;
        EXPECT_EQ(etat.Piece.Origine, c.attendu) << c.nom;
        EXPECT_EQ(etat.Piece.Valeur, 0) << c.nom;
        EXPECT_FALSE(etat.PieceSaisie) << c.nom;
        EXPECT_EQ(etat.Piece.Couleur, kOrange) << c.nom;
    }
}

TEST(DechargerPiece, EmptiesMeshAndBoxesKeepsGripColourAndAxis) {
    Etat etat = EtatAvecBase({1, 0, 0});
    IhmEnregistreur ihm;
    NouvellePiece(etat, kBloc, ihm);
    ColorerPiece(etat, 0x00FF00);
    etat.PieceSaisie = true;
    etat.Piece.Valeur = 15;
    // Unloading clears the log, the mesh, the name, the angle and the origin, but not the grip,
    // the colour, the axis or the file name.
    DechargerPiece(etat, ihm);
    const Element& p = etat.Piece;
    EXPECT_TRUE(ihm.lignes.empty()) << "the log is cleared";
    EXPECT_EQ(p.maillage->NbVertex, 0);
    // One vertex slot stays allocated while the count is 0.
    EXPECT_EQ(p.maillage->Vertex.size(), 1u);
    EXPECT_EQ(p.Type_axe, 0);
    EXPECT_EQ(p.Nom, "");
    EXPECT_EQ(p.Valeur, 0);
    EXPECT_EQ(p.Origine, Vecteur{});
    // The boxes shrink to one default box, unlike the 74 empty boxes a missing file leaves.
    EXPECT_EQ(*p.Boites, std::vector<BoiteFacettes>{BoiteFacettes{}});
    EXPECT_TRUE(etat.PieceSaisie);
    EXPECT_EQ(p.Couleur, (CouleurRGB{0, 255, 0}));
    EXPECT_EQ(p.vecteur, (Vecteur{1, 0, 0}));
    EXPECT_EQ(etat.FichierPiece, kBloc);
}

}  // namespace
}  // namespace tarvel
