// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The flights that the benchmarks fly: three satellites on closed orbits that stay on the canvas
// and well clear of the Earth for as long as a run lasts.
//
// A satellite launched from the launch point always comes back to it, and the launch point is on
// the crash circle, so a launch alone ends in a crash. Each satellite is therefore given some
// thrust to the right before its launch, and at the top of its first arc (where it stops moving
// away from the Earth) a burn to the right and down, along its motion, which lifts the low point
// of its orbit well above the crash circle. With the thrusts below the orbits reach 92, 139 and
// 198 pixels from the centre and come no closer than 29, 49 and 53; each flight uses at most 26
// of the 30 units of fuel.

#include <cmath>

#include "orbit/state.h"

namespace bench {

struct Flight {
    int launchRight;  // thrusts to the right before the launch
    int burnRight;    // thrusts to the right, then down, at the top of the first arc
    int burnDown;
};

inline constexpr Flight kFlights[3] = {{0, 10, 10}, {8, 9, 9}, {12, 7, 7}};

// Satellite k's position and velocity as doubles: enough to steer by and to report, and the same
// whichever type holds the simulation's reals.
struct Motion {
    double x, y, vx, vy;
};

inline Motion MotionOf(int k) {
    return {static_cast<double>(Unit2::xsat[k]), static_cast<double>(Unit2::ysat[k]),
            static_cast<double>(Unit2::vxsat[k]), static_cast<double>(Unit2::vysat[k])};
}

// Whether satellite k has stopped moving away from the Earth's centre.
inline bool PastTopOfArc(int k) {
    const Motion m = MotionOf(k);
    return m.x * m.vx + m.y * m.vy <= 0;
}

// The nearest and the farthest distance of satellite k's present orbit, from its energy and
// angular momentum (a two-body estimate, for the report only).
struct Reach {
    double nearest, farthest;
};

inline Reach OrbitReach(int k) {
    const Motion m = MotionOf(k);
    const double gm = Unit2::gm;
    const double r = std::sqrt(m.x * m.x + m.y * m.y);
    const double energy = (m.vx * m.vx + m.vy * m.vy) / 2 - gm / r;
    const double h = m.x * m.vy - m.y * m.vx;
    if (!(energy < 0)) {
        return {r, INFINITY};
    }
    const double a = -gm / (2 * energy);
    const double e2 = 1 + 2 * energy * h * h / (gm * gm);
    const double e = e2 > 0 ? std::sqrt(e2) : 0;
    return {a * (1 - e), a * (1 + e)};
}

}  // namespace bench
