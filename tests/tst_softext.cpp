// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The software extended reals against the x87. Every operation the simulation uses must give the
// very bits the hardware gives, on more than a million operand sets per operation: random ones,
// halfway cases for each rounding, results near the ends of the exponent range, subnormals,
// infinities, NaNs and the encodings the x87 refuses. And the golden trajectory of the orbit step,
// computed with the software type, must be the same tick by tick.
//
// The operand sets come from a fixed generator seeded by the row's name, so that each table row
// always tests the same cases, whatever rows are added or moved; a digest of the software results
// of each row is recorded in the table. Where the x87 is at hand the test compares every result
// with it (and so checks the digests as well); on a machine without it, where the software type is
// the one the simulation uses, the digests carry the hardware's answers there. Built with
// VOSTRELLE_SOFTEXT_SELFTEST, this file is that check as a program without Qt (the `aarch64` preset
// builds it for aarch64, and ctest runs it in qemu).

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "orbit/softext.h"
#include "orbit/state.h"
#include "orbit/step.h"
#include "tests/golden.h"

#ifndef VOSTRELLE_SOFTEXT_SELFTEST
#include <QtTest>
#endif

namespace {

using orbit::ExtendedBytes;
using orbit::SoftExtended;

constexpr int kBias = 16383;
constexpr int kTopField = 0x7ffe;  // the largest exponent field of a finite number
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuiet = std::uint64_t{1} << 62;

using golden::Fnv1a64;

// A fixed stream of pseudo-random 64-bit words (SplitMix64): integer arithmetic only, the same on
// every machine.
class Stream {
public:
    explicit Stream(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // A whole number from low to high, both included.
    int Between(int low, int high) {
        return low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low + 1));
    }
    bool Chance(int percent) { return Between(1, 100) <= percent; }
    bool Coin() { return (Next() >> 17) & 1u; }

private:
    std::uint64_t state_;
};

SoftExtended Make(bool negative, int field, std::uint64_t significand) {
    return SoftExtended::FromFields(
        static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (field & 0x7fff)), significand);
}

// significand · 2^exponent for a significand with its top bit set and a normal result.
SoftExtended X(std::uint64_t significand, int exponent) {
    return Make(false, exponent + 63 + kBias, significand);
}
// A subnormal: significand · 2^-16445.
SoftExtended Subnormal(std::uint64_t significand) {
    return Make(false, 0, significand);
}

// --- Operand generators -------------------------------------------------------------------------
// Each draw from the stream is sequenced: the order in which the arguments of one call are worked
// out differs between compilers and machines, and the operand sets must be the same everywhere.

// A 64-bit significand with its top bit set, of the shapes where rounding goes wrong: random
// bits, few bits, long runs of ones or of zeros.
std::uint64_t RandomSignificand(Stream& s) {
    const int shape = s.Between(1, 10);
    if (shape <= 4) {
        return s.Next() | kTop;
    }
    if (shape <= 6) {  // 1 to 64 significant bits
        const int bits = s.Between(1, 64);
        return ((s.Next() | kTop) >> (64 - bits)) << (64 - bits);
    }
    if (shape == 7) {  // ones from the top, then random
        const int ones = s.Between(1, 63);
        return ~std::uint64_t{0} << (64 - ones) | (s.Next() >> ones);
    }
    if (shape == 8) {  // just above a power of two
        return kTop | (s.Next() >> s.Between(40, 63));
    }
    if (shape == 9) {  // just below the next one
        return ~std::uint64_t{0} - (s.Next() >> s.Between(40, 63));
    }
    // random at both ends, zeros in the middle
    const int gap = s.Between(8, 48);
    const int at = s.Between(1, 63 - gap);
    const std::uint64_t bits = s.Next() | kTop;
    return bits & ~((~std::uint64_t{0} >> (64 - gap)) << at);
}

std::uint64_t SubnormalSignificand(Stream& s) {
    const int shift = s.Between(1, 64);
    return shift == 64 ? 0 : RandomSignificand(s) >> shift;  // 0 makes a zero
}

// A number of the given exponent field (a subnormal or zero for 0) and random significand.
SoftExtended Number(Stream& s, bool negative, int field) {
    const std::uint64_t significand = field == 0 ? SubnormalSignificand(s) : RandomSignificand(s);
    return Make(negative, field, significand);
}
SoftExtended Number(Stream& s, int field) {
    const bool negative = s.Coin();
    return Number(s, negative, field);
}

SoftExtended RandomNan(Stream& s) {
    const bool quiet = s.Coin();
    std::uint64_t payload = s.Chance(20) ? 0 : s.Next() >> s.Between(2, 63);
    if (!quiet && payload == 0) {
        payload = 1;
    }
    return Make(s.Coin(), 0x7fff, kTop | (quiet ? kQuiet : 0) | (payload & (kQuiet - 1)));
}

// Encodings with a zero integer bit where the x87 wants it set.
SoftExtended RandomRefused(Stream& s) {
    switch (s.Between(1, 3)) {
        case 1: {  // unnormal
            const bool negative = s.Coin();
            const int field = s.Between(1, kTopField);
            return Make(negative, field, s.Next() >> 1);
        }
        case 2:  // pseudo-infinity
            return Make(s.Coin(), 0x7fff, 0);
        default: {  // pseudo-NaN
            const bool negative = s.Coin();
            return Make(negative, 0x7fff, (s.Next() >> 1) | 1u);
        }
    }
}

SoftExtended RandomSpecial(Stream& s) {
    const bool negative = s.Coin();
    switch (s.Between(1, 14)) {
        case 1:
            return Make(negative, 0, 0);
        case 2:
            return Make(negative, 0x7fff, kTop);
        case 3:
            return Make(true, 0x7fff, kTop | kQuiet);  // the default NaN
        case 4:
            return RandomNan(s);
        case 5:
            return Make(negative, kTopField, ~std::uint64_t{0});  // the largest number
        case 6:
            return Make(negative, 1, kTop);  // the smallest normal
        case 7:
            return Make(negative, 0, 1);  // the smallest subnormal
        case 8:
            return Make(negative, 0, ~std::uint64_t{0} >> 1);  // the largest subnormal
        case 9:
            return Make(negative, kBias, kTop);  // 1
        case 10:
            return Make(negative, kBias + 1, kTop);  // 2
        case 11:
            return Make(negative, 0, s.Next() | kTop);  // pseudo-denormal
        case 12:
            return RandomRefused(s);
        default:
            return Number(s, negative, kBias + s.Between(-40, 40));
    }
}

// Any encoding at all, weighted towards the numbers.
SoftExtended AnyValue(Stream& s) {
    const bool negative = s.Coin();
    const int kind = s.Between(1, 100);
    if (kind <= 35) {
        return Number(s, negative, kBias + s.Between(-300, 300));
    }
    if (kind <= 50) {
        return Number(s, negative, s.Between(1, kTopField));
    }
    if (kind <= 58) {
        return Make(negative, 0, SubnormalSignificand(s));
    }
    if (kind <= 61) {
        return Make(negative, 0, RandomSignificand(s));  // pseudo-denormal
    }
    if (kind <= 65) {
        return Make(negative, 0, 0);
    }
    if (kind <= 69) {
        return Make(negative, 0x7fff, kTop);
    }
    if (kind <= 75) {
        return RandomNan(s);
    }
    if (kind <= 80) {
        return RandomRefused(s);
    }
    if (kind <= 90) {
        const int field = s.Coin() ? s.Between(1, 70) : s.Between(kTopField - 70, kTopField);
        return Make(negative, field, RandomSignificand(s));
    }
    return RandomSpecial(s);
}

