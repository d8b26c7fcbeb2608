/*
 * Tests binary STL reading. EstSTLBinaire decides from the file size and the first 84 bytes, so a
 * header starting with "solid" still reads as binary. A size not matching the announced count
 * raises one error message but keeps the whole facets. Text and binary files from the same
 * generator seed read to identical records.
 */
#include <gtest/gtest.h>
#include <string>

#include "DossierTemporaire.h"
#include "GenerateurSTL.h"
#include "IhmEnregistreur.h"
#include "mesh/LireSTL.h"
#include "mesh/LireSTLBinaire.h"

namespace tarvel {
namespace {

namespace gen = generateur;

// The header announces annonce facets, while facettes facets from seed 3 follow. Differing counts
// give a size that does not match.
std::string Binaire(std::string_view entete, uint32_t annonce, uint64_t facettes) {
    std::string s = gen::EnteteBinaire(entete, annonce);
    for (uint64_t i = 0; i < facettes; ++i) gen::AjouterFacetteBinaire(s, gen::FacetteNumero(3, i));
    return s;
}

// Three floats from debut: 0 is the normal, and 3, 6 and 9 are the vertices.
Vecteur Attendu(const gen::Facette& f, std::size_t debut) {
    return {f[debut], f[debut + 1], f[debut + 2]};
}

TEST(LireSTLBinaire, RecognisedByStructureNotByTheWordSolid) {
    struct Cas {
        const char* quoi;
        std::string octets;
        bool binaire;
    };
    std::string texte = "solid piece\n" + std::string(100, ' ') + "\n";
    const Cas cas[] = {
        {"size matches the count", Binaire("solid entete", 2, 2), true},
        {"size matches, no facet", Binaire("", 0, 0), true},
        {"cut short: NUL bytes in the header", Binaire("solid entete", 3, 2), true},
        {"text", texte, false},
        {"text shorter than a header", "solid p\n", false},
    };
    for (const Cas& c : cas) {
        // Only the total size and the first 84 bytes are passed.
        EXPECT_EQ(EstSTLBinaire(c.octets.size(), std::string_view(c.octets).substr(0, 84)), c.binaire) << c.quoi;
    }
}

TEST(LireSTLBinaire, HeaderBeginningWithSolidReadsAsBinary) {
    DossierTemporaire dossier;
    IhmEnregistreur ihm;
    Maillage m;
    EXPECT_EQ(LireSTL(dossier.Ecrire("b.stl", Binaire("solid binaire", 2, 2)), m, -1, ihm), "");
    ASSERT_EQ(m.NbFacettes, 2);
    ASSERT_EQ(m.NbVertex, 6);
    for (std::size_t i = 0; i < 2; ++i) {
        gen::Facette f = gen::FacetteNumero(3, i);
        EXPECT_EQ(m.Normales[i], Attendu(f, 0));
        for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(m.Vertex[3 * i + k], Attendu(f, 3 + 3 * k));
    }
    EXPECT_EQ(m.Vertex.back(), Vecteur{});
    EXPECT_EQ(m.Normales.back(), Vecteur{});
    ASSERT_EQ(ihm.lignes.size(), 2u);
    EXPECT_EQ(ihm.lignes[1].texte, "Maillage de 2 Facettes");
    EXPECT_TRUE(ihm.messages.empty());
}

TEST(LireSTLBinaire, SizeNotMatchingTheCountShowsTheBoxAndKeepsWholeFacets) {
    struct Cas {
        const char* quoi;
        std::string octets;
        int32_t facettes;
    };
    std::string coupe = Binaire("solid", 3, 3);
    // A binary facet is 50 bytes, so 84 + 150 - 20 = 214 leaves two whole facets (184 bytes) and
    // 30 bytes of the third.
    coupe.resize(coupe.size() - 20);
    const Cas cas[] = {
        {"cut inside the third facet", coupe, 2},
        {"bytes after the last facet", Binaire("", 2, 2) + "reste", 2},
    };
    DossierTemporaire dossier;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        IhmEnregistreur ihm;
        Maillage m;
        EXPECT_EQ(LireSTL(dossier.Ecrire("b.stl", c.octets), m, -1, ihm), "");
        EXPECT_EQ(m.NbFacettes, c.facettes);
        EXPECT_EQ(m.NbVertex, 3 * c.facettes);
        EXPECT_EQ(m.Vertex.size(), static_cast<std::size_t>(m.NbVertex) + 1);
        ASSERT_EQ(ihm.messages.size(), 1u);
        EXPECT_EQ(ihm.messages[0].titre, "Error #321");
        // The error stops the reading before the facet-count line is logged.
        EXPECT_EQ(ihm.lignes.size(), 1u);  // no facet count
    }
}

TEST(LireSTLBinaire, HundredThousandFacetsAsTextAndAsBinaryGiveTheSameRecord) {
    DossierTemporaire dossier;
    const uint64_t n = 100000;
    ASSERT_TRUE(gen::EcrireTexte(dossier.Chemin("t.stl"), n, 11));
    // The binary header starts with "solid" too. The text file returns its name "genere", and the
    // binary file returns an empty name.
    ASSERT_TRUE(gen::EcrireBinaire(dossier.Chemin("b.stl"), n, 11, "solid genere"));
    IhmEnregistreur ihm;
    Maillage texte, binaire;
    EXPECT_EQ(LireSTL(dossier.Chemin("t.stl"), texte, -1, ihm), "genere");
    EXPECT_EQ(LireSTL(dossier.Chemin("b.stl"), binaire, -1, ihm), "");
    EXPECT_EQ(texte.NbFacettes, static_cast<int32_t>(n));
    EXPECT_EQ(texte.NbVertex, binaire.NbVertex);
    EXPECT_EQ(texte.NbFacettes, binaire.NbFacettes);
    // The generator's coordinates are multiples of 1/64, so both files read to exactly equal
    // floats.
    EXPECT_TRUE(texte.Vertex == binaire.Vertex);
    EXPECT_TRUE(texte.Normales == binaire.Normales);
    EXPECT_EQ(texte.Vertex[3 * (n - 1) + 2], Attendu(gen::FacetteNumero(11, n - 1), 9));
    EXPECT_TRUE(ihm.messages.empty());
}

}  // namespace
}  // namespace tarvel
