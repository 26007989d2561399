// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether this run computes the simulation's reals exactly: the one check that every test of
// exact results runs first, so that a machine or a tool that cannot compute them (Valgrind works
// the x87's long double with 53 bits, and so does a build with -mpc64) fails loudly, once, with
// the reason, instead of failing or passing the exact tests for nothing.

#include <QString>
#include <cfenv>
#include <cfloat>
#include <limits>
#include <type_traits>

#include "orbit/reals.h"

namespace testing {

// The value as computed at run time, out of the compiler's sight: a volatile copy for long double;
// the software type's operations are out-of-line calls that the compiler does not work out.
template <class Real>
Real AtRunTime(Real value) {
    if constexpr (std::is_class_v<Real>) {
        return value;
    } else {
        volatile Real copy = value;
        return copy;
    }
}

// Empty when the extended reals keep a 64-bit significand and round to nearest with ties to even
// at run time; else what is wrong, and what to do.
inline QString ExactArithmeticProblem() {
    using orbit::Extended;
    const Extended one = AtRunTime(Extended{1});
    const Extended lastBit = AtRunTime(Extended{0x1p-63});
    const Extended halfLastBit = AtRunTime(Extended{0x1p-64});
    const QString why = QStringLiteral(
        " The exact results of the orbit tests need long double with a 64-bit significand, "
        "rounded to nearest with ties to even. Valgrind computes it with 53 bits, and so does a "
        "build with -mpc64: run these tests natively, without either.");

    if constexpr (std::is_same_v<Extended, long double>) {
        if (LDBL_MANT_DIG != 64 || std::numeric_limits<long double>::digits != 64) {
            return QStringLiteral("long double has a %1-bit significand.").arg(LDBL_MANT_DIG) + why;
        }
        if (std::fegetround() != FE_TONEAREST) {
            return QStringLiteral("the rounding mode is not to nearest.") + why;
        }
    }
    if (one + lastBit == one) {
        return QStringLiteral(
                   "1 + 2^-63 == 1 in long double at run time: the machine rounds long double to "
                   "fewer than 64 bits.") +
               why;
    }
    // Halfway cases go to the even neighbour: down from 1, up from 1 + 2^-63.
    if (!(one + halfLastBit == one && (one + lastBit) + halfLastBit == one + 2 * lastBit)) {
        return QStringLiteral("long double does not round ties to even.") + why;
    }
    return {};
}

}  // namespace testing