// --- Operations
// -----------------------------------------------------------------------------------

enum class Operation {
    Add,
    Subtract,
    Multiply,
    Divide,
    SquareRoot,
    FromInt32,
    FromDouble,
    FromSingle,
    ToSingle,
    ToDouble,
    ToInt32,
    Compare,
    Negate,
    Classify,
};

[[maybe_unused]] const char* NameOf(Operation op) {
    switch (op) {
        case Operation::Add:
            return "a + b";
        case Operation::Subtract:
            return "a - b";
        case Operation::Multiply:
            return "a * b";
        case Operation::Divide:
            return "a / b";
        case Operation::SquareRoot:
            return "sqrt(a)";
        case Operation::FromInt32:
            return "extended(int32)";
        case Operation::FromDouble:
            return "extended(double)";
        case Operation::FromSingle:
            return "extended(float)";
        case Operation::ToSingle:
            return "float(a)";
        case Operation::ToDouble:
            return "double(a)";
        case Operation::ToInt32:
            return "RoundToInt32(a)";
        case Operation::Compare:
            return "a == b, !=, <, <=, >, >=";
        case Operation::Negate:
            return "-a";
        case Operation::Classify:
            return "IsFinite(a), IsNan(a)";
    }
    return "?";
}

// The families of operand sets; what each one holds depends on the operation.
enum class Family {
    Any,        // any encodings
    Nearby,     // numbers of similar size
    Halfway,    // exact results halfway between two neighbours, and their next neighbours
    Range,      // the range where the result is an ordinary number of the target
    Top,        // results near the largest number and beyond
    Bottom,     // results near the smallest normal number and below
    Subnormal,  // subnormal operands
    Special,    // zeros, infinities, NaNs, the ends of the range, refused encodings
    Equal,      // equal values, in one encoding or two
};

struct Case {
    SoftExtended a, b;
    std::uint64_t bits = 0;  // the operand of a conversion from int32, double or float
};

// Halfway sums: b is an odd multiple of half a's last place (its value below that place is exactly
// one half), or that and one more bit.
Case HalfwaySum(Stream& s) {
    const int field = kBias + s.Between(-200, 200);
    const SoftExtended a = Number(s, field);
    const int bits = s.Between(1, 63);
    std::uint64_t odd = ((s.Next() >> (64 - bits)) << 1) | 1u;  // at most 64 bits
    const int length = 64 - std::countl_zero(odd);
    std::uint64_t significand = odd << (64 - length);
    if (length < 64 && s.Chance(30)) {
        significand |= 1u;  // a little more than the half
    }
    // b's lowest bit of `odd` is worth half a's last place.
    return {a, Make(s.Coin(), field - 65 + length, significand)};
}

// Halfway products: two odd significands of k and 65 − k (or 66 − k) bits make a product of 65
// significant bits, one more than the format holds, and its last bit set.
Case HalfwayProduct(Stream& s) {
    const int k = s.Between(1, 64);
    const int m = std::clamp(65 - k + (s.Coin() ? 1 : 0), 1, 64);
    const auto odd = [&s](int bits) {
        const std::uint64_t top = std::uint64_t{1} << (bits - 1);
        return ((s.Next() >> (64 - bits)) | top | 1u) << (64 - bits);
    };
    int fa = kBias + s.Between(-200, 200), fb = kBias + s.Between(-200, 200);
    if (s.Chance(25)) {  // a product in the subnormal range, where the grid is coarser
        const int target = s.Between(-66, 1);
        fa = s.Between(1, 8000);
        fb = target - fa + kBias;
    }
    const bool aNegative = s.Coin();
    const std::uint64_t aSignificand = odd(k);
    const bool bNegative = s.Coin();
    const std::uint64_t bSignificand = odd(m);
    return {Make(aNegative, fa, aSignificand), Make(bNegative, fb, bSignificand)};
}

// Quotients cannot fall halfway between two normal numbers, but they can on the subnormal grid:
// a significand whose lowest set bit is the first one dropped, divided by a power of two (or by a
// random number, for quotients that are merely subnormal).
Case HalfwayQuotient(Stream& s) {
    const int k = s.Between(1, 64);
    const std::uint64_t significand = ((s.Next() | kTop) >> (64 - k) | 1u) << (64 - k);
    const int fa = s.Between(1, 200);
    const int target = k - 64 + s.Between(-1, 1);  // the quotient's exponent field, before rounding
    const std::uint64_t divisor = s.Chance(75) ? kTop : RandomSignificand(s);
    return {Make(s.Coin(), fa, significand), Make(s.Coin(), fa - target + kBias, divisor)};
}

// Squares of short numbers, whose roots are exact, and their neighbours.
SoftExtended PerfectSquare(Stream& s) {
    const int bits = s.Between(1, 32);
    const std::uint64_t root = (s.Next() >> (64 - bits)) | (std::uint64_t{1} << (bits - 1));
    const std::uint64_t square = root * root;
    const int shift = std::countl_zero(square);
    std::uint64_t significand = square << shift;
    if (s.Chance(40)) {
        significand += s.Coin() ? 1 : -1;
        significand |= kTop;
    }
    return Make(false, s.Between(1, kTopField), significand);
}

// A number whose significand, cut after `kept` bits, leaves exactly one half, or a little more or
// less: the halfway cases of a conversion that keeps `kept` bits.
std::uint64_t HalfwayBits(Stream& s, int kept) {
    std::uint64_t significand = (s.Next() | kTop) >> (64 - kept) << (64 - kept);
    significand |= std::uint64_t{1} << (63 - kept);
    const int nudge = s.Between(1, 4);
    if (nudge == 1 && kept < 63) {
        significand |= s.Next() >> (kept + 1) | 1u;  // a little more than the half
    } else if (nudge == 2) {
        significand -= 1;  // a little less
        significand |= kTop;
    }
    return significand;
}

