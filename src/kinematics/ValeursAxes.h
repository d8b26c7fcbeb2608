#pragma once
// Joint values of a robot: entry k is the value of element k (degrees for a
// rotary element, model length units for a linear one). Entry 0, the base,
// is never set by the solvers; a robot has at most seven axes.
#include <array>

namespace tarvel {

using ValeursAxes = std::array<double, 8>;

}  // namespace tarvel
