/*
 * Pins down how numbers are read from text, both leniently and strictly, how doubles become 16-
 * and 32-bit integers, and how they are written back as text. It also covers the fixed formats for
 * two decimals and for a time of day, and the helpers that cut or replace text. Each table-driven
 * test streams the failing input next to its expectation, so a failure names its case.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "base/Conventions.h"
#include "base/Erreurs.h"

namespace tarvel {
namespace {

TEST(LireNombre, LenientReading) {
    struct Cas {
        const char* texte;
        double attendu;
    };
    // Spaces and tabs are skipped anywhere, even inside the number (" 1 2" gives 12, "- 4" gives
    // -4). D or d is an exponent letter like E. Reading stops at the first character that cannot
    // continue the number: "3x4" gives 3, and "7,5" gives 7 because a comma is no decimal mark.
    // Text with no digit gives 0, and so does "--1". A dangling exponent letter or sign is
    // dropped, so "1E+" gives 1.
    const Cas cas[] = {
        {"12", 12},     {"  2.6", 2.6}, {" 1 2", 12},         {"1 2.5 3", 12.53}, {"1.5D2", 150},
        {"1.5d2", 150}, {"2E+01", 20},  {"1.5e-003", 0.0015}, {"abc", 0},         {"", 0},
        {"-", 0},       {".", 0},       {"-.5", -0.5},        {"+3", 3},          {"- 4", -4},
        {"12abc", 12},  {"1E", 1},      {"1E+", 1},           {"3x4", 3},         {"7,5", 7},
        {"\t-2\t", -2}, {"0.1", 0.1},   {"1E 2", 100},        {"--1", 0},
    };
    for (const Cas& c : cas) EXPECT_EQ(LireNombre(c.texte), c.attendu) << '"' << c.texte << '"';
}

TEST(LireNombre, ExtremesAndEndPosition) {
    // Out-of-range exponents saturate to infinity or zero instead of failing.
    EXPECT_EQ(LireNombre("1E999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(LireNombre("-1E999"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(LireNombre("1E-999"), 0.0);
    EXPECT_EQ(LireNombre("0.000000000000000000000000000000000000000000000000000000000000000000000001"), 1e-72);
    // Digits past what a double holds still count toward the magnitude: 400 ones are about
    // 1.11E399, and E-399 brings that back to 1.111…
    EXPECT_EQ(LireNombre(std::string(400, '1') + "E-399"), LireNombre("1.111111111111111111111"));

    std::string t = " 12.5 7";
    double v = 0;
    // The pointer form reads no further than the given end, here " 12.", and stores the value in
    // v. It returns where reading stopped: the dot, with no digit after it inside the range, is
    // left unread, so the end is at 3.
    const char* fin = LireNombre(t.data(), t.data() + 4, v);
    EXPECT_EQ(v, 12);
    EXPECT_EQ(fin, t.data() + 3);
    std::string sans = "x1";
    // With no number at the start, it returns the start itself and sets v to 0.
    EXPECT_EQ(LireNombre(sans.data(), sans.data() + sans.size(), v), sans.data());
    EXPECT_EQ(v, 0);
}

// Unlike LireNombre, spaces are allowed only around the number. An inner space, a comma, a
// trailing letter, a lone dot or an exponent without digits throws ErreurConversion.
TEST(ConvertirStrict, WholeTextMustBeANumber) {
    EXPECT_EQ(ConvertirStrict(" 2.5 "), 2.5);
    EXPECT_EQ(ConvertirStrict("-3"), -3);
    EXPECT_EQ(ConvertirStrict("1e3"), 1000);
    for (const char* mauvais : {"", " ", "abc", "1,5", "1 2", "2x", "--1", ".", "1e"}) {
        EXPECT_THROW(ConvertirStrict(mauvais), ErreurConversion) << '"' << mauvais << '"';
    }
}

TEST(VersEntier, RoundsHalvesToEvenAndChecksWidth) {
    struct Cas {
        double valeur;
        int attendu;
    };
    // Exact halves go to the even neighbour (2.5 to 2, 3.5 to 4, -0.5 to 0); anything else goes to
    // the nearest integer.
    const Cas cas[] = {{2.5, 2},  {3.5, 4},   {-2.5, -2}, {-3.5, -4},       {2.6, 3},
                       {-0.5, 0}, {12.5, 12}, {13.5, 14}, {32767.4, 32767}, {-32768, -32768}};
    for (const Cas& c : cas) EXPECT_EQ(VersInt16(c.valeur), c.attendu) << c.valeur;
    EXPECT_EQ(VersInt16(LireNombre("  2.6")), 3);
    // The width check applies to the rounded value: 32767.4 rounds to 32767 and fits, 32767.5
    // rounds to 32768 and throws, and -32768.6 rounds to -32769 and throws. NaN throws too.
    EXPECT_THROW(VersInt16(40000), ErreurDepassement);
    EXPECT_THROW(VersInt16(32767.5), ErreurDepassement);
    EXPECT_THROW(VersInt16(-32768.6), ErreurDepassement);
    EXPECT_THROW(VersInt16(std::nan("")), ErreurDepassement);
    EXPECT_EQ(VersInt32(40000), 40000);
    EXPECT_EQ(VersInt32(2147483647.4), 2147483647);
    EXPECT_THROW(VersInt32(2147483647.5), ErreurDepassement);
    EXPECT_THROW(VersInt32(-1e10), ErreurDepassement);
}

TEST(TexteNombre, ShortestFifteenDigits) {
    struct Cas {
        double valeur;
        const char* attendu;
    };
    // At most 15 significant digits with trailing zeros dropped, so 0.1 + 0.2 prints "0.3" and 1 +
    // 2^-52 prints "1". Negative zero prints "0". Below 1E-05 and from 1E+15 up, the exponent form
    // with a sign and at least two digits is used: 0.00001 stays plain, 0.000001 becomes "1E-06".
    const Cas cas[] = {
        {0.1 + 0.2, "0.3"},
        {1e-20, "1E-20"},
        {1.5e-20, "1.5E-20"},
        {0, "0"},
        {-0.0, "0"},
        {12, "12"},
        {-12.5, "-12.5"},
        {1e15, "1E+15"},
        {123456789012345, "123456789012345"},
        {0.00001, "0.00001"},
        {0.000001, "1E-06"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {1e100, "1E+100"},
        {100, "100"},
        {1 + 0x1p-52, "1"},
        {-1234.5678, "-1234.5678"},
    };
    for (const Cas& c : cas) EXPECT_EQ(TexteNombre(c.valeur), c.attendu) << c.valeur;
}

TEST(TexteNombre, SinglePrecisionAndReadBack) {
    // Single precision keeps 7 significant digits (12345678 becomes 1.234568E+07), and the loop
    // checks that the text reads back to the same float.
    EXPECT_EQ(TexteNombreSimple(0.25f), "0.25");
    EXPECT_EQ(TexteNombreSimple(0.1f), "0.1");
    EXPECT_EQ(TexteNombreSimple(12345678.0f), "1.234568E+07");
    EXPECT_EQ(TexteNombreSimple(-1.5f), "-1.5");
    for (float v : {0.25f, 0.1f, 3.14159f, -273.15f, 1e-8f, 6.02e23f}) {
        EXPECT_EQ(static_cast<float>(LireNombre(TexteNombreSimple(v))), v) << v;
    }
}

TEST(TexteNombre, ExactTextReadsBackTheSameDouble) {
    // The exact form writes as many digits as needed for LireNombre to return the very same
    // double: 17 for 0.1 + 0.2, and enough for the smallest subnormal 5e-324.
    EXPECT_EQ(TexteNombreExact(0.5), "0.5");
    EXPECT_EQ(TexteNombreExact(0.25), "0.25");
    EXPECT_EQ(TexteNombreExact(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(TexteNombreExact(-100), "-100");
    EXPECT_EQ(TexteNombreExact(1e-20), "1E-20");
    for (double v : {0.1 + 0.2, 1.0 / 3, -2.0 / 7, 123456.789e10, 5e-324, 1e300}) {
        EXPECT_EQ(LireNombre(TexteNombreExact(v)), v) << TexteNombreExact(v);
    }
}

TEST(Formats, TwoDecimalsAndTimeOfDay) {
    struct Cas {
        double valeur;
        const char* attendu;
    };
    // Halves of the written decimal round away from zero even when the binary value lies just
    // below them (1.005 gives 1.01). A small negative that rounds to zero prints no minus sign,
    // and 1e20 is written out in full, with no exponent.
    const Cas cas[] = {{0, "0.00"},         {2.345, "2.35"},  {-2.345, "-2.35"}, {1.005, "1.01"},
                       {0.004, "0.00"},     {0.005, "0.01"},  {-0.001, "0.00"},  {99.999, "100.00"},
                       {1234.5, "1234.50"}, {0.0001, "0.00"}, {12, "12.00"},     {1e20, "100000000000000000000.00"}};
    for (const Cas& c : cas) EXPECT_EQ(FormatDeuxDecimales(c.valeur), c.attendu) << c.valeur;
    // The argument is seconds since midnight: 13*3600 + 5*60 + 9 = 47109 gives "13:05:09".
    EXPECT_EQ(FormatHeure(0), "00:00:00");
    EXPECT_EQ(FormatHeure(3600 * 13 + 60 * 5 + 9), "13:05:09");
    EXPECT_EQ(FormatHeure(86399), "23:59:59");
}

TEST(TexteHelpers, BeforeAfterReplace) {
    // Text before the first occurrence. An empty string comes back both when the character is
    // first and when it is absent, so the two cases cannot be told apart.
    EXPECT_EQ(TexteAvant("ab cd ef", ' '), "ab");
    EXPECT_EQ(TexteAvant(" ab", ' '), "");
    EXPECT_EQ(TexteAvant("abc", ' '), "");
    EXPECT_EQ(TexteApres("ab cd ef", ' '), "cd ef");
    EXPECT_EQ(TexteApres("ab ", ' '), "");
    EXPECT_EQ(TexteApres("abc", ' '), "");
    // Text after the last occurrence, as when taking a file name off a backslash path.
    EXPECT_EQ(TexteApresDernier("a\\b\\c.stl", '\\'), "c.stl");
    EXPECT_EQ(TexteApresDernier("abc", '\\'), "");
    EXPECT_EQ(TexteAvant("MoveJ", 'j'), "");  // case-sensitive
    // The argument order is search text, replacement, then subject.
    EXPECT_EQ(RemplacerTexte("\t", " ", "a\tb\t\tc"), "a b  c");
    EXPECT_EQ(RemplacerTexte("aa", "a", "aaaaa"), "aaa");  // no overlap, no re-search
    EXPECT_EQ(RemplacerTexte("a", "aa", "aba"), "aabaa");
    // An empty search text leaves the subject unchanged, with no endless loop.
    EXPECT_EQ(RemplacerTexte("", "x", "abc"), "abc");
}

}  // namespace
}  // namespace tarvel