Case BinaryCase(Operation op, Family family, Stream& s) {
    switch (family) {
        case Family::Any:
            return {AnyValue(s), AnyValue(s)};
        case Family::Nearby: {
            const int field = kBias + s.Between(-300, 300);
            return {Number(s, field), Number(s, field + s.Between(-70, 70))};
        }
        case Family::Halfway:
            if (op == Operation::Multiply) {
                return HalfwayProduct(s);
            }
            if (op == Operation::Divide) {
                return HalfwayQuotient(s);
            }
            return HalfwaySum(s);
        case Family::Top: {
            // Sums: the larger operand in the top binades, the other often in the same one.
            const int target = s.Between(kTopField - 3, kTopField + 3);
            int fa = kTopField - s.Between(0, 2);
            int fb = s.Coin() ? fa : kTopField - s.Between(0, 66);
            if (op == Operation::Multiply) {
                fa = s.Between(kBias, kTopField);
                fb = std::clamp(target - fa + kBias, 1, kTopField);
            } else if (op == Operation::Divide) {
                fa = s.Between(target - kBias + 1, kTopField);
                fb = std::clamp(fa - target + kBias, 1, kTopField);
            }
            return {Number(s, fa), Number(s, fb)};
        }
        case Family::Bottom: {
            if (op == Operation::Add || op == Operation::Subtract) {
                // Small numbers, often nearly cancelling: differences in the subnormal range.
                const int fa = s.Between(0, 66);
                const SoftExtended a = Number(s, fa);
                if (s.Coin()) {
                    return {a, Number(s, s.Between(0, 66))};
                }
                const std::uint64_t near = a.Significand() ^ (s.Next() >> s.Between(1, 63));
                const int fb = std::max(0, fa - s.Between(0, 1));
                const bool opposite = op == Operation::Add;  // so that the magnitudes subtract
                const bool negative = ((a.SignExponent() & 0x8000) != 0) != opposite;
                return {a, Make(negative, fb, fb == 0 ? near & ~kTop : near | kTop)};
            }
            const int target = s.Between(-70, 2);
            int fa = 0, fb = 0;
            if (op == Operation::Multiply) {
                fa = s.Between(1, target + kBias - 1);
                fb = target - fa + kBias;
            } else {
                fa = s.Between(1, target + kBias);
                fb = fa - target + kBias;
            }
            return {Number(s, fa), Number(s, fb)};
        }
        case Family::Subnormal: {
            const SoftExtended tiny = Number(s, 0);
            const SoftExtended other = s.Coin() ? Number(s, 0) : AnyValue(s);
            return s.Coin() ? Case{tiny, other} : Case{other, tiny};
        }
        case Family::Special: {
            const SoftExtended a = RandomSpecial(s);
            if (s.Chance(15)) {
                return {a, -a};  // NaNs of one payload and both signs, among others
            }
            return {a, s.Coin() ? RandomSpecial(s) : AnyValue(s)};
        }
        case Family::Equal: {
            const SoftExtended a = AnyValue(s);
            switch (s.Between(1, 4)) {
                case 1:
                    return {a, a};
                case 2:  // a zero of each sign
                    return {Make(s.Coin(), 0, 0), Make(s.Coin(), 0, 0)};
                case 3: {  // a pseudo-denormal and the normal number it stands for
                    const std::uint64_t significand = RandomSignificand(s);
                    return {Make(false, 0, significand), Make(false, 1, significand)};
                }
                default:  // neighbours
                    return {a, SoftExtended::FromFields(a.SignExponent(), a.Significand() ^ 1u)};
            }
        }
        case Family::Range:
            break;
    }
    return {AnyValue(s), AnyValue(s)};
}

Case SquareRootCase(Family family, Stream& s) {
    switch (family) {
        case Family::Range: {
            const int field = s.Chance(50) ? kBias + s.Between(-300, 300) : s.Between(1, kTopField);
            return {Number(s, false, field), {}};
        }
        case Family::Halfway:
            return {PerfectSquare(s), {}};
        case Family::Subnormal:
            return {Make(false, 0, s.Chance(80) ? SubnormalSignificand(s) : RandomSignificand(s)),
                    {}};
        case Family::Top:
            return {Number(s, false, s.Between(kTopField - 66, kTopField)), {}};
        case Family::Bottom:
            return {Number(s, false, s.Between(1, 70)), {}};
        case Family::Special:
            return {RandomSpecial(s), {}};
        default:
            return {AnyValue(s), {}};
    }
}

// Conversions to an IEEE format of `digits` significant bits and exponents from minExponent to
// maxExponent (unbiased, of the top bit).
Case NarrowingCase(Family family, Stream& s, int digits, int minExponent, int maxExponent) {
    const bool negative = s.Coin();
    const auto field = [](int exponent) { return exponent + kBias; };
    switch (family) {
        case Family::Range:
            return {
                Number(s, negative, field(s.Between(minExponent - digits - 3, maxExponent + 3))),
                {}};
        case Family::Halfway: {
            const int exponent = s.Between(minExponent, maxExponent);
            return {Make(negative, field(exponent), HalfwayBits(s, digits)), {}};
        }
        case Family::Subnormal: {
            // Below the normal range fewer bits are kept: as many as reach the smallest subnormal.
            const int exponent = s.Between(minExponent - digits - 2, minExponent - 1);
            const int kept = exponent - (minExponent - digits + 1) + 1;
            const std::uint64_t significand =
                kept >= 1 && s.Chance(60) ? HalfwayBits(s, kept) : RandomSignificand(s);
            return {Make(negative, field(exponent), significand), {}};
        }
        case Family::Top: {
            // The largest finite number of the target and a half of its last place beyond.
            const int exponent = s.Between(maxExponent - 1, maxExponent + 1);
            std::uint64_t significand = ~std::uint64_t{0} << (64 - digits);
            if (s.Chance(60)) {
                significand = HalfwayBits(s, digits) | significand;
            } else {
                significand |= s.Next() >> digits;
            }
            return {Make(negative, field(exponent), significand), {}};
        }
        case Family::Special:
            return {RandomSpecial(s), {}};
        default:
            return {AnyValue(s), {}};
    }
}

Case ToInt32Case(Family family, Stream& s) {
    const bool negative = s.Coin();
    switch (family) {
        case Family::Range:
            return {Number(s, negative, kBias + s.Between(-3, 32)), {}};
        case Family::Halfway: {
            // n + 1/2 = (2n + 1) / 2, and its neighbours.
            const int bits = s.Between(0, 31);
            const std::uint64_t twice = ((s.Next() >> (64 - bits - 1)) << 1) | 1u;
            const int length = 64 - std::countl_zero(twice);
            std::uint64_t significand = twice << (64 - length);
            if (s.Chance(30)) {
                significand += s.Coin() ? 1 : -1;
                significand |= kTop;
            }
            return {Make(negative, kBias + length - 2, significand), {}};
        }
        case Family::Top: {
            // Around ±2^31, in halves: (2^32 + t) / 2 for small t.
            const std::uint64_t halves = (std::uint64_t{1} << 32) + s.Between(-8, 8);
            const int length = 64 - std::countl_zero(halves);
            std::uint64_t significand = halves << (64 - length);
            if (s.Chance(30)) {
                significand += s.Coin() ? 1 : -1;
                significand |= kTop;
            }
            return {Make(negative, kBias + length - 2, significand), {}};
        }
        case Family::Special:
            return {RandomSpecial(s), {}};
        default:
            return {AnyValue(s), {}};
    }
}

Case WideningCase(Operation op, Family family, Stream& s) {
    Case c;
    if (op == Operation::FromInt32) {
        std::uint64_t bits = s.Next() & 0xffffffffu;
        if (family == Family::Range) {  // small magnitudes, both signs
            const std::uint64_t magnitude = s.Next() >> s.Between(33, 63);
            bits = s.Coin() ? magnitude : 0 - magnitude;
        } else if (family == Family::Top) {  // the ends of the range
            bits = static_cast<std::uint64_t>(s.Coin() ? std::int64_t{0x7fffffff} - s.Between(0, 9)
                                                       : std::int64_t{-0x7fffffff - 1} +
                                                             s.Between(0, 9));
        }
        c.bits = bits & 0xffffffffu;
        return c;
    }
    const bool isDouble = op == Operation::FromDouble;
    const int fractionBits = isDouble ? 52 : 23;
    const std::uint64_t fractionMask = (std::uint64_t{1} << fractionBits) - 1;
    const std::uint64_t allOnes = isDouble ? 0x7ff : 0xff;
    const std::uint64_t sign = static_cast<std::uint64_t>(s.Coin()) << (isDouble ? 63 : 31);
    std::uint64_t fraction = s.Next() & fractionMask;
    switch (family) {
        case Family::Subnormal:
            c.bits = sign | (fraction >> s.Between(0, fractionBits));
            break;
        case Family::Special:  // NaNs (quiet and signalling) and infinities
            if (s.Chance(20)) {
                fraction = 0;
            } else if (s.Chance(50)) {
                fraction >>= s.Between(1, fractionBits);
                fraction |= fraction == 0 ? 1u : 0u;
            }
            c.bits = sign | (allOnes << fractionBits) | fraction;
            break;
        default:
            c.bits = isDouble ? s.Next() : s.Next() & 0xffffffffu;
            break;
    }
    return c;
}

