// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "orbit/state.h"

namespace Unit2 {

// Defines the one copy of the state that StepSatellite updates in place.
SatArray<Extended> xsat;
SatArray<Extended> ysat;
SatArray<Extended> vxsat;
SatArray<Extended> vysat;
SatArray<Extended> axsat;
SatArray<Extended> aysat;
SatArray<std::int32_t> actsat;
SatArray<float> distsat;

std::int32_t gm = 0;
// While this is zero, a step changes no position or velocity.
double dt = 0;
std::int32_t cx = 0, cy = 0;
std::int32_t numcrash = 0;

}  // namespace Unit2
