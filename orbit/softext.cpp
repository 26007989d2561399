// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "orbit/softext.h"

#include <limits>
#include <utility>

// Every operation works the same way: take the operands apart into sign, exponent and a
// normalised 64-bit significand, form the exact result (or enough of it: 64 bits and a fraction
// below them that is exact where it decides the rounding, and nonzero whenever the exact result
// goes on), then round once and put the result together. Only integer arithmetic on 64-bit words
// is used, so the results are the same on every machine and with every compiler.

namespace orbit {

namespace {

constexpr int kBias = 16383;
constexpr int kExponentAllOnes = 0x7fff;
constexpr std::uint16_t kSignBit = 0x8000;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
// A fraction of the last place held in a 64-bit word: this is one half of it.
constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;

// Two 64-bit words: the significand above, the fraction of its last place below.
struct Wide {
    std::uint64_t hi = 0;
    std::uint64_t lo = 0;
};

bool IsZero(Wide v) {
    return (v.hi | v.lo) == 0;
}

// Shifts right by `count` (any count from 0), keeping a 1 in the lowest bit when a nonzero bit
// was shifted out: enough to tell an exact half from a little more than a half.
Wide ShiftRightSticky(Wide v, int count) {
    if (count == 0) {
        return v;
    }
    if (count < 64) {
        const bool lost = (v.lo << (64 - count)) != 0;
        return {v.hi >> count, (v.lo >> count) | (v.hi << (64 - count)) | (lost ? 1u : 0u)};
    }
    if (count == 64) {
        return {0, v.hi | (v.lo != 0 ? 1u : 0u)};
    }
    if (count < 128) {
        const bool lost = ((v.hi << (128 - count)) | v.lo) != 0;
        return {0, (v.hi >> (count - 64)) | (lost ? 1u : 0u)};
    }
    return {0, IsZero(v) ? 0u : 1u};
}

// Shifts left by `count`, 0 to 127.
Wide ShiftLeft(Wide v, int count) {
    if (count == 0) {
        return v;
    }
    if (count < 64) {
        return {(v.hi << count) | (v.lo >> (64 - count)), v.lo << count};
    }
    return {v.lo << (count - 64), 0};
}

int LeadingZeros(Wide v) {
    return v.hi != 0 ? std::countl_zero(v.hi) : 64 + std::countl_zero(v.lo);
}

Wide Add(Wide a, Wide b, bool& carry) {
    Wide sum{a.hi + b.hi, a.lo + b.lo};
    if (sum.lo < a.lo) {
        ++sum.hi;
        carry = sum.hi <= a.hi;
    } else {
        carry = sum.hi < a.hi;
    }
    return sum;
}

Wide Subtract(Wide a, Wide b) {  // a ≥ b
    Wide difference{a.hi - b.hi, a.lo - b.lo};
    if (a.lo < b.lo) {
        --difference.hi;
    }
    return difference;
}

bool Less(Wide a, Wide b) {
    return a.hi != b.hi ? a.hi < b.hi : a.lo < b.lo;
}

// The full 128-bit product, from 32-bit halves.
Wide Multiply(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t a0 = a & 0xffffffffu, a1 = a >> 32;
    const std::uint64_t b0 = b & 0xffffffffu, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & 0xffffffffu) + (p10 & 0xffffffffu);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xffffffffu)};
}

// n / d for n.hi < d, so that the quotient fits in 64 bits; one quotient bit per step.
std::uint64_t Divide(Wide n, std::uint64_t d, std::uint64_t& remainder) {
    std::uint64_t rest = n.hi, low = n.lo, quotient = 0;
    for (int i = 0; i < 64; ++i) {
        const bool overflow = (rest >> 63) != 0;  // rest·2 is at least 2^64, more than d
        rest = (rest << 1) | (low >> 63);
        low <<= 1;
        quotient <<= 1;
        if (overflow || rest >= d) {
            rest -= d;
            quotient |= 1;
        }
    }
    remainder = rest;
    return quotient;
}

// The integer square root of n, which is at least 2^126, with n − root² in `remainder`; two bits
// of n per step, one bit of the root.
std::uint64_t SquareRoot(Wide n, Wide& remainder) {
    Wide rest;
    std::uint64_t root = 0;
    for (int i = 63; i >= 0; --i) {
        const int position = 2 * i;
        const std::uint64_t pair =
            (position >= 64 ? n.hi >> (position - 64) : n.lo >> position) & 3u;
        rest = ShiftLeft(rest, 2);
        rest.lo |= pair;
        // (2·root + 1)² fits under the bits so far when rest ≥ 4·root + 1.
        const Wide trial = {root >> 62, (root << 2) | 1u};
        root <<= 1;
        if (!Less(rest, trial)) {
            rest = Subtract(rest, trial);
            root |= 1;
        }
    }
    remainder = rest;
    return root;
}