Case MakeCase(Operation op, Family family, Stream& s) {
    switch (op) {
        case Operation::SquareRoot:
            return SquareRootCase(family, s);
        case Operation::ToSingle:
            return NarrowingCase(family, s, 24, -126, 127);
        case Operation::ToDouble:
            return NarrowingCase(family, s, 53, -1022, 1023);
        case Operation::ToInt32:
            return ToInt32Case(family, s);
        case Operation::FromInt32:
        case Operation::FromDouble:
        case Operation::FromSingle:
            return WideningCase(op, family, s);
        case Operation::Negate:
        case Operation::Classify:
            return {AnyValue(s), {}};
        default:
            return BinaryCase(op, family, s);
    }
}

// --- Results
// ----------------------------------------------------------------------------------------

struct Result {
    std::array<std::uint8_t, 10> bytes{};
    std::size_t size = 0;

    bool operator==(const Result& other) const {
        return size == other.size && std::memcmp(bytes.data(), other.bytes.data(), size) == 0;
    }
};

template <class T>
Result Of(const T& value) {
    static_assert(sizeof(T) <= 10 && std::is_trivially_copyable_v<T>);
    Result result;
    std::memcpy(result.bytes.data(), &value, sizeof(T));
    result.size = sizeof(T);
    return result;
}
Result Of(SoftExtended value) {
    Result result;
    const ExtendedBytes bytes = value.Bytes();
    std::memcpy(result.bytes.data(), bytes.data(), bytes.size());
    result.size = bytes.size();
    return result;
}

std::uint8_t ComparisonBits(bool eq, bool ne, bool lt, bool le, bool gt, bool ge) {
    return static_cast<std::uint8_t>(eq | ne << 1 | lt << 2 | le << 3 | gt << 4 | ge << 5);
}

Result Software(Operation op, const Case& c) {
    const SoftExtended a = c.a, b = c.b;
    switch (op) {
        case Operation::Add:
            return Of(a + b);
        case Operation::Subtract:
            return Of(a - b);
        case Operation::Multiply:
            return Of(a * b);
        case Operation::Divide:
            return Of(a / b);
        case Operation::SquareRoot:
            return Of(orbit::Sqrt(a));
        case Operation::FromInt32:
            return Of(SoftExtended(static_cast<std::int32_t>(static_cast<std::uint32_t>(c.bits))));
        case Operation::FromDouble:
            return Of(SoftExtended(std::bit_cast<double>(c.bits)));
        case Operation::FromSingle:
            return Of(SoftExtended(std::bit_cast<float>(static_cast<std::uint32_t>(c.bits))));
        case Operation::ToSingle:
            return Of(std::bit_cast<std::uint32_t>(static_cast<float>(a)));
        case Operation::ToDouble:
            return Of(std::bit_cast<std::uint64_t>(static_cast<double>(a)));
        case Operation::ToInt32:
            return Of(orbit::RoundToNearestInt32(a));
        case Operation::Compare:
            return Of(ComparisonBits(a == b, a != b, a<b, a <= b, a> b, a >= b));
        case Operation::Negate:
            return Of(-a);
        case Operation::Classify:
            return Of(static_cast<std::uint8_t>(orbit::IsFinite(a) | orbit::IsNan(a) << 1));
    }
    return {};
}

#if VOSTRELLE_HAVE_X87

long double Native(SoftExtended value) {
    long double native = 0;
    const ExtendedBytes bytes = value.Bytes();
    std::memcpy(&native, bytes.data(), bytes.size());
    return native;
}

Result OfNative(long double value) {
    Result result;
    std::memcpy(result.bytes.data(), &value, 10);
    result.size = 10;
    return result;
}

// What the program does with long double (orbit/reals.cpp): rint in the current rounding mode,
// then the range.
std::int32_t NativeRoundToInt32(long double value) {
    const long double rounded = std::rint(value);
    if (!(rounded >= -2147483648.0L)) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (rounded > 2147483647.0L) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(rounded);
}

// The same operation on the x87. The operands go through volatile objects so that the compiler
// cannot work anything out itself: it is the hardware's arithmetic at run time.
Result Hardware(Operation op, const Case& c) {
    volatile long double a = Native(c.a);
    volatile long double b = Native(c.b);
    switch (op) {
        case Operation::Add:
            return OfNative(a + b);
        case Operation::Subtract:
            return OfNative(a - b);
        case Operation::Multiply:
            return OfNative(a * b);
        case Operation::Divide:
            return OfNative(a / b);
        case Operation::SquareRoot:
            return OfNative(std::sqrt(a));
        case Operation::FromInt32: {
            volatile std::int32_t i = static_cast<std::int32_t>(static_cast<std::uint32_t>(c.bits));
            return OfNative(static_cast<long double>(i));
        }
        case Operation::FromDouble: {
            volatile double d = std::bit_cast<double>(c.bits);
            return OfNative(static_cast<long double>(d));
        }
        case Operation::FromSingle: {
            volatile float f = std::bit_cast<float>(static_cast<std::uint32_t>(c.bits));
            return OfNative(static_cast<long double>(f));
        }
        case Operation::ToSingle: {
            volatile float f = static_cast<float>(a);
            return Of(std::bit_cast<std::uint32_t>(static_cast<float>(f)));
        }
        case Operation::ToDouble: {
            volatile double d = static_cast<double>(a);
            return Of(std::bit_cast<std::uint64_t>(static_cast<double>(d)));
        }
        case Operation::ToInt32:
            return Of(NativeRoundToInt32(a));
        case Operation::Compare: {
            const long double x = a, y = b;
            return Of(ComparisonBits(x == y, x != y, x<y, x <= y, x> y, x >= y));
        }
        case Operation::Negate:
            return OfNative(-a);
        case Operation::Classify:
            return Of(static_cast<std::uint8_t>(std::isfinite(a) | std::isnan(a) << 1));
    }
    return {};
}

#endif

std::string Hex(std::uint64_t value, int digits) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%0*llx", digits, static_cast<unsigned long long>(value));
    return text;
}

std::string Show(SoftExtended value) {
    return orbit::ExactText(value.Bytes()) + " [" + Hex(value.SignExponent(), 4) + " " +
           Hex(value.Significand(), 16) + "]";
}

std::string Show(const Result& result) {
    if (result.size == 10) {
        ExtendedBytes bytes;
        std::memcpy(bytes.data(), result.bytes.data(), bytes.size());
        return Show(SoftExtended::FromBytes(bytes));
    }
    std::uint64_t value = 0;
    for (std::size_t i = result.size; i-- > 0;) {
        value = value << 8 | result.bytes[i];
    }
    return Hex(value, static_cast<int>(2 * result.size));
}

[[maybe_unused]] std::string ShowOperands(Operation op, const Case& c) {
    switch (op) {
        case Operation::FromInt32:
            return "int32 " +
                   std::to_string(static_cast<std::int32_t>(static_cast<std::uint32_t>(c.bits)));
        case Operation::FromDouble:
            return "double bits " + Hex(c.bits, 16);
        case Operation::FromSingle:
            return "float bits " + Hex(c.bits, 8);
        case Operation::Add:
        case Operation::Subtract:
        case Operation::Multiply:
        case Operation::Divide:
        case Operation::Compare:
            return "a = " + Show(c.a) + ", b = " + Show(c.b);
        default:
            return "a = " + Show(c.a);
    }
}

// --- The table
// ------------------------------------------------------------------------------------

