/*
 * Checks reading and writing of program files. EcrireProgramme stores text as Windows-1252 with CR
 * LF ends and returns an empty string on success. LireProgramme gives the text back decoded, or
 * nullopt with a reason, and LecteurProgramme reads the same file line by line with the same cuts
 * and error messages. A failed write must leave neither a new file nor a change to an old one.
 */
#include <filesystem>
#include <gtest/gtest.h>

#include "DossierTemporaire.h"
#include "LimiteTailleFichier.h"
#include "session/program/FichierProgramme.h"

namespace tarvel {
namespace {

TEST(FichierProgramme, WritesWindows1252WithCrLfAndReadsItBack) {
    DossierTemporaire d;
    const std::string chemin = d.Chemin("essai.v+");
    // The LF ends become CR LF on disk, and 'è' is stored as a single byte.
    ASSERT_EQ(EcrireProgramme(chemin, "' pièce\nMOVEJ(1)\n"), "");
    EXPECT_EQ(d.Lire("essai.v+"),
              "' pi\xE8"
              "ce\r\nMOVEJ(1)\r\n");
    std::string erreur;
    // Reading decodes the byte back but keeps the CR LF ends.
    EXPECT_EQ(LireProgramme(chemin, erreur), "' pièce\r\nMOVEJ(1)\r\n");
}

TEST(FichierProgramme, ReadFailuresSayWhy) {
    DossierTemporaire d;
    // Ten bytes including a NUL, so the file is refused as text.
    d.Ecrire("binaire.v+", std::string("MOVEJ(1)\0\1", 10));
    std::filesystem::create_directory(d.Chemin("dossier.v+"));
    const struct {
        std::string chemin, erreur;
    } cas[] = {
        {d.Chemin("absent.v+"), "Lecture impossible de " + d.Chemin("absent.v+") + " : No such file or directory"},
        {d.Chemin("binaire.v+"), d.Chemin("binaire.v+") + " n'est pas un fichier texte"},
        {d.Chemin("dossier.v+"), d.Chemin("dossier.v+") + " n'est pas un fichier"},
    };
    for (const auto& c : cas) {
        std::string erreur;
        EXPECT_EQ(LireProgramme(c.chemin, erreur), std::nullopt);
        EXPECT_EQ(erreur, c.erreur);
        // Cleared so that the reader's message is checked on its own.
        erreur.clear();
        EXPECT_FALSE(LecteurProgramme::Ouvrir(c.chemin, erreur).has_value());
        EXPECT_EQ(erreur, c.erreur);
    }
}

// The line by line reader cuts and decodes as the whole-file reading does,
// also where a CR LF pair or a multi-byte character would straddle a block.
TEST(FichierProgramme, LineReaderAgreesWithTheWholeText) {
    DossierTemporaire d;
    const std::string longue(70000, 'A');
    // The cases include the empty text and texts that end on a lone CR.
    const std::string textes[] = {
        "",
        "MOVEJ(1)",
        "MOVEJ(1)\r\n",
        "a\rb\nc\r\nd",
        "a\r",
        "\r\n\r\n",
        "' pi\xE8"
        "ce\r\nEND",
        longue + "\r\n" + longue + "\r",
    };
    for (const std::string& texte : textes) {
        const std::string chemin = d.Ecrire("p.v+", texte);
        std::string erreur;
        std::optional<LecteurProgramme> lecteur = LecteurProgramme::Ouvrir(chemin, erreur);
        ASSERT_TRUE(lecteur) << erreur;
        std::vector<std::string> lues;
        while (std::optional<std::string> ligne = lecteur->LigneSuivante()) lues.push_back(*ligne);
        EXPECT_EQ(lues, DecouperLignes(*LireProgramme(chemin, erreur))) << texte.substr(0, 20);
        EXPECT_EQ(lecteur->Erreur(), "");
    }
}

TEST(FichierProgramme, FailedWriteLeavesNothingBehind) {
    DossierTemporaire d;
    // The parent directory is missing, so the write fails with a message and creates nothing in
    // the root.
    EXPECT_NE(EcrireProgramme(d.Chemin("absent/essai.v+"), "MOVEJ(1)"), "");
    EXPECT_TRUE(std::filesystem::is_empty(d.Racine()));

    const std::string avant = "MOVEJ(1,2,3)\r\nEND\r\n";
    const std::string f = d.Ecrire("essai.v+", avant);
    std::string erreur;
    {
        LimiteTailleFichier limite;  // the write stops part-way
        erreur = EcrireProgramme(f, std::string(4000, 'X'));
    }
    EXPECT_EQ(erreur.rfind("Écriture impossible de " + f, 0), 0u) << erreur;
    // The old content survives byte for byte, and exactly one entry remains in the folder.
    EXPECT_EQ(d.Lire("essai.v+"), avant);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d.Racine()), {}), 1) << "no temporary file left";
}

}  // namespace
}  // namespace tarvel
