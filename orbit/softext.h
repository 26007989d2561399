// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 80-bit extended format of the x87, in software: a 64-bit significand with an explicit integer
// bit, a 15-bit exponent biased by 16383 and a sign bit, with subnormals, infinities and NaNs.
//
// Every operation gives the very bits that the x87 gives with its precision set to 64 bits and its
// rounding to nearest, ties to even (the setting every Linux program starts with): addition,
// subtraction, multiplication, division and square root are rounded once, from the exact result;
// results too small for a normal number are rounded on the subnormal grid; those too large become
// infinite. Integers and doubles convert exactly; conversion to single and to double rounds to
// nearest, ties to even.
//
// The rest follows the x87 as well, so that the two can be compared bit for bit:
//  - an exact zero sum of operands of opposite signs is +0; products, quotients and roots keep
//    the usual signs of zeros;
//  - an invalid operation (∞ − ∞, 0 · ∞, 0 / 0, ∞ / ∞, the root of a number below zero) gives the
//    default NaN, which has its sign bit set (0xFFFF C000000000000000);
//  - a NaN operand gives that NaN, made quiet; of two NaNs a quiet one is taken before a signalling
//    one, then the one with the larger significand, then the positive one; a NaN converted to
//    single or double keeps its sign and the top of its payload, made quiet;
//  - the encodings the x87 refuses (a zero integer bit with a nonzero exponent: unnormals, and
//    with the exponent all ones pseudo-infinities and pseudo-NaNs) count as NaNs: every operation
//    on them gives the default NaN, comparisons with them are unordered, IsNan holds for them.
//    Numbers with a zero exponent and the integer bit set (pseudo-denormals) count as the numbers
//    they stand for, and results are never given in that encoding.
// No exception flags are kept: the program never reads them. The simulation stores no infinity
// and no NaN (orbit/step.h), so their payloads only matter to the comparison with the x87.

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>

namespace orbit {

// The 10 bytes of an 80-bit extended real as the x87 stores them in memory: the 64-bit
// significand, then the sign bit and the biased exponent, both little-endian.
using ExtendedBytes = std::array<std::uint8_t, 10>;

// The value as hexadecimal floating point, the text that printf's "%La" gives for an x87 long
// double: "0x8p-3" for 1, "-0xf.ap+4" for −250, "0x0.000000000000001p-16385" for the smallest
// subnormal, "inf", "-nan". Every number has one text, and the sign of a zero shows.
std::string ExactText(const ExtendedBytes& bytes);

class SoftExtended {
public:
    constexpr SoftExtended() noexcept = default;  // +0

    // Any integer of up to 64 bits, exactly.
    template <std::integral Integer>
    constexpr SoftExtended(Integer value) noexcept {
        bool negative = false;
        std::uint64_t magnitude = static_cast<std::uint64_t>(value);
        if constexpr (std::is_signed_v<Integer>) {
            if (value < 0) {
                negative = true;
                magnitude = 0 - magnitude;
            }
        }
        if (magnitude != 0) {
            const int shift = std::countl_zero(magnitude);
            significand_ = magnitude << shift;
            signExponent_ =
                static_cast<std::uint16_t>((negative ? kSignBit : 0) | (kBias + 63 - shift));
        }
    }
    // Doubles and singles, exactly (a NaN keeps its payload and is made quiet).
    SoftExtended(double value) noexcept;
    SoftExtended(float value) noexcept;
    // The compiler's long double is another format on some machines, and would silently pass
    // through double here: refused, so that no value depends on the platform.
    SoftExtended(long double) = delete;

    // Rounded to nearest, ties to even, as the x87 stores a single or a double.
    explicit operator float() const noexcept;
    explicit operator double() const noexcept;

    // The raw encoding: sign bit and biased exponent, and the significand.
    static constexpr SoftExtended FromFields(std::uint16_t signExponent,
                                             std::uint64_t significand) noexcept {
        SoftExtended value;
        value.signExponent_ = signExponent;
        value.significand_ = significand;
        return value;
    }
    constexpr std::uint16_t SignExponent() const noexcept { return signExponent_; }
    constexpr std::uint64_t Significand() const noexcept { return significand_; }

    static SoftExtended FromBytes(const ExtendedBytes& bytes) noexcept;
    ExtendedBytes Bytes() const noexcept;

    friend SoftExtended operator+(SoftExtended a, SoftExtended b) noexcept;
    friend SoftExtended operator-(SoftExtended a, SoftExtended b) noexcept;
    friend SoftExtended operator*(SoftExtended a, SoftExtended b) noexcept;
    friend SoftExtended operator/(SoftExtended a, SoftExtended b) noexcept;
    // Exact, for every encoding: only the sign bit changes.
    friend constexpr SoftExtended operator-(SoftExtended a) noexcept {
        return FromFields(static_cast<std::uint16_t>(a.signExponent_ ^ kSignBit), a.significand_);
    }
    friend constexpr SoftExtended operator+(SoftExtended a) noexcept { return a; }

    SoftExtended& operator+=(SoftExtended b) noexcept { return *this = *this + b; }
    SoftExtended& operator-=(SoftExtended b) noexcept { return *this = *this - b; }
    SoftExtended& operator*=(SoftExtended b) noexcept { return *this = *this * b; }
    SoftExtended& operator/=(SoftExtended b) noexcept { return *this = *this / b; }

    // IEEE comparisons: −0 equals +0, and a NaN is unordered with everything, itself included.
    friend bool operator==(SoftExtended a, SoftExtended b) noexcept;
    friend bool operator!=(SoftExtended a, SoftExtended b) noexcept { return !(a == b); }
    friend bool operator<(SoftExtended a, SoftExtended b) noexcept;
    friend bool operator>(SoftExtended a, SoftExtended b) noexcept { return b < a; }
    friend bool operator<=(SoftExtended a, SoftExtended b) noexcept;
    friend bool operator>=(SoftExtended a, SoftExtended b) noexcept { return b <= a; }

private:
    static constexpr std::uint16_t kSignBit = 0x8000;
    static constexpr int kBias = 16383;

    // Initialised, so that a default-constructed value is +0 whether or not it is a constant.
    std::uint64_t significand_ = 0;
    std::uint16_t signExponent_ = 0;
};

// The square root, rounded once.
SoftExtended Sqrt(SoftExtended value) noexcept;

// Neither infinite nor a NaN (nor an encoding the x87 refuses).
bool IsFinite(SoftExtended value) noexcept;
bool IsNan(SoftExtended value) noexcept;

// The nearest integer, ties to even, as a 32-bit signed integer; beyond that range the nearer end
// of it, and the lowest value for a NaN.
std::int32_t RoundToNearestInt32(SoftExtended value) noexcept;

}  // namespace orbit