struct Row {
    const char* name;
    Operation op;
    Family family;
    int count;
    std::uint64_t digest;  // of the software results, in order; recorded against the x87
};

// More than a million operand sets for each operation the step uses.
constexpr Row kRows[] = {
    {"add: any encodings", Operation::Add, Family::Any, 200000, 0x363c398d6dc0139d},
    {"add: nearby exponents", Operation::Add, Family::Nearby, 200000, 0xef802b54cb61a902},
    {"add: halfway sums", Operation::Add, Family::Halfway, 250000, 0x1582bf888559b7af},
    {"add: near the largest number", Operation::Add, Family::Top, 100000, 0xef035ce91366b076},
    {"add: near the smallest normal number", Operation::Add, Family::Bottom, 200000,
     0xd240dcd7b86a0a33},
    {"add: subnormal operands", Operation::Add, Family::Subnormal, 100000, 0xf832e5421fd12089},
    {"add: special values", Operation::Add, Family::Special, 50000, 0xfe7cd1e0e06bb2d7},
    {"subtract: any encodings", Operation::Subtract, Family::Any, 200000, 0x5fd7022a060d6e29},
    {"subtract: nearby exponents", Operation::Subtract, Family::Nearby, 200000, 0x7c2ed472c239d562},
    {"subtract: halfway differences", Operation::Subtract, Family::Halfway, 250000,
     0x5f7374fc69d73b0d},
    {"subtract: near the largest number", Operation::Subtract, Family::Top, 100000,
     0xa278e8d3ee06b1cb},
    {"subtract: near the smallest normal number", Operation::Subtract, Family::Bottom, 200000,
     0xcb9cbc9966dc6833},
    {"subtract: subnormal operands", Operation::Subtract, Family::Subnormal, 100000,
     0x2df53c6eb293a663},
    {"subtract: special values", Operation::Subtract, Family::Special, 50000, 0xe79d998a2ba538af},
    {"multiply: any encodings", Operation::Multiply, Family::Any, 200000, 0x49c9b35cc21a19d0},
    {"multiply: nearby exponents", Operation::Multiply, Family::Nearby, 200000, 0x6d0eac1532859b02},
    {"multiply: halfway products", Operation::Multiply, Family::Halfway, 250000,
     0x0779eb3bfdf7389f},
    {"multiply: overflow", Operation::Multiply, Family::Top, 100000, 0x4b51269e57417707},
    {"multiply: underflow", Operation::Multiply, Family::Bottom, 200000, 0x05294da548ea9f99},
    {"multiply: subnormal operands", Operation::Multiply, Family::Subnormal, 100000,
     0xfee54dc0b86d89a2},
    {"multiply: special values", Operation::Multiply, Family::Special, 50000, 0xec4fedd1f2a0d975},
    {"divide: any encodings", Operation::Divide, Family::Any, 200000, 0x35f2129776166585},
    {"divide: nearby exponents", Operation::Divide, Family::Nearby, 200000, 0x1d4dc448519facd5},
    {"divide: halfway quotients", Operation::Divide, Family::Halfway, 250000, 0x243a6def3deafbc3},
    {"divide: overflow", Operation::Divide, Family::Top, 100000, 0x5a1bf4b1c6cc3d19},
    {"divide: underflow", Operation::Divide, Family::Bottom, 200000, 0xa2f5bed483417466},
    {"divide: subnormal operands", Operation::Divide, Family::Subnormal, 100000,
     0xdf725ac9d1fde701},
    {"divide: special values", Operation::Divide, Family::Special, 50000, 0x12984dc6a44b3e18},
    {"sqrt: any encodings", Operation::SquareRoot, Family::Any, 200000, 0x56bbf03d70a87fb6},
    {"sqrt: positive numbers", Operation::SquareRoot, Family::Range, 250000, 0x937f9b169a1ec228},
    {"sqrt: perfect squares and neighbours", Operation::SquareRoot, Family::Halfway, 250000,
     0xbf746e5c142f4ea9},
    {"sqrt: subnormals", Operation::SquareRoot, Family::Subnormal, 150000, 0x3b1e73904b9a9780},
    {"sqrt: near the largest number", Operation::SquareRoot, Family::Top, 50000,
     0xc0d6b730ea19b3e0},
    {"sqrt: near the smallest normal number", Operation::SquareRoot, Family::Bottom, 100000,
     0xdb3a86657b960d32},
    {"sqrt: special values", Operation::SquareRoot, Family::Special, 50000, 0xb8b79fd917902a42},
    {"from int32: any", Operation::FromInt32, Family::Any, 800000, 0x47aa1c91f2f32399},
    {"from int32: small magnitudes", Operation::FromInt32, Family::Range, 200000,
     0xd60003337d121013},
    {"from int32: ends of the range", Operation::FromInt32, Family::Top, 50000, 0xc01df2316130a041},
    {"from double: any bits", Operation::FromDouble, Family::Any, 700000, 0xc6da434681f04b51},
    {"from double: subnormals", Operation::FromDouble, Family::Subnormal, 200000,
     0xfcabcee56dfa0cd0},
    {"from double: NaNs and infinities", Operation::FromDouble, Family::Special, 150000,
     0x5f4143197229b1dd},
    {"to float: any encodings", Operation::ToSingle, Family::Any, 150000, 0x257c9f7c75dbc604},
    {"to float: around the range of singles", Operation::ToSingle, Family::Range, 300000,
     0x8b1ad576c2250ca0},
    {"to float: halfway cases", Operation::ToSingle, Family::Halfway, 250000, 0xeafff6ad6a7a2aa0},
    {"to float: subnormal singles", Operation::ToSingle, Family::Subnormal, 200000,
     0xcd8d970f7e4ad50e},
    {"to float: overflow", Operation::ToSingle, Family::Top, 100000, 0xf8556daf8abe426f},
    {"to float: special values", Operation::ToSingle, Family::Special, 50000, 0x94f23070604f6b9c},
    {"RoundToInt32: any encodings", Operation::ToInt32, Family::Any, 150000, 0x167a02b46437c726},
    {"RoundToInt32: within the range", Operation::ToInt32, Family::Range, 300000,
     0xbc5ab103c8b317fa},
    {"RoundToInt32: halves", Operation::ToInt32, Family::Halfway, 300000, 0xfe29268fd84bd029},
    {"RoundToInt32: ends of the range", Operation::ToInt32, Family::Top, 250000,
     0x121addc1d1ab3867},
    {"RoundToInt32: special values", Operation::ToInt32, Family::Special, 50000,
     0xc08ea364d1cbfdbd},
    {"compare: any encodings", Operation::Compare, Family::Any, 150000, 0x7c03ca1e0c49b404},
    {"compare: nearby exponents", Operation::Compare, Family::Nearby, 150000, 0x9cdc4e2af0a7d875},
    {"compare: subnormal operands", Operation::Compare, Family::Subnormal, 50000,
     0xa363724f18c2a7ba},
    {"compare: special values", Operation::Compare, Family::Special, 50000, 0x4755090facba220a},
    {"compare: equal values", Operation::Compare, Family::Equal, 100000, 0xeda117c85b3426b9},
    {"negate: any encodings", Operation::Negate, Family::Any, 100000, 0x9cd71fd0914f4d4f},
    {"classify: any encodings", Operation::Classify, Family::Any, 100000, 0xa324394174b39357},
    {"to double: any encodings", Operation::ToDouble, Family::Any, 100000, 0x455c112e5ee27ec5},
    {"to double: around the range of doubles", Operation::ToDouble, Family::Range, 100000,
     0x8af2768e4a6631d1},
    {"to double: halfway cases", Operation::ToDouble, Family::Halfway, 100000, 0xc1c53e7a128702e8},
    {"to double: subnormal doubles", Operation::ToDouble, Family::Subnormal, 50000,
     0x2808589fa986e55e},
    {"to double: overflow", Operation::ToDouble, Family::Top, 50000, 0xe8bf660a25af6955},
    {"from float: any bits", Operation::FromSingle, Family::Any, 200000, 0xce31fa83d9fa3ac6},
    {"from float: subnormals", Operation::FromSingle, Family::Subnormal, 50000, 0x80673e5efffc0e25},
    {"from float: NaNs and infinities", Operation::FromSingle, Family::Special, 50000,
     0xbd786136f81c592f},
};

