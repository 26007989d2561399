#include "orbit/step.h"

#include <cfloat>

#include "orbit/state.h"

namespace orbit {

using namespace Unit2;

bool StepSatellite(int k) {
    const Extended x = xsat[k], y = ysat[k], vx = vxsat[k], vy = vysat[k];
    const Extended g = gm;  // exact: an integer and a double enter with their own values
    const Extended h = dt;

    const Extended r = Sqrt(x * x + y * y);
    const Extended r3 = r * (r * r);
    if (r3 == 0) {
        return true;  // at the centre: no pull to apply, stopped where it is
    }
    const Extended ax = ((-x) * g) / r3;
    const Extended ay = ((-y) * g) / r3;

    const Extended nvx = ax * h + vx;
    const Extended nvy = ay * h + vy;
    const Extended nx = nvx * h + x;
    const Extended ny = nvy * h + y;
    if (!(IsFinite(nvx) && IsFinite(nvy) && IsFinite(nx) && IsFinite(ny))) {
        return true;  // the kick left the range of reals: stopped where it is
    }
    axsat[k] = ax;
    aysat[k] = ay;
    vxsat[k] = nvx;
    vysat[k] = nvy;
    xsat[k] = nx;
    ysat[k] = ny;

    // A satellite flung beyond the range of singles is stored at the largest single: far from any
    // crash, and a conversion that stays within the type.
    const Extended d = Sqrt(nx * nx + ny * ny);
    distsat[k] = d > FLT_MAX ? FLT_MAX : static_cast<float>(d);
    return distsat[k] < 20.0f;
}

std::int32_t CanvasX(int k) {
    return RoundToInt32(static_cast<Extended>(cx) + xsat[k]);
}
std::int32_t CanvasY(int k) {
    return RoundToInt32(static_cast<Extended>(cy) + ysat[k]);
}

}  // namespace orbit