// What an encoding stands for. The encodings the x87 refuses are their own kind.
enum class Kind { Zero, Finite, Infinite, QuietNan, SignallingNan, Refused };

Kind KindOf(SoftExtended v) {
    const int exponent = v.SignExponent() & kExponentAllOnes;
    const std::uint64_t significand = v.Significand();
    if (exponent == 0) {
        return significand == 0 ? Kind::Zero : Kind::Finite;  // subnormal or pseudo-denormal
    }
    if ((significand & kIntegerBit) == 0) {
        return Kind::Refused;  // unnormal, pseudo-infinity, pseudo-NaN
    }
    if (exponent != kExponentAllOnes) {
        return Kind::Finite;
    }
    if ((significand << 1) == 0) {
        return Kind::Infinite;
    }
    return (significand & kQuietBit) != 0 ? Kind::QuietNan : Kind::SignallingNan;
}

bool IsNanKind(Kind kind) {
    return kind == Kind::QuietNan || kind == Kind::SignallingNan || kind == Kind::Refused;
}

bool IsNegative(SoftExtended v) {
    return (v.SignExponent() & kSignBit) != 0;
}

std::uint16_t SignField(bool negative) {
    return negative ? kSignBit : 0;
}

SoftExtended Zero(bool negative) {
    return SoftExtended::FromFields(SignField(negative), 0);
}

SoftExtended Infinity(bool negative) {
    return SoftExtended::FromFields(SignField(negative) | kExponentAllOnes, kIntegerBit);
}

// The x87's "real indefinite": the result of every invalid operation.
SoftExtended DefaultNan() {
    return SoftExtended::FromFields(kSignBit | kExponentAllOnes, kIntegerBit | kQuietBit);
}

SoftExtended Quieted(SoftExtended nan) {
    return SoftExtended::FromFields(nan.SignExponent(), nan.Significand() | kQuietBit);
}

// The result of an operation with at least one NaN (or refused encoding) among its operands.
SoftExtended NanResult(SoftExtended a, Kind ka, SoftExtended b, Kind kb) {
    if (ka == Kind::Refused || kb == Kind::Refused) {
        return DefaultNan();
    }
    const bool aNan = ka != Kind::Zero && ka != Kind::Finite && ka != Kind::Infinite;
    const bool bNan = kb != Kind::Zero && kb != Kind::Finite && kb != Kind::Infinite;
    if (aNan && bNan) {
        if (ka != kb) {
            return Quieted(ka == Kind::QuietNan ? a : b);
        }
        if (a.Significand() != b.Significand()) {
            return Quieted(a.Significand() > b.Significand() ? a : b);
        }
        return Quieted(IsNegative(a) ? b : a);
    }
    return Quieted(aNan ? a : b);
}

// A finite nonzero number taken apart: significand · 2^(exponent − 63), the significand with its
// top bit set.
struct Number {
    bool negative;
    int exponent;
    std::uint64_t significand;
};

Number Unpack(SoftExtended v) {
    const int field = v.SignExponent() & kExponentAllOnes;
    const std::uint64_t significand = v.Significand();
    if (field == 0) {
        // Subnormals (and pseudo-denormals) have the exponent of the smallest normal numbers.
        const int shift = std::countl_zero(significand);
        return {IsNegative(v), 1 - kBias - shift, significand << shift};
    }
    return {IsNegative(v), field - kBias, significand};
}

// Rounds significand.hi · 2^(exponent − 63), plus the fraction significand.lo of its last place,
// to nearest with ties to even, on the subnormal grid where the number is that small, and puts
// the result together: zero, subnormal, normal or infinite. significand.hi has its top bit set.
SoftExtended RoundAndPack(bool negative, int exponent, Wide significand) {
    int field = exponent + kBias;
    if (field <= 0) {
        significand = ShiftRightSticky(significand, 1 - field);
        field = 0;
    }
    const bool up = significand.lo > kHalf || (significand.lo == kHalf && (significand.hi & 1u));
    std::uint64_t rounded = significand.hi + (up ? 1u : 0u);
    if (field == 0) {
        if ((rounded & kIntegerBit) != 0) {
            field = 1;  // rounded up to the smallest normal number
        }
    } else if (rounded == 0) {
        rounded = kIntegerBit;  // all ones rounded up: the next power of two
        ++field;
    }
    if (field >= kExponentAllOnes) {
        return Infinity(negative);
    }
    return SoftExtended::FromFields(SignField(negative) | static_cast<std::uint16_t>(field),
                                    rounded);
}