// Each row's operand sets come from a seed of its own, made from its name, so that adding,
// removing or moving a row leaves every other row's cases, and digest, as they are.
std::uint64_t SeedOf(const Row& row) {
    Fnv1a64 hash;
    hash.Add(row.name, std::strlen(row.name));
    return hash.Value();
}

struct Outcome {
    std::uint64_t digest = 0;
    long mismatches = 0;
    std::string first;  // the first mismatch, told in full
};

Outcome Run(const Row& row, bool againstHardware) {
    Fnv1a64 digest;
    Outcome outcome;
    Stream stream(SeedOf(row));
    for (int i = 0; i < row.count; ++i) {
        const Case c = MakeCase(row.op, row.family, stream);
        const Result soft = Software(row.op, c);
        digest.Add(soft.bytes.data(), soft.size);
#if VOSTRELLE_HAVE_X87
        if (againstHardware) {
            const Result hard = Hardware(row.op, c);
            if (!(hard == soft) && outcome.mismatches++ == 0) {
                outcome.first = std::string(NameOf(row.op)) + " with " + ShowOperands(row.op, c) +
                                " (case " + std::to_string(i) + "): the x87 gives " + Show(hard) +
                                ", the software " + Show(soft);
            }
        }
#else
        (void)againstHardware;
#endif
    }
    outcome.digest = digest.Value();
    return outcome;
}

// --- Crafted cases with their known results ---------------------------------------------------

struct Known {
    const char* name;
    Operation op;
    Case operands;
    Result expected;
};

SoftExtended Nan(bool negative, std::uint64_t significand) {
    return Make(negative, 0x7fff, significand);
}

