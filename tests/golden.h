#pragma once
// The golden trajectory of the orbit step, shared by the step's own test and by the differential
// test of the software extended reals (which is also built without Qt, for other machines): the
// scenario, the hash of the state, and the file that holds one hash per tick.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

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

// tests/golden/trajectory.txt, found from this header's own place in the sources.
inline std::string Path() {
    const std::string header = __FILE__;
    return header.substr(0, header.find_last_of('/') + 1) + "golden/trajectory.txt";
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