SoftExtended Pack(const Number& n) {
    return RoundAndPack(n.negative, n.exponent, {n.significand, 0});
}

// The fraction of the last place that the remainder of a division stands for, as RoundAndPack
// reads it: none for an exact quotient, else below, at or above one half as twice the remainder
// is below, at or above the divisor.
std::uint64_t FractionOfRemainder(std::uint64_t remainder, std::uint64_t divisor) {
    if (remainder == 0) {
        return 0;
    }
    const std::uint64_t rest = divisor - remainder;  // remainder·2 compared with divisor
    if (remainder > rest) {
        return kHalf | 1u;
    }
    return remainder == rest ? kHalf : 1u;
}

SoftExtended AddSigned(SoftExtended a, SoftExtended b, bool subtract) {
    const Kind ka = KindOf(a), kb = KindOf(b);
    if (IsNanKind(ka) || IsNanKind(kb)) {
        return NanResult(a, ka, b, kb);
    }
    const bool aNegative = IsNegative(a);
    const bool bNegative = IsNegative(b) != subtract;
    if (ka == Kind::Infinite) {
        if (kb == Kind::Infinite && aNegative != bNegative) {
            return DefaultNan();
        }
        return Infinity(aNegative);
    }
    if (kb == Kind::Infinite) {
        return Infinity(bNegative);
    }
    if (ka == Kind::Zero && kb == Kind::Zero) {
        return Zero(aNegative && bNegative);
    }
    if (ka == Kind::Zero || kb == Kind::Zero) {
        // The other operand, in its canonical encoding (a pseudo-denormal becomes normal).
        Number other = Unpack(ka == Kind::Zero ? b : a);
        other.negative = ka == Kind::Zero ? bNegative : aNegative;
        return Pack(other);
    }
    Number x = Unpack(a), y = Unpack(b);
    x.negative = aNegative;
    y.negative = bNegative;
    if (y.exponent > x.exponent || (y.exponent == x.exponent && y.significand > x.significand)) {
        std::swap(x, y);  // x is the larger in magnitude
    }
    const Wide larger{x.significand, 0};
    const Wide smaller = ShiftRightSticky({y.significand, 0}, x.exponent - y.exponent);
    if (x.negative == y.negative) {
        bool carry = false;
        Wide sum = Add(larger, smaller, carry);
        if (carry) {
            sum = ShiftRightSticky(sum, 1);
            sum.hi |= kIntegerBit;
            ++x.exponent;
        }
        return RoundAndPack(x.negative, x.exponent, sum);
    }
    // Cancellation of many bits happens only when the exponents are at most one apart, and then
    // the difference is exact; otherwise the normalising shift is at most one bit and leaves the
    // sticky bit far below the last place.
    Wide difference = Subtract(larger, smaller);
    if (IsZero(difference)) {
        return Zero(false);  // x − x is +0 when rounding to nearest
    }
    const int shift = LeadingZeros(difference);
    return RoundAndPack(x.negative, x.exponent - shift, ShiftLeft(difference, shift));
}

// The fraction of a NaN in a narrower IEEE format: the top of the extended fraction, made quiet
// (that of the default NaN for a refused encoding).
template <int kDigits>
std::uint64_t NarrowNanBits(SoftExtended v) {
    if (KindOf(v) == Kind::Refused) {
        v = DefaultNan();
    }
    constexpr int kFractionBits = kDigits - 1;
    const std::uint64_t fraction = ((v.Significand() | kQuietBit) << 1) >> (64 - kFractionBits);
    return fraction;
}

