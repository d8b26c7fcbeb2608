#pragma once
// Joint values of a robot: entry k is the value of element k (degrees for a
// rotary element, model length units for a linear one). Entry 0, the base,
// is never set by the solvers; a robot has at most seven axes.
#include <array>
#include <cstddef>

namespace tarvel {

// Indexed by an element number, an int like every index of the robot.
struct ValeursAxes : std::array<double, 8> {
    double& operator[](int k) { return std::array<double, 8>::operator[](static_cast<std::size_t>(k)); }
    const double& operator[](int k) const { return std::array<double, 8>::operator[](static_cast<std::size_t>(k)); }
};

}  // namespace tarvel
