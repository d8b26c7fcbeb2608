/*
 * These tests cover the profile functions on files written into a temporary folder. They check
 * LireProfil's matching rules, its length cut and character conversion, and EcrireProfil's
 * single-line edits, file creation, refused text and all-or-nothing replacement. FichierExiste is
 * checked on files, folders and trailing separators. Each test writes its files through its own
 * DossierTemporaire and compares the exact bytes read back.
 */
#include <gtest/gtest.h>

#include "DossierTemporaire.h"
#include "LimiteTailleFichier.h"
#include "base/Ini.h"

namespace tarvel {
namespace {

TEST(LireProfil, ProfileRules) {
    DossierTemporaire d;
    // The file mixes CRLF, bare LF and bare CR line ends, and adds a comment line, spaces around
    // names and values, quotes, and a key repeated with other case. A second [robot2] section
    // differs from [ Robot2 ] only by case and brackets.
    std::string f = d.Ecrire("t.ini",
                             "; comment=1\r\n"
                             "[TARVEL]\r\n"
                             "  Robot_Act =  2  \r\n"
                             "Quoted=\"  a b  \"\r\n"
                             "Single='x'\r\n"
                             "Half=\"x\r\n"
                             "Empty=\r\n"
                             "[ Robot2 ]\r\n"
                             "FICHIER=Bras.dat\r\n"
                             "Fichier=second.dat\r\n"
                             "[robot2]\r\n"
                             "Autre=ignored: only the first section counts\n"
                             "[Lf]\nCle=lf\rCr=cr\n");
    struct Cas {
        const char *section, *cle, *attendu;
    };
    // In Half the lone quote stays because it has no closing pair. Robot2/Autre reads empty
    // because only the first matching section is searched. "; comment" reads empty because a
    // comment line holds no key.
    const Cas cas[] = {
        {"TARVEL", "Robot_Act", "2"}, {"tarvel", "ROBOT_ACT", "2"}, {"TARVEL", "Quoted", "  a b  "},
        {"TARVEL", "Single", "x"},    {"TARVEL", "Half", "\"x"},    {"TARVEL", "Empty", ""},
        {"TARVEL", "Absent", ""},     {"Absent", "Robot_Act", ""},  {"Robot2", "Fichier", "Bras.dat"},
        {"Robot2", "Autre", ""},      {"Lf", "Cle", "lf"},          {"Lf", "Cr", "cr"},
        {"TARVEL", "; comment", ""},
    };
    for (const Cas& c : cas) EXPECT_EQ(LireProfil(c.section, c.cle, f), c.attendu) << c.section << "/" << c.cle;
    // A file that does not exist reads like an absent key, as an empty string.
    EXPECT_EQ(LireProfil("TARVEL", "Robot_Act", d.Chemin("absent.ini")), "");
}

TEST(LireProfil, CutsAt254AndConvertsWindows1252) {
    DossierTemporaire d;
    // The 300 'a' come back cut to 254 characters. The bytes E8 and 80 must come back as the
    // characters of the expected "Pièce €".
    std::string f = d.Ecrire("t.ini", "[R]\nLong=" + std::string(300, 'a') +
                                          "\nNom=Pi\xE8"
                                          "ce \x80\n");
    EXPECT_EQ(LireProfil("R", "Long", f), std::string(254, 'a'));
    EXPECT_EQ(LireProfil("R", "Nom", f), "Pièce €");
}

TEST(EcrireProfil, ChangesOnlyItsOwnLine) {
    DossierTemporaire d;
    const std::string avant = "; settings\r\n[TARVEL]\r\nNB_robot=3\r\nRobot_Act=1\r\n\r\n[Robot1]\r\nNom=A\r\n";
    std::string f = d.Ecrire("t.ini", avant);
    // The section and key match regardless of case. The matched line takes the caller's spelling,
    // and every other byte, CRLF included, stays as it was.
    EXPECT_NE(EcrireProfil("tarvel", "ROBOT_ACT", "2", f), 0);
    EXPECT_EQ(d.Lire("t.ini"), "; settings\r\n[TARVEL]\r\nNB_robot=3\r\nROBOT_ACT=2\r\n\r\n[Robot1]\r\nNom=A\r\n");

    // A new key goes after the section's last line, before the blank line.
    EcrireProfil("TARVEL", "Nouvelle", "x", f);
    EXPECT_EQ(d.Lire("t.ini"),
              "; settings\r\n[TARVEL]\r\nNB_robot=3\r\nROBOT_ACT=2\r\nNouvelle=x\r\n\r\n[Robot1]\r\nNom=A\r\n");

    // A new section at the end; a file without final line end gets one first.
    std::string g = d.Ecrire("g.ini", "[A]\nx=1");
    // The appended lines take the file's bare LF ends, and the value is stored as the single byte
    // E8, as the expected content shows.
    EcrireProfil("B", "y", "Pièce", g);
    EXPECT_EQ(d.Lire("g.ini"),
              "[A]\nx=1\n[B]\ny=Pi\xE8"
              "ce\n");
    EXPECT_EQ(LireProfil("B", "y", g), "Pièce");
}

TEST(EcrireProfil, CreatesFileAndRefusesLineBreakingText) {
    DossierTemporaire d;
    std::string f = d.Chemin("nouveau.ini");
    EXPECT_NE(EcrireProfil("TARVEL", "Robot_Act", "1", f), 0);
    EXPECT_EQ(d.Lire("nouveau.ini"), "[TARVEL]\r\nRobot_Act=1\r\n");
    // A line break in the value, '=' in the key or ']' in the section would change the file's
    // structure. Each call returns 0, and the file is unchanged.
    EXPECT_EQ(EcrireProfil("TARVEL", "Robot_Act", "1\r\n[Robot9]", f), 0);
    EXPECT_EQ(EcrireProfil("TARVEL", "a=b", "1", f), 0);
    EXPECT_EQ(EcrireProfil("TAR]VEL", "a", "1", f), 0);
    EXPECT_EQ(d.Lire("nouveau.ini"), "[TARVEL]\r\nRobot_Act=1\r\n");
}

TEST(EcrireProfil, WriteFailingPartWayLeavesOldFileWhole) {
    DossierTemporaire d;
    const std::string avant = "[TARVEL]\r\nRobot_Act=1\r\n" + std::string(200, ';') + "\r\n";
    std::string f = d.Ecrire("t.ini", avant);
    int16_t resultat = 0;
    {
        // Only inside this scope does the write fail part-way. The result must be 0, the old bytes
        // intact, and t.ini the only entry left in the folder.
        LimiteTailleFichier limite;
        resultat = EcrireProfil("TARVEL", "Robot_Act", "2", f);
    }
    EXPECT_EQ(resultat, 0);
    EXPECT_EQ(d.Lire("t.ini"), avant);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d.Racine()), {}), 1) << "no temporary file left";
}