// Rounds to an IEEE binary format of kDigits significant bits (24 for single, 53 for double) and
// an exponent from kMinExponent to kMaxExponent, and gives its bits (sign bit excepted).
template <int kDigits, int kMinExponent, int kMaxExponent>
std::uint64_t NarrowMagnitudeBits(SoftExtended v, bool& negative) {
    constexpr int kFractionBits = kDigits - 1;
    constexpr std::uint64_t kAllOnesField = 2 * (kMaxExponent + 1) - 1;
    constexpr std::uint64_t kInfinityBits = kAllOnesField << kFractionBits;
    const Kind kind = KindOf(v);
    negative = IsNegative(v);
    switch (kind) {
        case Kind::Zero:
            return 0;
        case Kind::Infinite:
            return kInfinityBits;
        case Kind::QuietNan:
        case Kind::SignallingNan:
        case Kind::Refused:
            if (kind == Kind::Refused) {
                negative = true;  // the default NaN
            }
            return kInfinityBits | NarrowNanBits<kDigits>(v);
        case Kind::Finite:
            break;
    }
    const Number n = Unpack(v);
    if (n.exponent > kMaxExponent) {
        return kInfinityBits;
    }
    // Below the normal range the last place is that of the smallest normal numbers.
    const int extra = n.exponent < kMinExponent ? kMinExponent - n.exponent : 0;
    const Wide kept = ShiftRightSticky({n.significand, 0}, 64 - kDigits + extra);
    const bool up = kept.lo > kHalf || (kept.lo == kHalf && (kept.hi & 1u));
    const std::uint64_t rounded = kept.hi + (up ? 1u : 0u);
    if (extra > 0) {
        return rounded;  // subnormal, or rounded up to the smallest normal number
    }
    // The integer bit adds one to the field; a carry out of the significand adds another, up to
    // the encoding of infinity.
    return (static_cast<std::uint64_t>(n.exponent - kMinExponent) << kFractionBits) + rounded;
}

// The exact value of an IEEE binary number with kFractionBits bits of fraction and kFieldBits bits
// of exponent, given by its bits. A NaN keeps its payload and is made quiet.
template <int kFractionBits, int kFieldBits>
SoftExtended WidenedIeee(std::uint64_t bits) {
    constexpr int kAllOnesField = (1 << kFieldBits) - 1;
    constexpr int kIeeeBias = kAllOnesField / 2;
    const std::uint16_t sign = SignField(((bits >> (kFractionBits + kFieldBits)) & 1u) != 0);
    const int field = static_cast<int>((bits >> kFractionBits) & kAllOnesField);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << kFractionBits) - 1);
    // The fraction's top bit goes just below the integer bit.
    const std::uint64_t aligned = fraction << (63 - kFractionBits);
    if (field == kAllOnesField) {
        return SoftExtended::FromFields(sign | kExponentAllOnes,
                                        kIntegerBit | aligned | (fraction != 0 ? kQuietBit : 0));
    }
    if (field == 0) {
        if (fraction == 0) {
            return SoftExtended::FromFields(sign, 0);
        }
        // A subnormal single or double is a normal extended real: its fraction's last place is
        // 2^(1 − bias − kFractionBits).
        const int shift = std::countl_zero(fraction);
        const int exponent = 1 - kIeeeBias - kFractionBits + (63 - shift);
        return SoftExtended::FromFields(sign | static_cast<std::uint16_t>(exponent + kBias),
                                        fraction << shift);
    }
    return SoftExtended::FromFields(sign | static_cast<std::uint16_t>(field - kIeeeBias + kBias),
                                    kIntegerBit | aligned);
}

}  // namespace

SoftExtended::SoftExtended(double value) noexcept
    : SoftExtended(WidenedIeee<52, 11>(std::bit_cast<std::uint64_t>(value))) {}

SoftExtended::SoftExtended(float value) noexcept
    : SoftExtended(WidenedIeee<23, 8>(std::bit_cast<std::uint32_t>(value))) {}

SoftExtended::operator float() const noexcept {
    bool negative = false;
    const std::uint64_t magnitude = NarrowMagnitudeBits<24, -126, 127>(*this, negative);
    return std::bit_cast<float>(static_cast<std::uint32_t>(magnitude) |
                                (negative ? 0x80000000u : 0u));
}

SoftExtended::operator double() const noexcept {
    bool negative = false;
    const std::uint64_t magnitude = NarrowMagnitudeBits<53, -1022, 1023>(*this, negative);
    return std::bit_cast<double>(magnitude | (negative ? std::uint64_t{1} << 63 : 0u));
}

SoftExtended SoftExtended::FromBytes(const ExtendedBytes& bytes) noexcept {
    std::uint64_t significand = 0;
    for (int i = 7; i >= 0; --i) {
        significand = (significand << 8) | bytes[static_cast<std::size_t>(i)];
    }
    return FromFields(static_cast<std::uint16_t>(bytes[8] | (bytes[9] << 8)), significand);
}

