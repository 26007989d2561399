// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every benchmark of this folder measures over its measuring window, and how it reports it:
// ticks per second, the process's CPU seconds per wall second and per tick, its resident memory
// at the start and the end, and, when the X server's process id is known, the server's CPU
// seconds per second. Each program prints one line beginning "RESULT", of `key=value` pairs, that
// bench/run.sh reads.

#include <QTimer>
#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Options {
    double seconds = 10.0;  // length of the measuring window
    long serverPid = 0;     // the X server's process, 0 when unknown
    std::string mode;       // first word that is not a number or an option, if any
    bool trace = false;     // prints every second's sample to standard error
    bool window = false;    // shows an empty window (the bare clocks)
    double warmUp = -1;     // seconds before the measuring window, −1 for the program's own
    std::string name;       // the name in the result line, when not the program's own
    int interval = 1;       // the bare clocks' interval in milliseconds
};

// Reads `[mode] [seconds] [--server-pid=N] [--trace] [--window] [--warm-up=S]
// [--name=NAME] [--interval=MS]` in any order;
// exits with a usage line on anything else.
Options ParseOptions(int argc, char** argv, const char* usage);

double MonotonicSeconds();
// CPU seconds of this process, all threads together.
double ProcessCpuSeconds();
// CPU seconds of another process, all its threads, from /proc (to the nanosecond where the kernel
// keeps scheduler statistics, else in 10 ms steps); −1 when they cannot be read.
double ProcessCpuSeconds(long pid);
// How often the threads of this process have stopped running, waiting or pre-empted: each wait
// ends in a wakeup.
long ContextSwitches();

// The resident set of this process in KiB: all of it, its private memory (the heap, chiefly) and
// its shared memory (the images shared with the X server, whose pages count once touched). The
// rest is pages of the program and its libraries, which count once run.
struct Resident {
    long total = 0, anon = 0, shmem = 0;
};
Resident ResidentKiB();

// Measures from Start() for `seconds` of wall time, sampling once a second, then prints the result
// line and calls `done`. `ticks` reads the tick counter of what is being measured. Besides the
// growth of the resident set over the whole window, the growth of private memory over its second
// half is given: a leak shows there, while pages touched for the first time early on do not.
class Meter {
public:
    Meter(std::string name, const Options& options, std::function<long long()> ticks);

    void Start(std::function<void()> done);

    // Free-form `key=value` pairs added to the result line.
    void AddNote(const std::string& note);
    // Reads how many frames have been painted: the result gives frames per second too.
    void CountFrames(std::function<long long()> frames) { frames_ = std::move(frames); }

private:
    void Sample();
    void Finish();

    std::string name_;
    Options options_;
    std::function<long long()> ticks_;
    std::function<long long()> frames_;
    std::function<void()> done_;
    std::string notes_;
    QTimer sampler_;
    double wall0_ = 0, cpu0_ = 0, server0_ = 0;
    long switches0_ = 0;
    long long ticks0_ = 0, lastTicks_ = 0, frames0_ = 0;
    long long slowestSecond_ = -1, fastestSecond_ = -1;
    Resident rss0_;
    long anonMax_ = 0;
    std::vector<long> anonSamples_;
};

}  // namespace bench
