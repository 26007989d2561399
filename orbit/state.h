// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simulation state of the three satellite slots: module-level variables of the window's unit,
// living as long as the program and holding zero when it starts. Per-satellite values are arrays
// indexed by satellite number, 1 to 3.
//
// Units: the plane's unit is the canvas pixel, with the origin at the Earth's centre, x to the
// right and y downwards (so "up" is negative y); time is counted in ticks of `dt` units.

#include <cassert>
#include <cstdint>

#include "orbit/reals.h"

namespace Unit2 {

// An array indexed by satellite number 1, 2 or 3; there is no element 0.
template <class T>
class SatArray {
public:
    T& operator[](int k) {
        assert(k >= 1 && k <= 3);
        return values_[k - 1];
    }
    const T& operator[](int k) const {
        assert(k >= 1 && k <= 3);
        return values_[k - 1];
    }

private:
    T values_[3]{};
};

using orbit::Extended;

extern SatArray<Extended> xsat;        // position, pixels right of the centre
extern SatArray<Extended> ysat;        // position, pixels below the centre
extern SatArray<Extended> vxsat;       // velocity, pixels per time unit
extern SatArray<Extended> vysat;       // velocity, down positive
extern SatArray<Extended> axsat;       // acceleration of the latest step
extern SatArray<Extended> aysat;       // acceleration of the latest step
extern SatArray<std::int32_t> actsat;  // 1 in flight, 0 not
extern SatArray<float> distsat;        // distance from the centre after the latest step

extern std::int32_t gm;        // gravitational parameter, pixels³ per time unit²
extern double dt;              // simulated time per tick
extern std::int32_t cx, cy;    // the Earth's centre on the orbit canvas
extern std::int32_t numcrash;  // the satellite whose crash is being handled

}  // namespace Unit2
