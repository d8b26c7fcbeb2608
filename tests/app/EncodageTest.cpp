#include <gtest/gtest.h>
#include <string>

#include "base/Encodage.h"

namespace tarvel {
namespace {

std::string Octet(int b) {
    return std::string(1, static_cast<char>(b));
}

// Characters checked against the published Windows-1252 table, not against
// our own: the ends of each range and the letters a French text uses.
TEST(Encodage, KnownCharacters) {
    struct Cas {
        int octet;
        const char* utf8;
    };
    const Cas cas[] = {
        {0x41, "A"},      {0x7F, "\x7F"}, {0x80, "€"}, {0x82, "‚"}, {0x8C, "Œ"}, {0x99, "™"}, {0x9C, "œ"}, {0x9F, "Ÿ"},
        {0xA0, "\u00A0"}, {0xB0, "°"},    {0xC0, "À"}, {0xC7, "Ç"}, {0xE8, "è"}, {0xE9, "é"}, {0xFF, "ÿ"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(AnsiVersUtf8(Octet(c.octet)), c.utf8) << std::hex << c.octet;
        EXPECT_EQ(Utf8VersAnsi(c.utf8), Octet(c.octet)) << std::hex << c.octet;
    }
    EXPECT_EQ(AnsiVersUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
}

// Every byte survives the trip to UTF-8 and back, alone and in one string.
TEST(Encodage, EveryByteRoundTrips) {
    std::string tous;
    for (int b = 0; b < 256; ++b) {
        EXPECT_EQ(Utf8VersAnsi(AnsiVersUtf8(Octet(b))), Octet(b)) << std::hex << b;
        tous += Octet(b);
    }
    EXPECT_EQ(Utf8VersAnsi(AnsiVersUtf8(tous)), tous);
}

// The five bytes Windows-1252 leaves undefined stand for the C1 controls of
// the same value, so a file holding them is written back unchanged. The other
// C1 controls have no byte: theirs mean other characters.
TEST(Encodage, UndefinedBytesAreTheirC1Controls) {
    for (int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        const std::string c1 = {'\xC2', static_cast<char>(b)};
        EXPECT_EQ(AnsiVersUtf8(Octet(b)), c1) << std::hex << b;
        EXPECT_EQ(Utf8VersAnsi(c1), Octet(b)) << std::hex << b;
    }
    for (const char* c1 : {"\xC2\x80", "\xC2\x8C", "\xC2\x9F"}) EXPECT_EQ(Utf8VersAnsi(c1), "?") << c1;
}

// A character Windows-1252 cannot hold, and each longest piece of malformed
// UTF-8 that could have begun a character, become one "?"; the byte that
// breaks a sequence starts the next character.
TEST(Encodage, WhatWindows1252CannotHoldBecomesAQuestionMark) {
    struct Cas {
        const char *nom, *utf8, *ansi;
    };
    const Cas cas[] = {
        {"outside the code page, 2 bytes", "aĀz", "a?z"},
        {"outside the code page, 3 bytes", "a中z", "a?z"},
        {"outside the code page, 4 bytes", "a\xF0\x9F\x98\x80z", "a?z"},
        {"lead byte, then a letter", "\xC3\x41", "?A"},
        {"lead byte at the end", "a\xC3", "a?"},
        {"lead byte, then another character", "\xC3\xC3\xA9", "?\xE9"},
        {"three-byte start, then a letter", "\xE2\x82z", "?z"},
        {"three-byte start at the end", "\xE2\x82", "?"},
        {"four-byte start, then a letter", "\xF0\x9F\x98z", "?z"},
        {"stray continuation bytes", "a\x80\xBFz", "a??z"},
        {"overlong two bytes", "\xC0\x80\xC1\x81", "????"},
        {"overlong three bytes", "\xE0\x80\xAF", "???"},
        {"overlong four bytes", "\xF0\x80\x80\xAF", "????"},
        {"surrogate", "\xED\xA0\x80", "???"},
        {"smallest three bytes, last before the surrogates", "\xE0\xA0\x80\xED\x9F\xBFz", "??z"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "????"},
        {"bytes that never start a character", "\xF5\x80\xFE\xFFz", "????z"},
        {"largest character, then a letter", "\xF4\x8F\xBF\xBFz", "?z"},
    };
    for (const Cas& c : cas) EXPECT_EQ(Utf8VersAnsi(c.utf8), c.ansi) << c.nom;
}

}  // namespace
}  // namespace tarvel