TEST(EcrireProfil, SeveralKeysInOneReplacement) {
    DossierTemporaire d;
    std::string f = d.Ecrire("r.dat", "[Robot]\r\nNom=A\r\nZoom_base=1\r\n[Element0]\r\nNom=B\r\n");
    // One call replaces Zoom_base in place and adds Xm_base after the section's last line, before
    // [Element0].
    EXPECT_NE(EcrireProfil("Robot", {{"Zoom_base", "0.25"}, {"Xm_base", "-30"}}, f), 0);
    EXPECT_EQ(d.Lire("r.dat"), "[Robot]\r\nNom=A\r\nZoom_base=0.25\r\nXm_base=-30\r\n[Element0]\r\nNom=B\r\n");
    // One unsafe value refuses the whole write.
    EXPECT_EQ(EcrireProfil("Robot", {{"Zoom_base", "2"}, {"Xm_base", "1\n[X]"}}, f), 0);
    EXPECT_EQ(LireProfil("Robot", "Zoom_base", f), "0.25");
    // A path that exists but is not a readable file is never replaced.
    EXPECT_EQ(EcrireProfil("Robot", "Nom", "x", d.Racine().string()), 0);
}

TEST(FichierExiste, FilesOnlyAndTrailingSeparator) {
    DossierTemporaire d;
    std::string f = d.Ecrire("r.dat", "x");
    EXPECT_TRUE(FichierExiste(f));
    // A trailing separator of either kind still names the file. A folder, with or without one, a
    // missing path and an empty path give false.
    EXPECT_TRUE(FichierExiste(f + "\\"));
    EXPECT_TRUE(FichierExiste(f + "/"));
    EXPECT_FALSE(FichierExiste(d.Racine().string()));
    EXPECT_FALSE(FichierExiste(d.Racine().string() + "/"));
    EXPECT_FALSE(FichierExiste(d.Chemin("absent.dat")));
    EXPECT_FALSE(FichierExiste(""));
}

}  // namespace
}  // namespace tarvel
