// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The speed of the simulation alone, without any window: ticks per second of the orbit step for
// three satellites in flight, with the x87's long double and with the software extended reals.
//
// It times three loops, each on three satellites in orbits that stay clear of the Earth (a
// satellite that crashes all the same is put back where it started): the program's own step on
// its module-level state (orbit::StepSatellite, with the type this build chose), and the same
// step (orbit::Advance) on a state of the benchmark's own in long double and in SoftExtended, so
// that one build can compare the two. The two are checked against each other first: the same
// state, bit for bit, after every tick.
//
// Usage: bench_step [seconds per loop, default 2]

#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "orbit/reals.h"
#include "orbit/softext.h"
#include "orbit/state.h"
#include "orbit/step.h"

namespace {

using orbit::SoftExtended;
using Clock = std::chrono::steady_clock;

constexpr std::int32_t kGm = 100000;
constexpr double kDt = 0.005;

// Launch points 60, 100 and 150 pixels above the centre, at a little more than the circular
// speed √(gm/r): ellipses whose nearest points stay well above 20 pixels.
struct LaunchPoint {
    int y;
    double vx;
};
constexpr LaunchPoint kLaunches[3] = {{-60, 45.0}, {-100, 34.0}, {-150, 27.0}};

template <class Real>
struct Flight {
    Real x[4]{}, y[4]{}, vx[4]{}, vy[4]{}, ax[4]{}, ay[4]{};
    float distance[4]{};
};

template <class Real>
void Launch(Flight<Real>& f, int k) {
    f.x[k] = 0;
    f.y[k] = kLaunches[k - 1].y;
    f.vx[k] = kLaunches[k - 1].vx;
    f.vy[k] = 0;
}

template <class Real>
bool Step(Flight<Real>& f, int k) {
    return orbit::Advance<Real>({f.x[k], f.y[k], f.vx[k], f.vy[k], f.ax[k], f.ay[k], f.distance[k]},
                                kGm, kDt);
}

template <class Real>
void TickOwnState(Flight<Real>& f) {
    for (int k = 1; k <= 3; ++k) {
        if (Step(f, k)) {
            Launch(f, k);
        }
    }
}

void LaunchProgram(int k) {
    Unit2::xsat[k] = 0;
    Unit2::ysat[k] = kLaunches[k - 1].y;
    Unit2::vxsat[k] = kLaunches[k - 1].vx;
    Unit2::vysat[k] = 0;
    Unit2::actsat[k] = 1;
}

void TickProgram() {
    for (int k = 1; k <= 3; ++k) {
        if (orbit::StepSatellite(k)) {
            LaunchProgram(k);
        }
    }
}

void StartProgram() {
    Unit2::gm = kGm;
    Unit2::dt = kDt;
    for (int k = 1; k <= 3; ++k) {
        LaunchProgram(k);
    }
}

bool SameBits(const orbit::Extended& a, const orbit::Extended& b) {
    return orbit::ToBytes(a) == orbit::ToBytes(b);
}

// The step on the benchmark's own state against the program's, over many orbits.
bool OwnStateIsTheProgramsState() {
    StartProgram();
    Flight<orbit::Extended> f;
    for (int k = 1; k <= 3; ++k) {
        Launch(f, k);
    }
    for (int tick = 0; tick < 200000; ++tick) {
        TickProgram();
        TickOwnState(f);
        for (int k = 1; k <= 3; ++k) {
            using namespace Unit2;
            if (!(SameBits(f.x[k], xsat[k]) && SameBits(f.y[k], ysat[k]) &&
                  SameBits(f.vx[k], vxsat[k]) && SameBits(f.vy[k], vysat[k]) &&
                  SameBits(f.ax[k], axsat[k]) && SameBits(f.ay[k], aysat[k]) &&
                  std::memcmp(&f.distance[k], &distsat[k], sizeof(float)) == 0)) {
                std::printf("the benchmark's state departs from the program's on tick %d\n",
                            tick + 1);
                return false;
            }
        }
    }
    return true;
}

// Ticks per second of `tick`, run in batches until `seconds` have passed.
template <class Tick>
double TicksPerSecond(Tick tick, double seconds) {
    constexpr int kBatch = 10000;
    long ticks = 0;
    const Clock::time_point start = Clock::now();
    double elapsed = 0;
    do {
        for (int i = 0; i < kBatch; ++i) {
            tick();
        }
        ticks += kBatch;
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    } while (elapsed < seconds);
    return static_cast<double>(ticks) / elapsed;
}

template <class Real>
double OwnStateTicksPerSecond(double seconds) {
    Flight<Real> f;
    for (int k = 1; k <= 3; ++k) {
        Launch(f, k);
    }
    const double rate = TicksPerSecond([&f] { TickOwnState(f); }, seconds);
    // Keeps the state alive, so that the compiler cannot drop the work.
    std::printf("  (final distances %.3f %.3f %.3f)\n", static_cast<double>(f.distance[1]),
                static_cast<double>(f.distance[2]), static_cast<double>(f.distance[3]));
    return rate;
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 2.0;
    if (!(seconds > 0)) {
        std::fprintf(stderr, "usage: %s [seconds per loop]\n", argv[0]);
        return 2;
    }
    if (!OwnStateIsTheProgramsState()) {
        return 1;
    }
    const bool soft = VOSTRELLE_SOFT_EXTENDED != 0;
    std::printf("Orbit step, three satellites in flight, %.1f s per loop\n", seconds);

    StartProgram();
    const double program = TicksPerSecond(TickProgram, seconds);
    std::printf("program's step (%s): %12.0f ticks/s\n",
                soft ? "software extended reals" : "long double", program);

    const double software = OwnStateTicksPerSecond<SoftExtended>(seconds);
    std::printf("own state, SoftExtended:%12.0f ticks/s\n", software);
#if VOSTRELLE_HAVE_X87
    const double native = OwnStateTicksPerSecond<long double>(seconds);
    std::printf("own state, long double: %12.0f ticks/s\n", native);
    std::printf("software / native:       %12.3f (the software type is %.1f times slower)\n",
                software / native, native / software);
#else
    std::printf("(no x87 long double on this machine to compare with)\n");
#endif
    return 0;
}
