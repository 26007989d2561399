// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "orbit/reals.h"

#include <cmath>
#include <limits>

namespace orbit {

std::int32_t RoundToInt32(Extended value) {
#if VOSTRELLE_SOFT_EXTENDED
    return RoundToNearestInt32(value);
#else
    // rint rounds in the current mode, which the program leaves at to-nearest, ties to even.
    const Extended rounded = std::rint(value);
    if (!(rounded >= -2147483648.0L)) {  // also NaN
        return std::numeric_limits<std::int32_t>::min();
    }
    if (rounded > 2147483647.0L) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(rounded);
#endif
}

std::int32_t AddSaturated(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (sum < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(sum);
}

}  // namespace orbit
