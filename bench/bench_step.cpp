// The speed of the simulation alone, without any window: ticks per second of the orbit step for
// three satellites in flight, with the x87's long double and with the software extended reals.
//
// It times three loops, each on three satellites in orbits that stay clear of the Earth (a
// satellite that crashes all the same is put back where it started): the program's own step
// (orbit::StepSatellite, with the type this build chose), and the step's formulas written out for
// long double and for SoftExtended, so that one build can compare the two. The formulas are
// checked against the program's step first: the same state, bit for bit, after every tick.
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

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64 && LDBL_MIN_EXP == -16381
#define VOSTRELLE_BENCH_X87 1
long double SquareRootOf(long double value) {
    return std::sqrt(value);
}
bool Finite(long double value) {
    return std::isfinite(value);
}
#endif
SoftExtended SquareRootOf(SoftExtended value) {
    return orbit::Sqrt(value);
}
bool Finite(SoftExtended value) {
    return orbit::IsFinite(value);
}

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

// The formulas of orbit::StepSatellite (orbit/step.cpp), for either type.
template <class Real>
bool Step(Flight<Real>& f, int k) {
    const Real x = f.x[k], y = f.y[k], vx = f.vx[k], vy = f.vy[k];
    const Real g = kGm;
    const Real h = kDt;
    const Real r = SquareRootOf(x * x + y * y);
    const Real r3 = r * (r * r);
    if (r3 == 0) {
        return true;
    }
    const Real ax = ((-x) * g) / r3;
    const Real ay = ((-y) * g) / r3;
    const Real nvx = ax * h + vx;
    const Real nvy = ay * h + vy;
    const Real nx = nvx * h + x;
    const Real ny = nvy * h + y;
    if (!(Finite(nvx) && Finite(nvy) && Finite(nx) && Finite(ny))) {
        return true;
    }
    f.ax[k] = ax;
    f.ay[k] = ay;
    f.vx[k] = nvx;
    f.vy[k] = nvy;
    f.x[k] = nx;
    f.y[k] = ny;
    const Real d = SquareRootOf(nx * nx + ny * ny);
    f.distance[k] = d > FLT_MAX ? FLT_MAX : static_cast<float>(d);
    return f.distance[k] < 20.0f;
}

template <class Real>
void TickFormulas(Flight<Real>& f) {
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

// The formulas with this build's type against the program's step, over many orbits.
bool FormulasAreTheProgramsStep() {
    StartProgram();
    Flight<orbit::Extended> f;
    for (int k = 1; k <= 3; ++k) {
        Launch(f, k);
    }
    for (int tick = 0; tick < 200000; ++tick) {
        TickProgram();
        TickFormulas(f);
        for (int k = 1; k <= 3; ++k) {
            using namespace Unit2;
            if (!(SameBits(f.x[k], xsat[k]) && SameBits(f.y[k], ysat[k]) &&
                  SameBits(f.vx[k], vxsat[k]) && SameBits(f.vy[k], vysat[k]) &&
                  SameBits(f.ax[k], axsat[k]) && SameBits(f.ay[k], aysat[k]) &&
                  std::memcmp(&f.distance[k], &distsat[k], sizeof(float)) == 0)) {
                std::printf("the formulas depart from the program's step on tick %d\n", tick + 1);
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
double FormulasTicksPerSecond(double seconds) {
    Flight<Real> f;
    for (int k = 1; k <= 3; ++k) {
        Launch(f, k);
    }
    const double rate = TicksPerSecond([&f] { TickFormulas(f); }, seconds);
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
    if (!FormulasAreTheProgramsStep()) {
        return 1;
    }
    const bool soft = VOSTRELLE_SOFT_EXTENDED != 0;
    std::printf("Orbit step, three satellites in flight, %.1f s per loop\n", seconds);

    StartProgram();
    const double program = TicksPerSecond(TickProgram, seconds);
    std::printf("program's step (%s): %12.0f ticks/s\n",
                soft ? "software extended reals" : "long double", program);

    const double software = FormulasTicksPerSecond<SoftExtended>(seconds);
    std::printf("formulas, SoftExtended:  %12.0f ticks/s\n", software);
#ifdef VOSTRELLE_BENCH_X87
    const double native = FormulasTicksPerSecond<long double>(seconds);
    std::printf("formulas, long double:   %12.0f ticks/s\n", native);
    std::printf("software / native:       %12.3f (the software type is %.1f times slower)\n",
                software / native, native / software);
#else
    std::printf("(no x87 long double on this machine to compare with)\n");
#endif
    return 0;
}
