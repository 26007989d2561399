#pragma once
// One time step of one satellite under the Earth's inverse-square gravity, and the canvas mapping.

#include <cstdint>

namespace orbit {

// Advances satellite k by one tick of `dt` and tests it for a crash; true when it has crashed.
//
// With x, y, vx, vy the state at the start of the step, every operation rounded to extended
// precision in this order (semi-implicit Euler, velocity first):
//   r  = √(x·x + y·y)          r3 = r·(r·r)
//   ax = ((−x)·gm) / r3        ay = ((−y)·gm) / r3
//   vx' = ax·dt + vx           vy' = ay·dt + vy
//   x'  = vx'·dt + x           y'  = vy'·dt + y
//   distsat = single(√(x'·x' + y'·y'))
// and the satellite has crashed when the stored single distance is below 20.
//
// A satellite exactly at the centre, or so near it that r3 underflows to zero, has no defined
// pull; and a pass so near that the kick leaves the range of extended reals gives no
// representable state. In both cases, which only a satellite restarted inside the Earth can
// reach, the satellite stays where it was, keeps its velocity and is reported as crashed, so that
// the state never holds an infinity or a NaN. A distance beyond the range of singles is stored as
// the largest single.
bool StepSatellite(int k);

// The canvas pixel of satellite k: round(cx + x), round(cy + y), formed in extended precision.
std::int32_t CanvasX(int k);
std::int32_t CanvasY(int k);

}  // namespace orbit
