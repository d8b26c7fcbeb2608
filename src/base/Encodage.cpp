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
        auto octet = static_cast<unsigned char>(utf8[i]);
        int suite = octet >= 0xF0 ? 3 : octet >= 0xE0 ? 2 : octet >= 0xC0 ? 1 : 0;
        char32_t c = suite == 0 ? octet : octet & (0x3F >> suite);
        std::size_t j = i + 1;
        for (; j < utf8.size() && j <= i + static_cast<std::size_t>(suite); ++j) {
            c = (c << 6) | (static_cast<unsigned char>(utf8[j]) & 0x3F);
        }
        s += (octet >= 0x80 && octet < 0xC0) ? '?' : OctetAnsi(c);
        i = j;
    }
    return s;
}

}  // namespace tarvel
