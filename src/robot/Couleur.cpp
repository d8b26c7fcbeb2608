#include <cmath>

#include "robot/Robot.h"

namespace tarvel {

CouleurRGB DecomposerCouleur(int32_t c) {
    auto v = static_cast<int64_t>(c);
    int64_t b = static_cast<int64_t>(std::floor(static_cast<double>(v) / 65536.0));
    int64_t g = static_cast<int64_t>(std::floor(static_cast<double>(v - 65536 * b) / 256.0));
    int64_t r = v - 65536 * b - 256 * g;
    return {static_cast<int32_t>(r), static_cast<int32_t>(g), static_cast<int32_t>(b)};
}

}  // namespace tarvel
