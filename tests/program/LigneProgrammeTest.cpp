/*
 * Checks NettoyerLigne, LigneIgnoree and DecoderLigne on single lines and on a 10 MB line, and
 * DecouperLignes on every kind of line end. All lines share one ArgumentsLigne, so a line giving
 * fewer values, or none readable, keeps what an earlier line left. Slot 0 stays 0, slots 1 to 6
 * hold the values, and a seventh value is returned apart.
 */
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "session/program/FichierProgramme.h"
#include "session/program/LigneProgramme.h"

namespace tarvel {
namespace {

// One line as the runner sees it: cleaned, skipped or decoded, after an
// earlier line of the same run has left its arguments.
TEST(LigneProgramme, CleanSkipAndDecode) {
    struct Cas {
        const char* precedente;  // decoded first ("" for none)
        const char* ligne;
        const char* nettoyee;
        bool ignoree;
        int16_t code;
        int32_t couleur;
        // The arguments expected once the line is decoded.
        ArgumentsLigne arguments;
        std::optional<double> septieme;
    };
    // Cleaning drops leading blanks and the line end and turns tabs into spaces, but keeps
    // trailing spaces. A quote after code gives code 0 and keeps the earlier arguments. An
    // unclosed parenthesis or empty parentheses keep them too, while an empty slot or a non-number
    // gives 0. Spaces inside a number join its digits, so "1 2" reads as 12, and D works as an
    // exponent.
    const Cas cas[] = {
        {"", "  movej(10, 20,30)", "movej(10, 20,30)", false, MOVEJ, 16711680, {0, 10, 20, 30, 0, 0, 0}, {}},
        {"", "\tMOVEJ(1,\t2,3)", "MOVEJ(1, 2,3)", false, MOVEJ, 16711680, {0, 1, 2, 3, 0, 0, 0}, {}},
        {"", " \t MOVEJ(1,2)  \r\n", "MOVEJ(1,2)  ", false, MOVEJ, 16711680, {0, 1, 2, 0, 0, 0, 0}, {}},
        {"", "MOVEJ(1,\r2)\n", "MOVEJ(1,2)", false, MOVEJ, 16711680, {0, 1, 2, 0, 0, 0, 0}, {}},
        {"MOVEJ(9,9,9)",
         "MOVEJ(1,2,3) ' remarque",
         "MOVEJ(1,2,3) ' remarque",
         false,
         0,
         4144959,
         {0, 9, 9, 9, 0, 0, 0},
         {}},
        {"", "'MOVEJ(1,2,3)", "'MOVEJ(1,2,3)", true, 0, 4144959, {}, {}},
        {"", "   ", "", true, 0, 255, {}, {}},
        {"MOVEJ(1,2,3,4,5,6)", "MOVEJ(10,20)", "MOVEJ(10,20)", false, MOVEJ, 16711680, {0, 10, 20, 3, 4, 5, 6}, {}},
        {"MOVEJ(1,2,3,4,5,6)", "MOVEJ(10,20,30", "MOVEJ(10,20,30", false, MOVEJ, 16711680, {0, 1, 2, 3, 4, 5, 6}, {}},
        {"MOVEJ(9,9,9)", "MOVEJ()", "MOVEJ()", false, MOVEJ, 16711680, {0, 9, 9, 9, 0, 0, 0}, {}},
        {"MOVEJ(9,9,9)", "MOVEJ(1,,3)", "MOVEJ(1,,3)", false, MOVEJ, 16711680, {0, 1, 0, 3, 0, 0, 0}, {}},
        {"MOVEJ(1,2,3,4)", "MOVEJ(a,b,c)", "MOVEJ(a,b,c)", false, MOVEJ, 16711680, {0, 0, 0, 0, 4, 0, 0}, {}},
        {"", "POS(1) MOVEJ(5,6)", "POS(1) MOVEJ(5,6)", false, MOVEJ, 16711680, {0, 5, 6, 0, 0, 0, 0}, {}},
        {"", "MOVEJ(1 2, 1.5E1,-2D0)", "MOVEJ(1 2, 1.5E1,-2D0)", false, MOVEJ, 16711680, {0, 12, 15, -2, 0, 0, 0}, {}},
        {"", "MOVEJ(1,2,3,4,5,6,7,8)", "MOVEJ(1,2,3,4,5,6,7,8)", false, MOVEJ, 16711680, {0, 1, 2, 3, 4, 5, 6}, 7},
        {"", "MOVEV(1,2,3,4,5,6)", "MOVEV(1,2,3,4,5,6)", false, MOVEV, 14653050, {0, 1, 2, 3, 4, 5, 6}, {}},
        {"", "MOVEA(1,2,3)", "MOVEA(1,2,3)", false, MOVEA, 33023, {0, 1, 2, 3, 0, 0, 0}, {}},
        {"", "movesj(7)", "movesj(7)", false, MOVESJ, 133023, {0, 7, 0, 0, 0, 0, 0}, {}},
        {"", "MOVESV(7)", "MOVESV(7)", false, MOVESV, 233023, {0, 7, 0, 0, 0, 0, 0}, {}},
        {"", "MOVESA(7)", "MOVESA(7)", false, MOVESA, 333023, {0, 7, 0, 0, 0, 0, 0}, {}},
        {"", "PAUSE", "PAUSE", false, PAUSE, 1671168, {}, {}},
        {"", "END", "END", false, END, 250, {}, {}},
        {"", "SUSPEND", "SUSPEND", false, END, 250, {}, {}},
        {"", "PAUSE END", "PAUSE END", false, END, 250, {}, {}},
        {"", "END MOVEJ(4)", "END MOVEJ(4)", false, MOVEJ, 16711680, {0, 4, 0, 0, 0, 0, 0}, {}},
        {"", "MOVEA(1) MOVEV(2)", "MOVEA(1) MOVEV(2)", false, MOVEA, 33023, {0, 2, 0, 0, 0, 0, 0}, {}},
        {"", "XYZ(1,2)", "XYZ(1,2)", false, 0, 255, {}, {}},
    };
    // More rows to note: SUSPEND decodes as END, "END MOVEJ(4)" as MOVEJ and "PAUSE END" as END,
    // while "MOVEA(1) MOVEV(2)" takes MOVEA's code and colour with the argument 2.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne);
        ArgumentsLigne arguments{};
        // A non-empty precedente is decoded first into the same arguments, standing for an earlier
        // line of the run.
        if (*c.precedente) DecoderLigne(c.precedente, arguments);
        const std::string nettoyee = NettoyerLigne(c.ligne);
        EXPECT_EQ(nettoyee, c.nettoyee);
        EXPECT_EQ(LigneIgnoree(nettoyee), c.ignoree);
        // Ignored lines are not decoded, so their arguments are not checked.
        if (c.ignoree) continue;
        const LigneDecodee d = DecoderLigne(nettoyee, arguments);
        EXPECT_EQ(d.code, c.code);
        EXPECT_EQ(d.couleur, c.couleur);
        EXPECT_EQ(arguments, c.arguments);
        EXPECT_EQ(d.septieme, c.septieme);
    }
}

// A line of 10 MB, most of it arguments past the seventh, decodes like a
// short one.
TEST(LigneProgramme, TenMegabyteLine) {
    // Seven values, then ",8 8" repeated until the line passes 10 MB.
    std::string ligne = "\tMOVEJ(1,2,3,4,5,6,7";
    while (ligne.size() < (10u << 20)) ligne += ",8 8";
    ligne += ")\r\n";
    ArgumentsLigne arguments{};
    const std::string nettoyee = NettoyerLigne(ligne);
    // The cleaned line is 3 bytes shorter: the leading tab and the trailing CR LF.
    EXPECT_EQ(nettoyee.size(), ligne.size() - 3);
    const LigneDecodee d = DecoderLigne(nettoyee, arguments);
    EXPECT_EQ(d.code, MOVEJ);
    // Only the first six values reach the arguments; the seventh comes back apart and everything
    // after it is dropped.
    EXPECT_EQ(arguments, (ArgumentsLigne{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(d.septieme, 7);
}

TEST(DecouperLignes, EveryLineEnd) {
    struct Cas {
        const char* texte;
        std::vector<std::string> lignes;
    };
    // Empty text gives one empty line, and a final CR LF gives a final empty line. "\r\r\n" is a
    // lone CR followed by a CR LF, hence the empty line between A and B.
    const Cas cas[] = {
        {"", {""}},
        {"A", {"A"}},
        {"A\r\nB", {"A", "B"}},
        {"A\r\n", {"A", ""}},
        {"A\nB\rC", {"A", "B", "C"}},
        {"A\r\r\nB\n\nC", {"A", "", "B", "", "C"}},
    };
    for (const Cas& c : cas) EXPECT_EQ(DecouperLignes(c.texte), c.lignes) << c.texte;
}

}  // namespace
}  // namespace tarvel
