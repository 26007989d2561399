// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The random numbers of the randomised tests: the same numbers from the same seed on every
// platform, since the engine's output is fixed by the standard and the reductions to a range are
// our own.

#include <QtGlobal>
#include <array>
#include <cstddef>
#include <random>

namespace testing {

class Random {
public:
    explicit Random(quint64 seed) : engine_(seed) {}

    // 64 random bits.
    quint64 Bits() { return engine_(); }
    int Below(int n) { return static_cast<int>(engine_() % static_cast<quint64>(n)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool OneIn(int n) { return Below(n) == 0; }
    int Sign() { return OneIn(2) ? -1 : 1; }
    // Uniform in [low, high), from 53 random bits.
    double UniformDouble(double low, double high) {
        return low + (high - low) * (static_cast<double>(engine_() >> 11) * 0x1p-53);
    }
    template <class T, std::size_t N>
    T Pick(const std::array<T, N>& items) {
        return items[static_cast<std::size_t>(Below(static_cast<int>(N)))];
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace testing