ExtendedBytes SoftExtended::Bytes() const noexcept {
    ExtendedBytes bytes;
    for (std::size_t i = 0; i < 8; ++i) {
        bytes[i] = static_cast<std::uint8_t>(significand_ >> (8 * i));
    }
    bytes[8] = static_cast<std::uint8_t>(signExponent_);
    bytes[9] = static_cast<std::uint8_t>(signExponent_ >> 8);
    return bytes;
}

SoftExtended operator+(SoftExtended a, SoftExtended b) noexcept {
    return AddSigned(a, b, false);
}

SoftExtended operator-(SoftExtended a, SoftExtended b) noexcept {
    return AddSigned(a, b, true);  // a NaN b is passed on with its own sign
}

SoftExtended operator*(SoftExtended a, SoftExtended b) noexcept {
    const Kind ka = KindOf(a), kb = KindOf(b);
    if (IsNanKind(ka) || IsNanKind(kb)) {
        return NanResult(a, ka, b, kb);
    }
    const bool negative = IsNegative(a) != IsNegative(b);
    if (ka == Kind::Infinite || kb == Kind::Infinite) {
        return ka == Kind::Zero || kb == Kind::Zero ? DefaultNan() : Infinity(negative);
    }
    if (ka == Kind::Zero || kb == Kind::Zero) {
        return Zero(negative);
    }
    const Number x = Unpack(a), y = Unpack(b);
    // The product of two significands in [2^63, 2^64) lies in [2^126, 2^128).
    Wide product = Multiply(x.significand, y.significand);
    int exponent = x.exponent + y.exponent + 1;
    if ((product.hi & kIntegerBit) == 0) {
        product = ShiftLeft(product, 1);
        --exponent;
    }
    return RoundAndPack(negative, exponent, product);
}

SoftExtended operator/(SoftExtended a, SoftExtended b) noexcept {
    const Kind ka = KindOf(a), kb = KindOf(b);
    if (IsNanKind(ka) || IsNanKind(kb)) {
        return NanResult(a, ka, b, kb);
    }
    const bool negative = IsNegative(a) != IsNegative(b);
    if (ka == Kind::Infinite) {
        return kb == Kind::Infinite ? DefaultNan() : Infinity(negative);
    }
    if (kb == Kind::Infinite) {
        return Zero(negative);
    }
    if (kb == Kind::Zero) {
        return ka == Kind::Zero ? DefaultNan() : Infinity(negative);
    }
    if (ka == Kind::Zero) {
        return Zero(negative);
    }
    const Number x = Unpack(a), y = Unpack(b);
    // Scaled so that the quotient has its top bit set: a/b·2^63 or, when a's significand is the
    // smaller, a/b·2^64.
    int exponent = x.exponent - y.exponent;
    Wide dividend{x.significand >> 1, x.significand << 63};
    if (x.significand < y.significand) {
        dividend = {x.significand, 0};
        --exponent;
    }
    std::uint64_t remainder = 0;
    const std::uint64_t quotient = Divide(dividend, y.significand, remainder);
    return RoundAndPack(negative, exponent,
                        {quotient, FractionOfRemainder(remainder, y.significand)});
}

bool operator==(SoftExtended a, SoftExtended b) noexcept {
    const Kind ka = KindOf(a), kb = KindOf(b);
    if (IsNanKind(ka) || IsNanKind(kb)) {
        return false;
    }
    if (ka == Kind::Zero || kb == Kind::Zero) {
        return ka == kb;
    }
    const Number x = Unpack(a), y = Unpack(b);
    return x.negative == y.negative && x.exponent == y.exponent && x.significand == y.significand;
}

namespace {

// For numbers of one sign: is |a| < |b|? Infinity is larger than every number.
bool MagnitudeLess(SoftExtended a, Kind ka, SoftExtended b, Kind kb) {
    if (kb == Kind::Zero || ka == Kind::Infinite) {
        return false;
    }
    if (ka == Kind::Zero || kb == Kind::Infinite) {
        return true;
    }
    const Number x = Unpack(a), y = Unpack(b);
    return x.exponent != y.exponent ? x.exponent < y.exponent : x.significand < y.significand;
}

}  // namespace

bool operator<(SoftExtended a, SoftExtended b) noexcept {
    const Kind ka = KindOf(a), kb = KindOf(b);
    if (IsNanKind(ka) || IsNanKind(kb) || (ka == Kind::Zero && kb == Kind::Zero)) {
        return false;
    }
    const bool aNegative = IsNegative(a) && ka != Kind::Zero;
    const bool bNegative = IsNegative(b) && kb != Kind::Zero;
    if (aNegative != bNegative) {
        return aNegative;
    }
    return aNegative ? MagnitudeLess(b, kb, a, ka) : MagnitudeLess(a, ka, b, kb);
}

