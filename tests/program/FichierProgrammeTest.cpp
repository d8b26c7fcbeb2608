#include <filesystem>
#include <gtest/gtest.h>

#include "DossierTemporaire.h"
#include "program/FichierProgramme.h"

namespace tarvel {
namespace {

TEST(FichierProgramme, WritesWindows1252WithCrLfAndReadsItBack) {
    DossierTemporaire d;
    const std::string chemin = d.Chemin("essai.v+");
    ASSERT_EQ(EcrireProgramme(chemin, "' pièce\nMOVEJ(1)\n"), "");
    EXPECT_EQ(d.Lire("essai.v+"),
              "' pi\xE8"
              "ce\r\nMOVEJ(1)\r\n");
    std::string erreur;
    EXPECT_EQ(LireProgramme(chemin, erreur), "' pièce\r\nMOVEJ(1)\r\n");
}

TEST(FichierProgramme, ReadFailuresSayWhy) {
    DossierTemporaire d;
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
    }
}

TEST(FichierProgramme, FailedWriteLeavesNothingBehind) {
    DossierTemporaire d;
    EXPECT_NE(EcrireProgramme(d.Chemin("absent/essai.v+"), "MOVEJ(1)"), "");
    EXPECT_TRUE(std::filesystem::is_empty(d.Racine()));
}

}  // namespace
}  // namespace tarvel
