#pragma once
// The simulation's number types and its one rounding rule.
//
// Positions, velocities and accelerations are 80-bit extended reals (64-bit significand, 15-bit
// exponent). Every operation on them is rounded to that precision, to nearest with ties to even,
// and carried out in exactly the order the code writes it; the build forbids contraction and
// fast-math so that the compiler keeps it that way.

#include <cfloat>
#include <cstdint>

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && LDBL_MIN_EXP == -16381,
              "Vostrelle's simulation needs long double to be the 80-bit extended format "
              "(64-bit significand, as on x86 and x86-64 with GCC or Clang); this compiler's "
              "long double is another format, so the orbits would not be the same.");

namespace orbit {

using Extended = long double;

// Rounds to the nearest integer, ties to even (316.5 gives 316, 317.5 gives 318), as a 32-bit
// signed integer. Values beyond that range saturate at its ends and NaN gives the lowest value, so
// that a satellite flung far away still has well-defined (off-screen) coordinates.
std::int32_t RoundToInt32(Extended value);

// a + b in 32-bit arithmetic, saturating at the ends of the range instead of overflowing.
std::int32_t AddSaturated(std::int32_t a, std::int32_t b);

}  // namespace orbit
