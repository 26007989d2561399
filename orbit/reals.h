// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simulation's number types and its one rounding rule.
//
// Positions, velocities and accelerations are 80-bit extended reals (64-bit significand, 15-bit
// exponent). Every operation on them is rounded to that precision, to nearest with ties to even,
// and carried out in exactly the order the code writes it; the build forbids contraction and
// fast-math so that the compiler keeps it that way.
//
// Where the compiler's long double is that format (x86 and x86-64 with GCC or Clang) it is the
// type of these reals; elsewhere the build uses SoftExtended, the same format in software, which
// gives the very same bits. The configure step chooses (VOSTRELLE_EXTENDED, orbit/CMakeLists.txt)
// and tells every target that includes this header through VOSTRELLE_SOFT_EXTENDED. Code that
// computes with the reals uses only what both types have: + − · /, unary −, comparisons,
// conversions from integers, doubles and singles, static_cast to float, and the functions below.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "orbit/softext.h"

#ifndef VOSTRELLE_SOFT_EXTENDED
#error "VOSTRELLE_SOFT_EXTENDED is set by the vostrelle_sim target: link it to use orbit/reals.h"
#endif

namespace orbit {

// The x87's own 80-bit format, where the compiler has it as long double: the native type of the
// reals, and on such machines also a reference that the software type is compared with.
#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && \
    LDBL_MIN_EXP == -16381
#define VOSTRELLE_HAVE_X87 1

// The root of an extended real, rounded once.
inline long double Sqrt(long double value) {
    return std::sqrt(value);
}
// Neither infinite nor a NaN.
inline bool IsFinite(long double value) {
    return std::isfinite(value);
}
// The 10 meaningful bytes of the value, as the x87 stores it (the padding after them left out).
inline ExtendedBytes ToBytes(long double value) {
    ExtendedBytes bytes;
    std::memcpy(bytes.data(), &value, bytes.size());
    return bytes;
}
#else
#define VOSTRELLE_HAVE_X87 0
#endif

inline ExtendedBytes ToBytes(SoftExtended value) {
    return value.Bytes();
}

#if VOSTRELLE_SOFT_EXTENDED

using Extended = SoftExtended;  // with Sqrt and IsFinite from orbit/softext.h

inline Extended FromBytes(const ExtendedBytes& bytes) {
    return Extended::FromBytes(bytes);
}

#else

static_assert(VOSTRELLE_HAVE_X87,
              "Vostrelle's native extended reals need long double to be the 80-bit extended "
              "format (64-bit significand, as on x86 and x86-64 with GCC or Clang); configure "
              "with -DVOSTRELLE_EXTENDED=SOFTWARE (or AUTO) on this machine.");

using Extended = long double;

inline Extended FromBytes(const ExtendedBytes& bytes) {
    Extended value = 0;
    std::memcpy(&value, bytes.data(), bytes.size());
    return value;
}

#endif

// The value as printf's "%La" shows an x87 long double, with either type: every bit shows.
inline std::string ExactText(Extended value) {
    return ExactText(ToBytes(value));
}

// Rounds to the nearest integer, ties to even (316.5 gives 316, 317.5 gives 318), as a 32-bit
// signed integer. Values beyond that range saturate at its ends and NaN gives the lowest value, so
// that a satellite flung far away still has well-defined (off-screen) coordinates.
std::int32_t RoundToInt32(Extended value);

// a + b in 32-bit arithmetic, saturating at the ends of the range instead of overflowing.
std::int32_t AddSaturated(std::int32_t a, std::int32_t b);

}  // namespace orbit
