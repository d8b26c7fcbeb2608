/*
 * Turns colour numbers from robot files into red, green and blue components: numbers up to 15 pick
 * an entry of a fixed 16-colour table, larger ones are split into base-256 digits with red lowest.
 */
#include <array>
#include <cmath>

#include "robot/Robot.h"

namespace tarvel {

namespace {

constexpr std::array<CouleurRGB, 16> kPalette{{{0, 0, 0},
                                               {0, 0, 128},
                                               {0, 128, 0},
                                               {0, 128, 128},
                                               {128, 0, 0},
                                               {128, 0, 128},
                                               {128, 128, 0},
                                               {192, 192, 192},
                                               {128, 128, 128},
                                               {0, 0, 255},
                                               {0, 255, 0},
                                               {0, 255, 255},
                                               {255, 0, 0},
                                               {255, 0, 255},
                                               {255, 255, 0},
                                               {255, 255, 255}}};

}  // namespace

CouleurRGB DecomposerCouleur(int32_t c) {
    auto v = static_cast<int64_t>(c);
    // floor keeps green and red within 0..255 even for a negative number, whose sign goes to blue:
    // 33023 gives blue 0, green 128, red 255; -1 gives blue -1, green 255, red 255.
    int64_t b = static_cast<int64_t>(std::floor(static_cast<double>(v) / 65536.0));
    int64_t g = static_cast<int64_t>(std::floor(static_cast<double>(v - 65536 * b) / 256.0));
    int64_t r = v - 65536 * b - 256 * g;
    return {static_cast<int32_t>(r), static_cast<int32_t>(g), static_cast<int32_t>(b)};
}

CouleurRGB CouleurFichier(int32_t c) {
    return c > 15 ? DecomposerCouleur(c) : kPalette[static_cast<std::size_t>(c)];
}

}  // namespace tarvel