std::vector<Known> KnownCases() {
    const SoftExtended one = X(kTop, -63);
    const SoftExtended largest = Make(false, kTopField, ~std::uint64_t{0});
    const SoftExtended smallestNormal = Make(false, 1, kTop);
    const SoftExtended defaultNan = Nan(true, kTop | kQuiet);
    const SoftExtended infinity = Nan(false, kTop);
    const auto ext = [](SoftExtended v) { return Of(v); };
    const auto single = [](std::uint32_t bits) { return Of(bits); };
    const auto int32 = [](std::int32_t v) { return Of(v); };
    const auto number = [](double v) { return SoftExtended(v); };
    return {
        // Sums: the halfway cases go to the even neighbour.
        {"1 + 2^-64 is 1: halfway, to even", Operation::Add, {one, number(0x1p-64)}, ext(one)},
        {"(1 + 2^-63) + 2^-64 is 1 + 2^-62: halfway, to even",
         Operation::Add,
         {X(kTop | 1, -63), number(0x1p-64)},
         ext(X(kTop | 2, -63))},
        {"1 + (2^-64 + 2^-127) is 1 + 2^-63: just past halfway",
         Operation::Add,
         {one, X(kTop | 1, -127)},
         ext(X(kTop | 1, -63))},
        {"1 - 2^-65 is 1: halfway below 1, to even",
         Operation::Subtract,
         {one, number(0x1p-65)},
         ext(one)},
        {"1 - 2^-200 is 1", Operation::Subtract, {one, number(0x1p-200)}, ext(one)},
        {"1 - (2^-65 + 2^-128) is the number below 1: just past halfway",
         Operation::Subtract,
         {one, X(kTop | 1, -128)},
         ext(X(~std::uint64_t{0}, -64))},
        {"5 - 5 is +0", Operation::Subtract, {number(5), number(5)}, ext(number(0))},
        {"-5 + 5 is +0", Operation::Add, {number(-5), number(5)}, ext(number(0))},
        {"-0 + -0 is -0", Operation::Add, {number(-0.0), number(-0.0)}, ext(number(-0.0))},
        {"-0 - +0 is -0", Operation::Subtract, {number(-0.0), number(0)}, ext(number(-0.0))},
        {"the largest number, twice, is infinite",
         Operation::Add,
         {largest, largest},
         ext(infinity)},
        {"the largest number and half its last place round up to infinity",
         Operation::Add,
         {largest, X(kTop, 16383 - 64)},
         ext(infinity)},
        {"inf - inf is the default NaN",
         Operation::Subtract,
         {infinity, infinity},
         ext(defaultNan)},
        // Products and quotients: the subnormal grid.
        {"the smallest normal number halved is subnormal",
         Operation::Multiply,
         {smallestNormal, number(0.5)},
         ext(Subnormal(std::uint64_t{1} << 62))},
        {"the smallest subnormal halved is 0: halfway, to even",
         Operation::Multiply,
         {Subnormal(1), number(0.5)},
         ext(number(0))},
        {"three smallest subnormals halved are two: halfway, to even",
         Operation::Multiply,
         {Subnormal(3), number(0.5)},
         ext(Subnormal(2))},
        {"the largest subnormal doubled is normal",
         Operation::Multiply,
         {Subnormal(~std::uint64_t{0} >> 1), number(2)},
         ext(Make(false, 1, ~std::uint64_t{1}))},
        {"-(smallest subnormal) / 2 is -0",
         Operation::Divide,
         {-Subnormal(1), number(2)},
         ext(number(-0.0))},
        {"1 / 3", Operation::Divide, {one, number(3)}, ext(X(0xaaaaaaaaaaaaaaab, -65))},
        {"0 · inf is the default NaN", Operation::Multiply, {number(0), infinity}, ext(defaultNan)},
        {"-1 / 0 is -inf", Operation::Divide, {number(-1), number(0)}, ext(-infinity)},
        {"0 / 0 is the default NaN", Operation::Divide, {number(0), number(0)}, ext(defaultNan)},
        // NaNs: the quiet one, the larger significand, the positive one.
        {"a NaN is passed on, made quiet",
         Operation::Add,
         {Nan(true, kTop | 5), number(1)},
         ext(Nan(true, kTop | kQuiet | 5))},
        {"of two quiet NaNs the larger significand",
         Operation::Multiply,
         {Nan(false, kTop | kQuiet | 1), Nan(true, kTop | kQuiet | 2)},
         ext(Nan(true, kTop | kQuiet | 2))},
        {"a quiet NaN before a signalling one",
         Operation::Divide,
         {Nan(false, kTop | 7), Nan(true, kTop | kQuiet | 1)},
         ext(Nan(true, kTop | kQuiet | 1))},
        {"of two NaNs alike but for the sign, the positive one",
         Operation::Subtract,
         {Nan(true, kTop | kQuiet | 3), Nan(false, kTop | kQuiet | 3)},
         ext(Nan(false, kTop | kQuiet | 3))},
        {"an unnormal gives the default NaN",
         Operation::Add,
         {Make(false, kBias, kQuiet), number(1)},
         ext(defaultNan)},
        {"a pseudo-denormal counts as its normal number",
         Operation::Add,
         {Make(false, 0, kTop | 1), number(0)},
         ext(Make(false, 1, kTop | 1))},
        // Square roots.
        {"sqrt(2)", Operation::SquareRoot, {number(2), {}}, ext(X(0xb504f333f9de6484, -63))},
        {"sqrt(2^64 - 1) is 2^32 - 2^-32: just below halfway",
         Operation::SquareRoot,
         {X(~std::uint64_t{0}, 0), {}},
         ext(X(~std::uint64_t{0}, -32))},
        {"sqrt(-0) is -0", Operation::SquareRoot, {number(-0.0), {}}, ext(number(-0.0))},
        {"sqrt(-1) is the default NaN", Operation::SquareRoot, {number(-1), {}}, ext(defaultNan)},
        {"sqrt(inf) is inf", Operation::SquareRoot, {infinity, {}}, ext(infinity)},
        {"sqrt of the smallest subnormal",
         Operation::SquareRoot,
         {Subnormal(1), {}},
         ext(X(0xb504f333f9de6484, -8223 - 63))},
        // Singles: ties to even, the subnormal grid and overflow.
        {"float(1 + 2^-24) is 1: halfway, to even",
         Operation::ToSingle,
         {X(kTop | std::uint64_t{1} << 39, -63), {}},
         single(0x3f800000)},
        {"float(1 + 3 · 2^-24) is 1 + 2^-22: halfway, to even",
         Operation::ToSingle,
         {X(kTop | std::uint64_t{3} << 39, -63), {}},
         single(0x3f800002)},
        {"float(1 + 2^-24 + 2^-63) is 1 + 2^-23",
         Operation::ToSingle,
         {X(kTop | std::uint64_t{1} << 39 | 1, -63), {}},
         single(0x3f800001)},
        {"float(20 - 2^-20) is 20: halfway, to even",
         Operation::ToSingle,
         {number(20 - 0x1p-20), {}},
         single(0x41a00000)},
        {"the largest single and half its last place round up to infinity",
         Operation::ToSingle,
         {X(~std::uint64_t{0} << 39, 127 - 63), {}},
         single(0x7f800000)},
        {"just below that, the largest single",
         Operation::ToSingle,
         {X((~std::uint64_t{0} << 39) - 1, 127 - 63), {}},
         single(0x7f7fffff)},
        {"half the smallest subnormal single is 0: halfway, to even",
         Operation::ToSingle,
         {number(0x1p-150), {}},
         single(0x00000000)},
        {"three halves of it are two smallest subnormal singles",
         Operation::ToSingle,
         {number(0x1.8p-149), {}},
         single(0x00000002)},
        {"a NaN keeps its sign and the top of its payload, made quiet",
         Operation::ToSingle,
         {Nan(true, kTop | std::uint64_t{1} << 40 | 1), {}},
         single(0xffc00001)},
        {"an extended subnormal is -0 as a single",
         Operation::ToSingle,
         {-Subnormal(1), {}},
         single(0x80000000)},
        // Rounding to int32.
        {"316.5 gives 316", Operation::ToInt32, {number(316.5), {}}, int32(316)},
        {"317.5 gives 318", Operation::ToInt32, {number(317.5), {}}, int32(318)},
        {"-0.5 gives 0", Operation::ToInt32, {number(-0.5), {}}, int32(0)},
        {"-1.5 gives -2", Operation::ToInt32, {number(-1.5), {}}, int32(-2)},
        {"2147483647.5 saturates",
         Operation::ToInt32,
         {number(2147483647.5), {}},
         int32(0x7fffffff)},
        {"-2147483648.5 rounds to the lowest value",
         Operation::ToInt32,
         {number(-2147483648.5), {}},
         int32(-0x7fffffff - 1)},
        {"-2147483649 saturates",
         Operation::ToInt32,
         {number(-2147483649.0), {}},
         int32(-0x7fffffff - 1)},
        {"1e30 saturates", Operation::ToInt32, {number(1e30), {}}, int32(0x7fffffff)},
        {"-inf saturates", Operation::ToInt32, {-infinity, {}}, int32(-0x7fffffff - 1)},
        {"a NaN gives the lowest value",
         Operation::ToInt32,
         {defaultNan, {}},
         int32(-0x7fffffff - 1)},
        // Conversions in: exact.
        {"the double nearest 0.005",
         Operation::FromDouble,
         {{}, {}, 0x3f747ae147ae147bULL},
         ext(X(0xa3d70a3d70a3d800, -71))},
        {"the smallest subnormal double is a normal extended real",
         Operation::FromDouble,
         {{}, {}, 1},
         ext(X(kTop, -1074 - 63))},
        {"a signalling NaN double is made quiet",
         Operation::FromDouble,
         {{}, {}, 0xfff0000000000001ULL},
         ext(Nan(true, kTop | kQuiet | std::uint64_t{1} << 11))},
        {"the lowest int32", Operation::FromInt32, {{}, {}, 0x80000000u}, ext(-X(kTop, 31 - 63))},
        // Comparisons: ==, !=, <, <=, >, >= from the lowest bit up.
        {"-0 equals +0",
         Operation::Compare,
         {number(-0.0), number(0)},
         Of(ComparisonBits(true, false, false, true, false, true))},
        {"a NaN is unordered, even with itself",
         Operation::Compare,
         {defaultNan, defaultNan},
         Of(ComparisonBits(false, true, false, false, false, false))},
        {"a pseudo-denormal equals its normal number",
         Operation::Compare,
         {Make(false, 0, kTop | 9), Make(false, 1, kTop | 9)},
         Of(ComparisonBits(true, false, false, true, false, true))},
        {"an unnormal is unordered",
         Operation::Compare,
         {Make(false, kBias, kQuiet), number(1)},
         Of(ComparisonBits(false, true, false, false, false, false))},
        {"the smallest subnormal is above -0",
         Operation::Compare,
         {Subnormal(1), number(-0.0)},
         Of(ComparisonBits(false, true, false, false, true, true))},
    };
}

// --- The golden trajectory
// ------------------------------------------------------------------------ The scenario of the
// orbit step's golden test (tests/tst_orbit_step.cpp, goldenTrajectory) and the hash of the state
// after every tick, as tests/golden/trajectory.txt holds them: replayed with the program's own step
// on a state of this test's own in either type of reals, and on the program's module-level state.

template <class Real>
std::vector<std::uint64_t> ReplayWithTheFormulas() {
    return golden::ReplayFlight<Real>(100000, 0.005);
}

// The program's own step and state, whichever type this build gives them.
std::vector<std::uint64_t> ReplayWithTheStep() {
    using namespace Unit2;
    gm = 100000;
    dt = 0.005;
    for (int k = 1; k <= 3; ++k) {
        vxsat[k] = 40;
        vysat[k] = -80;
        xsat[k] = 0;
        ysat[k] = -20;
        axsat[k] = 0;
        aysat[k] = 0;
        distsat[k] = 20;
        actsat[k] = 0;
    }
    return golden::RunScenario(
        [](const golden::Action& action) { golden::Apply(golden::TheProgram(), action); },
        [] {
            for (int k = 1; k <= 3; ++k) {
                if (actsat[k] == 1 && orbit::StepSatellite(k)) {
                    numcrash = k;
                    actsat[k] = 0;
                }
            }
        },
        [] { return golden::HashOf(golden::ProgramState()); });
}

