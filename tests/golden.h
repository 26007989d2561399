// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The golden trajectory of the orbit step, shared by the step's own test and by the differential
// test of the software extended reals (which is also built without Qt, for other machines): the
// scenario and its replay, the hash of the state, and the file that holds one hash per tick.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "orbit/reals.h"
#include "orbit/state.h"
#include "orbit/step.h"
#include "tests/testsdir.h"

namespace golden {

// FNV-1a, 64 bits.
class Fnv1a64 {
public:
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash_ = (hash_ ^ bytes[i]) * 0x100000001b3ULL;
        }
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

// What happens between two ticks, as the panel's commands would do it: a thrust changes one
// velocity component of a satellite by 1, Start puts it in flight.
enum class Command { Start, Up, Down, Left, Right };

struct Action {
    int from, to;  // done before each tick numbered from..to
    Command command;
    int k;
};

// Three satellites, thrusts while waiting and in flight, crashes, single restarts that crash again
// at once, and Start pressed on every tick of a stretch so that a crashed satellite crosses the
// Earth's inside, close to the centre, and comes out flying.
inline constexpr Action kScenario[] = {
    {1, 1, Command::Right, 2},  // satellite 2 waits with a changed launch velocity, (42, −80)
    {1, 1, Command::Right, 2},
    {1, 1, Command::Start, 1},
    {150, 150, Command::Start, 2},
    {300, 302, Command::Up, 1},
    {500, 500, Command::Left, 3},
    {500, 500, Command::Down, 3},
    {500, 500, Command::Start, 3},
    {800, 801, Command::Down, 2},
    // Satellite 1 crashes on tick 1327, satellite 2 on 1533, satellite 3 on 1541.
    {1400, 1404, Command::Right, 1},
    {1400, 1500, Command::Start, 1},  // out again on tick 1469; crashes anew on 2261
    {1600, 1600, Command::Start, 2},  // one step, and a crash at once
    {1700, 1700, Command::Up, 3},
    {1700, 1700, Command::Start, 3},  // likewise
    {2300, 2302, Command::Right, 3},
    {2300, 2500, Command::Start, 3},  // out again on tick 2370, and still flying at the end
    {2350, 2350, Command::Up, 3},
};
inline constexpr int kTicks = 3000;

// Runs the scenario: before each tick the actions due then, in the order listed, through
// `apply(action)`; then `tick()`; then records `hash()`. One hash per tick, in tick order.
template <class Apply, class Tick, class Hash>
std::vector<std::uint64_t> RunScenario(Apply apply, Tick tick, Hash hash) {
    std::vector<std::uint64_t> hashes;
    for (int number = 1; number <= kTicks; ++number) {
        for (const Action& action : kScenario) {
            if (number >= action.from && number <= action.to) {
                apply(action);
            }
        }
        tick();
        hashes.push_back(hash());
    }
    return hashes;
}

// The simulation state of the three slots, for any type of reals, indexed 1 to 3 like the
// program's: a state of the tests' own, stepped by the program's own orbit::Advance.
template <class Real>
struct Flight {
    Real x[4]{}, y[4]{}, vx[4]{}, vy[4]{}, ax[4]{}, ay[4]{};
    float distance[4]{};
    std::int32_t flying[4]{};

    orbit::Satellite<Real> Slot(int k) {
        return {x[k], y[k], vx[k], vy[k], ax[k], ay[k], distance[k]};
    }
};

// The scene's launch state, with the accelerations at 0 as the golden scenario starts.
template <class Real>
Flight<Real> LaunchFlight() {
    Flight<Real> f;
    for (int k = 1; k <= 3; ++k) {
        f.vx[k] = 40;
        f.vy[k] = -80;
        f.y[k] = -20;
        f.distance[k] = 20;
    }
    return f;
}

// The program's module-level state, copied into a Flight.
inline Flight<orbit::Extended> ProgramState() {
    using namespace Unit2;
    Flight<orbit::Extended> f;
    for (int k = 1; k <= 3; ++k) {
        f.x[k] = xsat[k];
        f.y[k] = ysat[k];
        f.vx[k] = vxsat[k];
        f.vy[k] = vysat[k];
        f.ax[k] = axsat[k];
        f.ay[k] = aysat[k];
        f.distance[k] = distsat[k];
        f.flying[k] = actsat[k];
    }
    return f;
}

// The hash of a state: for satellites 1, 2, 3 in turn, the 10 meaningful bytes of x, y, vx, vy,
// ax and ay (significand, then sign and exponent, little-endian; the padding after them left
// out), then the 4 bytes of the distance and the 4 of the in-flight flag.
template <class Real>
std::uint64_t HashOf(const Flight<Real>& f) {
    Fnv1a64 hash;
    for (int k = 1; k <= 3; ++k) {
        for (const Real* value : {&f.x[k], &f.y[k], &f.vx[k], &f.vy[k], &f.ax[k], &f.ay[k]}) {
            const orbit::ExtendedBytes bytes = orbit::ToBytes(*value);
            hash.Add(bytes.data(), bytes.size());
        }
        hash.Add(&f.distance[k], sizeof(float));
        hash.Add(&f.flying[k], sizeof(std::int32_t));
    }
    return hash.Value();
}

// The program's module-level values that the scenario's actions change.
struct ProgramView {
    Unit2::SatArray<std::int32_t>& flying;
    Unit2::SatArray<orbit::Extended>& vx;
    Unit2::SatArray<orbit::Extended>& vy;
};
inline ProgramView TheProgram() {
    return {Unit2::actsat, Unit2::vxsat, Unit2::vysat};
}

// A scenario action, as the panel's commands would do it, on a Flight or a ProgramView: a thrust
// changes one velocity component of a satellite by 1, Start puts it in flight.
template <class State>
void Apply(State&& state, const Action& action) {
    const int k = action.k;
    switch (action.command) {
        case Command::Start:
            state.flying[k] = 1;
            break;
        case Command::Up:
            state.vy[k] = state.vy[k] - 1;
            break;
        case Command::Down:
            state.vy[k] = state.vy[k] + 1;
            break;
        case Command::Left:
            state.vx[k] = state.vx[k] - 1;
            break;
        case Command::Right:
            state.vx[k] = state.vx[k] + 1;
            break;
    }
}

// The scenario on a Flight of the given type of reals, each tick stepping every satellite in
// flight with the program's step and stopping those that crash.
template <class Real>
std::vector<std::uint64_t> ReplayFlight(std::int32_t gm, double dt) {
    Flight<Real> f = LaunchFlight<Real>();
    return RunScenario([&f](const Action& action) { Apply(f, action); },
                       [&f, gm, dt] {
                           for (int k = 1; k <= 3; ++k) {
                               if (f.flying[k] == 1 && orbit::Advance<Real>(f.Slot(k), gm, dt)) {
                                   f.flying[k] = 0;
                               }
                           }
                       },
                       [&f] { return HashOf(f); });
}

// tests/golden/trajectory.txt, in the folder of the tests' sources that the build names.
inline std::string Path() {
    return std::string(testing::kTestsDir) + "/golden/trajectory.txt";
}

// The hashes of the golden file, in tick order; false when it cannot be read.
inline bool Read(const std::string& path, std::vector<std::uint64_t>& hashes) {
    std::ifstream file(path);
    if (!file) {
        return false;
    }
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        unsigned long tick = 0;
        unsigned long long hash = 0;
        if (std::sscanf(line.c_str(), "%lu %llx", &tick, &hash) != 2 || tick != hashes.size() + 1) {
            return false;
        }
        hashes.push_back(hash);
    }
    return true;
}

}  // namespace golden
