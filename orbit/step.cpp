// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "orbit/step.h"

#include "orbit/state.h"

namespace orbit {

using namespace Unit2;

// The braces bind references to slot k's elements, so Advance writes straight into the module
// state.
bool StepSatellite(int k) {
    return Advance<Extended>({xsat[k], ysat[k], vxsat[k], vysat[k], axsat[k], aysat[k], distsat[k]},
                             gm, dt);
}

// Centre 200 and position −20.25 sum to 179.75, giving pixel 180.
std::int32_t CanvasCoordinate(std::int32_t centre, Extended position) {
    return RoundToInt32(static_cast<Extended>(centre) + position);
}

std::int32_t CanvasX(int k) {
    return CanvasCoordinate(cx, xsat[k]);
}
// No sign flip, as ysat already grows downwards.
std::int32_t CanvasY(int k) {
    return CanvasCoordinate(cy, ysat[k]);
}

}  // namespace orbit