// Empty when the replay gives the golden hashes, else what differs first.
std::string CompareWithGolden(const std::vector<std::uint64_t>& hashes) {
    std::vector<std::uint64_t> recorded;
    if (!golden::Read(golden::Path(), recorded)) {
        return "cannot read " + golden::Path();
    }
    for (std::size_t i = 0; i < hashes.size() && i < recorded.size(); ++i) {
        if (hashes[i] != recorded[i]) {
            return "the state first differs after tick " + std::to_string(i + 1) + " (golden " +
                   Hex(recorded[i], 16) + ", now " + Hex(hashes[i], 16) + ")";
        }
    }
    if (hashes.size() != recorded.size()) {
        return "the golden file holds " + std::to_string(recorded.size()) + " ticks, the replay " +
               std::to_string(hashes.size());
    }
    return {};
}

enum class Replayer { SoftwareFormulas, NativeFormulas, TheStep };

std::string ReplayAndCompare(Replayer replayer) {
    switch (replayer) {
        case Replayer::SoftwareFormulas:
            return CompareWithGolden(ReplayWithTheFormulas<SoftExtended>());
        case Replayer::NativeFormulas:
#if VOSTRELLE_HAVE_X87
            return CompareWithGolden(ReplayWithTheFormulas<long double>());
#else
            return "no x87 long double on this machine";
#endif
        case Replayer::TheStep:
            return CompareWithGolden(ReplayWithTheStep());
    }
    return "?";
}

}  // namespace

#ifdef VOSTRELLE_SOFTEXT_SELFTEST

// The check without Qt: every table row's digest, the known results and the golden trajectory.
int main() {
    int failures = 0;
    long cases = 0;
    for (const Row& row : kRows) {
        const Outcome outcome = Run(row, VOSTRELLE_HAVE_X87 != 0);
        cases += row.count;
        if (outcome.mismatches != 0) {
            std::printf("FAIL %s: %ld results differ from the x87; first: %s\n", row.name,
                        outcome.mismatches, outcome.first.c_str());
            ++failures;
        } else if (outcome.digest != row.digest) {
            std::printf("FAIL %s: digest %s, recorded %s\n", row.name,
                        Hex(outcome.digest, 16).c_str(), Hex(row.digest, 16).c_str());
            ++failures;
        }
    }
    std::printf("%ld operand sets in %zu rows\n", cases, std::size(kRows));
    const std::vector<Known> known = KnownCases();
    for (const Known& k : known) {
        const Result soft = Software(k.op, k.operands);
        if (!(soft == k.expected)) {
            std::printf("FAIL %s: %s, expected %s\n", k.name, Show(soft).c_str(),
                        Show(k.expected).c_str());
            ++failures;
        }
    }
    std::printf("%zu known results\n", known.size());
    for (const auto& [name, replayer] :
         {std::pair{"golden trajectory, the step's formulas in software",
                    Replayer::SoftwareFormulas},
          std::pair{"golden trajectory, the program's step", Replayer::TheStep}}) {
        const std::string problem = ReplayAndCompare(replayer);
        std::printf("%s %s%s%s\n", problem.empty() ? "PASS" : "FAIL", name,
                    problem.empty() ? "" : ": ", problem.c_str());
        failures += problem.empty() ? 0 : 1;
    }
    std::printf("%s\n", failures == 0 ? "all passed" : "FAILED");
    return failures == 0 ? 0 : 1;
}

#else

class Test_softext : public QObject {
    Q_OBJECT

private slots:
    void everyOperationGivesTheBitsOfTheX87_data();
    void everyOperationGivesTheBitsOfTheX87();
    void craftedCasesGiveTheirKnownResults_data();
    void craftedCasesGiveTheirKnownResults();
    void exactTextIsWhatPrintfShows();
    void goldenTrajectoryIsTheSame_data();
    void goldenTrajectoryIsTheSame();
};

void Test_softext::everyOperationGivesTheBitsOfTheX87_data() {
    QTest::addColumn<int>("row");
    for (const Row& row : kRows) {
        QTest::newRow(row.name) << static_cast<int>(&row - kRows);
    }
}

void Test_softext::everyOperationGivesTheBitsOfTheX87() {
    QFETCH(int, row);
    const Row& r = kRows[row];
    const Outcome outcome = Run(r, VOSTRELLE_HAVE_X87 != 0);
    QVERIFY2(outcome.mismatches == 0,
             qPrintable(QStringLiteral("%1 of %2 results differ; the first: %3")
                            .arg(outcome.mismatches)
                            .arg(r.count)
                            .arg(QString::fromStdString(outcome.first))));
    // With every result equal to the x87's, a new digest means new operand sets: record it.
    QVERIFY2(outcome.digest == r.digest,
             qPrintable(QStringLiteral("the digest of the results is %1, the table holds %2")
                            .arg(QString::fromStdString(Hex(outcome.digest, 16)))
                            .arg(QString::fromStdString(Hex(r.digest, 16)))));
}

void Test_softext::craftedCasesGiveTheirKnownResults_data() {
    QTest::addColumn<int>("index");
    const std::vector<Known> known = KnownCases();
    for (std::size_t i = 0; i < known.size(); ++i) {
        QTest::newRow(known[i].name) << static_cast<int>(i);
    }
}

void Test_softext::craftedCasesGiveTheirKnownResults() {
    QFETCH(int, index);
    const Known k = KnownCases()[static_cast<std::size_t>(index)];
    QCOMPARE(QString::fromStdString(Show(Software(k.op, k.operands))),
             QString::fromStdString(Show(k.expected)));
#if VOSTRELLE_HAVE_X87
    QCOMPARE(QString::fromStdString(Show(Hardware(k.op, k.operands))),
             QString::fromStdString(Show(k.expected)));
#endif
}

void Test_softext::exactTextIsWhatPrintfShows() {
#if VOSTRELLE_HAVE_X87
    Stream stream(0x7e47);
    for (int i = 0; i < 100000; ++i) {
        const SoftExtended value = AnyValue(stream);
        const QString exact = QString::fromStdString(orbit::ExactText(value.Bytes()));
#if defined(__MINGW32__)
        // mingw-w64's printf shows a NaN without its sign, and the encodings that the x87 refuses
        // (a clear integer bit under a nonzero exponent: unnormals, pseudo-infinities,
        // pseudo-NaNs) as numbers or "inf". The x87 takes those for NaNs, and glibc's printf and
        // ExactText show every NaN with its sign: here the hardware's own verdict and the sign
        // bit stand in for printf's text.
        const volatile long double native = Native(value);
        if (native != native) {
            QCOMPARE(exact, QString(value.SignExponent() & 0x8000 ? "-nan" : "nan"));
            continue;
        }
#endif
        char text[64];
        std::snprintf(text, sizeof text, "%La", Native(value));
        QCOMPARE(exact, QString::fromLatin1(text));
    }
#else
    QSKIP("printf shows this machine's long double, which is not the x87's");
#endif
}

void Test_softext::goldenTrajectoryIsTheSame_data() {
    QTest::addColumn<int>("replayer");
    QTest::newRow("the step's formulas with the software type")
        << static_cast<int>(Replayer::SoftwareFormulas);
    if (VOSTRELLE_HAVE_X87) {
        QTest::newRow("the step's formulas with long double")
            << static_cast<int>(Replayer::NativeFormulas);
    }
    QTest::newRow("the program's own step") << static_cast<int>(Replayer::TheStep);
}

void Test_softext::goldenTrajectoryIsTheSame() {
    QFETCH(int, replayer);
    const std::string problem = ReplayAndCompare(static_cast<Replayer>(replayer));
    QVERIFY2(problem.empty(), problem.c_str());
}

QTEST_APPLESS_MAIN(Test_softext)
#include "tst_softext.moc"

#endif