bool operator<=(SoftExtended a, SoftExtended b) noexcept {
    return a < b || a == b;
}

SoftExtended Sqrt(SoftExtended value) noexcept {
    const Kind kind = KindOf(value);
    switch (kind) {
        case Kind::Refused:
            return DefaultNan();
        case Kind::QuietNan:
        case Kind::SignallingNan:
            return Quieted(value);
        case Kind::Zero:
            return value;  // √−0 is −0
        case Kind::Infinite:
        case Kind::Finite:
            break;
    }
    if (IsNegative(value)) {
        return DefaultNan();
    }
    if (kind == Kind::Infinite) {
        return value;
    }
    const Number n = Unpack(value);
    // The radicand is the significand times 2^64 for an odd exponent and 2^63 for an even one:
    // the power of two left over is then even, so its root is exact (half the exponent, rounded
    // down), and the root of the radicand lies in [2^63, 2^64).
    const Wide radicand = (n.exponent & 1) != 0 ? Wide{n.significand, 0}
                                                : Wide{n.significand >> 1, n.significand << 63};
    Wide remainder;
    const std::uint64_t root = SquareRoot(radicand, remainder);
    // The exact root is above root + 1/2 exactly when the remainder exceeds the root; it is never
    // exactly halfway, since radicand − root² − root would then be 1/4.
    std::uint64_t fraction = 0;
    if (!IsZero(remainder)) {
        fraction = Less({0, root}, remainder) ? kHalf | 1u : 1u;
    }
    return RoundAndPack(false, n.exponent >> 1, {root, fraction});
}

bool IsFinite(SoftExtended value) noexcept {
    const Kind kind = KindOf(value);
    return kind == Kind::Zero || kind == Kind::Finite;
}

bool IsNan(SoftExtended value) noexcept {
    return IsNanKind(KindOf(value));
}

std::int32_t RoundToNearestInt32(SoftExtended value) noexcept {
    constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();
    const Kind kind = KindOf(value);
    if (IsNanKind(kind)) {
        return kLowest;
    }
    if (kind == Kind::Zero) {
        return 0;
    }
    const bool negative = IsNegative(value);
    if (kind == Kind::Infinite) {
        return negative ? kLowest : kHighest;
    }
    const Number n = Unpack(value);
    if (n.exponent >= 31) {
        return negative ? kLowest : kHighest;  // at least 2^31 in magnitude
    }
    // The integer part above, the fraction below.
    const Wide parts = ShiftRightSticky({n.significand, 0}, 63 - n.exponent);
    const bool up = parts.lo > kHalf || (parts.lo == kHalf && (parts.hi & 1u));
    const std::int64_t magnitude = static_cast<std::int64_t>(parts.hi + (up ? 1u : 0u));
    if (negative) {
        return static_cast<std::int32_t>(-magnitude);  // at most 2^31
    }
    return magnitude > kHighest ? kHighest : static_cast<std::int32_t>(magnitude);
}

std::string ExactText(const ExtendedBytes& bytes) {
    const SoftExtended value = SoftExtended::FromBytes(bytes);
    std::string text = IsNegative(value) ? "-" : "";
    const Kind kind = KindOf(value);
    if (kind == Kind::Infinite) {
        return text + "inf";
    }
    if (IsNanKind(kind)) {
        return text + "nan";
    }
    if (kind == Kind::Zero) {
        return text + "0x0p+0";
    }
    // The top four bits of the significand before the point, the other sixty after it without
    // their trailing zeros; subnormals keep the exponent of the smallest normal numbers.
    static constexpr char kDigits[] = "0123456789abcdef";
    const std::uint64_t significand = value.Significand();
    text += "0x";
    text += kDigits[significand >> 60];
    std::uint64_t rest = significand << 4;
    if (rest != 0) {
        text += '.';
        while (rest != 0) {
            text += kDigits[rest >> 60];
            rest <<= 4;
        }
    }
    const int field = value.SignExponent() & kExponentAllOnes;
    const int exponent = (field == 0 ? 1 : field) - kBias - 3;
    text += exponent < 0 ? "p-" : "p+";
    text += std::to_string(exponent < 0 ? -exponent : exponent);
    return text;
}

}  // namespace orbit
