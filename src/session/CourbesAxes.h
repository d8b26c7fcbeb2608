#pragma once
// The curves of the axes over a program's time: position, speed and
// acceleration of each axis and the tool point's speed, worked out from each
// timed move's profile rather than from the steps drawn, so that the corners
// of the trapezoids fall where the profile puts them.
#include <cstddef>
#include <string>
#include <vector>

#include "kinematics/ValeursAxes.h"
#include "robot/Robot.h"
#include "session/Chronologie.h"

namespace tarvel {

struct PointCourbes {
    double temps = 0;                                   // program time, seconds
    ValeursAxes position{}, vitesse{}, acceleration{};  // entry k for axis k, per second and per second²
    double vitesseOutil = 0;                            // the tool point's speed, length units of the robot per second
};

struct CourbesAxes {
    int axes = 0;  // axes 1 to `axes` are sampled
    // In time order. Where the acceleration jumps (a move's start and end,
    // the ends of its ramps) two points share the time: the value just before,
    // then the value just after.
    std::vector<PointCourbes> points;
};

// About `echantillons` points spread evenly over the whole time, plus the
// corners of every move (its start, the ends of its ramps, its end) while
// those times number at most `echantillons`: past that a move is shorter than
// the spacing and its corners would only weigh on the charts; the first and
// the last move keep theirs. A move cut short ends at its fraction; after a
// move's end the axes stand still. No moves: no points.
CourbesAxes CalculerCourbes(const Chronologie& chrono, const Robot& robot, std::size_t echantillons = 2000);

// The curves as CSV: the header "temps,axe1_position,axe1_vitesse,
// axe1_acceleration,…,outil_vitesse", then one line per point, each number in
// the shortest text that reads back to the same value.
std::string TexteCsvCourbes(const CourbesAxes& courbes);

}  // namespace tarvel
