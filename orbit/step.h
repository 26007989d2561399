// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One time step of one satellite under the Earth's inverse-square gravity, and the canvas mapping.

#include <cfloat>
#include <cstdint>

#include "orbit/reals.h"

namespace orbit {

// A satellite has crashed when its distance from the Earth's centre, stored as a single after a
// step, is less than this many pixels: the radius of the Earth's picture.
inline constexpr float kCrashRadius = 20.0f;

// Whether a stored distance is that of a crashed satellite.
constexpr bool Crashed(float distance) {
    return distance < kCrashRadius;
}

// The launch point lies this many pixels above the Earth's centre, and a satellite waiting there
// has this distance stored. It lies on the crash radius, not within it: so a waiting satellite is
// never taken for a crashed one, which is how the two are told apart.
inline constexpr std::int32_t kLaunchDistance = 20;
static_assert(!Crashed(kLaunchDistance), "the launch point must lie outside the crash radius");

// One satellite's values, wherever they are kept: the program's module-level state, or a state
// of a test's or a benchmark's own.
template <class Real>
struct Satellite {
    Real& x;
    Real& y;
    Real& vx;
    Real& vy;
    Real& ax;
    Real& ay;
    float& distance;
};

// Advances a satellite by one tick of `dt` under the pull `gm` and tests it for a crash; true when
// it has crashed.
//
// With x, y, vx, vy the state at the start of the step, every operation rounded to extended
// precision in this order (semi-implicit Euler, velocity first):
//   r  = √(x·x + y·y)          r3 = r·(r·r)
//   ax = ((−x)·gm) / r3        ay = ((−y)·gm) / r3
//   vx' = ax·dt + vx           vy' = ay·dt + vy
//   x'  = vx'·dt + x           y'  = vy'·dt + y
//   distance = single(√(x'·x' + y'·y'))
// and the satellite has crashed when the stored single distance is below kCrashRadius.
//
// A satellite exactly at the centre, or so near it that r3 underflows to zero, has no defined
// pull; and a pass so near that the kick leaves the range of extended reals gives no
// representable state. In both cases, which only a satellite restarted inside the Earth can
// reach, the satellite stays where it was, keeps its velocity and is reported as crashed, so that
// the state never holds an infinity or a NaN. A distance beyond the range of singles is stored as
// the largest single.
//
// Real is the build's Extended, or either of long double (where it is the x87 format) and
// SoftExtended, which give the same bits.
template <class Real>
bool Advance(const Satellite<Real>& s, std::int32_t gm, double dt) {
    const Real x = s.x, y = s.y, vx = s.vx, vy = s.vy;
    const Real g = gm;  // exact: an integer and a double enter with their own values
    const Real h = dt;

    const Real r = Sqrt(x * x + y * y);
    const Real r3 = r * (r * r);
    if (r3 == 0) {
        return true;  // at the centre: no pull to apply, stopped where it is
    }
    const Real ax = ((-x) * g) / r3;
    const Real ay = ((-y) * g) / r3;

    const Real nvx = ax * h + vx;
    const Real nvy = ay * h + vy;
    const Real nx = nvx * h + x;
    const Real ny = nvy * h + y;
    if (!(IsFinite(nvx) && IsFinite(nvy) && IsFinite(nx) && IsFinite(ny))) {
        return true;  // the kick left the range of reals: stopped where it is
    }
    s.ax = ax;
    s.ay = ay;
    s.vx = nvx;
    s.vy = nvy;
    s.x = nx;
    s.y = ny;

    // A satellite flung beyond the range of singles is stored at the largest single: far from any
    // crash, and a conversion that stays within the type.
    const Real d = Sqrt(nx * nx + ny * ny);
    s.distance = d > FLT_MAX ? FLT_MAX : static_cast<float>(d);
    return Crashed(s.distance);
}

// Advance for satellite k of the program's module-level state, with its gm and dt.
bool StepSatellite(int k);

// The canvas pixel of a position: round(centre + position), formed in extended precision.
std::int32_t CanvasCoordinate(std::int32_t centre, Extended position);

// The canvas pixel of satellite k of the module-level state: CanvasCoordinate of cx + x, cy + y.
std::int32_t CanvasX(int k);
std::int32_t CanvasY(int k);

}  // namespace orbit
