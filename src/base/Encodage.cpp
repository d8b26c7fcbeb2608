#include "base/Encodage.h"

#include <array>
#include <cstdint>

namespace tarvel {

namespace {

// Code points of bytes 0x80..0x9F; 0 where Windows-1252 leaves the byte
// undefined (kept as the C1 control of the same value).
constexpr std::array<char32_t, 32> kPlage80{0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// What malformed UTF-8 reads as; Windows-1252 cannot hold it, so it is
// written "?" like any other such character.
constexpr char32_t kRemplacement = 0xFFFD;

char32_t PointDeCode(unsigned char octet) {
    if (octet >= 0x80 && octet <= 0x9F && kPlage80[octet - 0x80] != 0) return kPlage80[octet - 0x80];
    return octet;
}

void AjouterUtf8(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char OctetAnsi(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kPlage80.size(); ++i) {
        if (kPlage80[i] == c || (kPlage80[i] == 0 && c == 0x80 + i)) return static_cast<char>(0x80 + i);
    }
    return '?';
}

// How many bytes follow a first byte, or -1 for a byte that starts no
// character (a continuation byte, an overlong C0 or C1, F5 and above).
int Suite(unsigned char tete) {
    if (tete < 0x80) return 0;
    if (tete < 0xC2 || tete > 0xF4) return -1;
    return tete < 0xE0 ? 1 : tete < 0xF0 ? 2 : 3;
}

// The second byte's range after some first bytes is narrower: the rest would
// be overlong forms, surrogates or code points past U+10FFFF.
std::array<unsigned char, 2> PlageSecondOctet(unsigned char tete) {
    switch (tete) {
        case 0xE0:
            return {0xA0, 0xBF};
        case 0xED:
            return {0x80, 0x9F};
        case 0xF0:
            return {0x90, 0xBF};
        case 0xF4:
            return {0x80, 0x8F};
        default:
            return {0x80, 0xBF};
    }
}

struct CaractereLu {
    char32_t c;
    std::size_t octets;
};

// The character that starts at utf8[i]. A sequence broken off reads as one
// replacement for the bytes that could still have begun a character, so the
// byte that breaks it starts the next one.
CaractereLu LireCaractere(std::string_view utf8, std::size_t i) {
    auto tete = static_cast<unsigned char>(utf8[i]);
    int suite = Suite(tete);
    if (suite <= 0) return {suite == 0 ? tete : kRemplacement, 1};
    char32_t c = tete & (0x3F >> suite);
    auto [min, max] = PlageSecondOctet(tete);
    for (std::size_t n = 1; n <= static_cast<std::size_t>(suite); ++n) {
        if (i + n >= utf8.size()) return {kRemplacement, n};
        auto octet = static_cast<unsigned char>(utf8[i + n]);
        if (octet < min || octet > max) return {kRemplacement, n};
        c = (c << 6) | (octet & 0x3F);
        min = 0x80;
        max = 0xBF;
    }
    return {c, static_cast<std::size_t>(suite) + 1};
}

}  // namespace

std::string AnsiVersUtf8(std::string_view ansi) {
    std::string s;
    s.reserve(ansi.size());
    for (char c : ansi) AjouterUtf8(s, PointDeCode(static_cast<unsigned char>(c)));
    return s;
}

std::string Utf8VersAnsi(std::string_view utf8) {
    std::string s;
    s.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        CaractereLu lu = LireCaractere(utf8, i);
        s += OctetAnsi(lu.c);
        i += lu.octets;
    }
    return s;
}

}  // namespace tarvel
