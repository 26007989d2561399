// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/meter.h"

#include <dirent.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

namespace bench {

// Reads a benchmark's command line and measures the process over a timed window, by the difference
// between readings at its start and its end. ParseOptions fills the Options that a Meter copies.
// Start takes the baselines, and two Qt timers drive the rest, so an event loop must run: one
// calls Sample about once a second, the other calls Finish once. Finish reads the counters again,
// prints the RESULT line and calls the callback given to Start. The clock, /proc and rusage
// readers keep no state; baselines and samples live in the Meter.
Options ParseOptions(int argc, char** argv, const char* usage) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        char* end = nullptr;
        if (arg == "--trace") {
            options.trace = true;
        } else if (arg == "--window") {
            options.window = true;
        } else if (arg.rfind("--name=", 0) == 0 && arg.size() > 7) {
            // A bare "--name=" fails the length test and ends at the usage exit, so an empty name
            // still means that none was given.
            options.name = arg.substr(7);
        } else if (arg.rfind("--warm-up=", 0) == 0) {
            options.warmUp = std::strtod(arg.c_str() + 10, &end);
            // The negated test also refuses NaN, and refusing negatives keeps the default of −1
            // distinct from any value given.
            if (*end != '\0' || !(options.warmUp >= 0)) {
                std::fprintf(stderr, "usage: %s %s\n", argv[0], usage);
                std::exit(64);
            }
        } else if (arg.rfind("--interval=", 0) == 0) {
            const long ms = std::strtol(arg.c_str() + 11, &end, 10);
            if (*end != '\0' || ms <= 0 || ms > 60000) {
                std::fprintf(stderr, "usage: %s %s\n", argv[0], usage);
                std::exit(64);
            }
            options.interval = static_cast<int>(ms);
        } else if (arg.rfind("--server-pid=", 0) == 0) {
            options.serverPid = std::strtol(arg.c_str() + 13, &end, 10);
            if (*end != '\0' || options.serverPid <= 0) {
                std::fprintf(stderr, "usage: %s %s\n", argv[0], usage);
                std::exit(64);
            }
        } else if (const double s = std::strtod(arg.c_str(), &end); end != arg.c_str()) {
            // Text that merely begins as a number, such as "10s", exits here instead of becoming
            // the mode.
            if (*end != '\0' || !(s > 0)) {
                std::fprintf(stderr, "usage: %s %s\n", argv[0], usage);
                std::exit(64);
            }
            options.seconds = s;
        } else if (options.mode.empty() && arg[0] != '-') {
            options.mode = arg;
        } else {
            std::fprintf(stderr, "usage: %s %s\n", argv[0], usage);
            std::exit(64);
        }
    }
    return options;
}

namespace {
double Seconds(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}
}  // namespace

double MonotonicSeconds() {
    return Seconds(CLOCK_MONOTONIC);
}

double ProcessCpuSeconds() {
    return Seconds(CLOCK_PROCESS_CPUTIME_ID);
}

// Each pattern matches only its own line, and a field that is not found stays 0.
Resident ResidentKiB() {
    // Lines such as "RssAnon:    1234 kB" of the process's status.
    std::ifstream status("/proc/self/status");
    Resident r;
    std::string line;
    while (std::getline(status, line)) {
        long value = 0;
        if (std::sscanf(line.c_str(), "VmRSS: %ld", &value) == 1) {
            r.total = value;
        } else if (std::sscanf(line.c_str(), "RssAnon: %ld", &value) == 1) {
            r.anon = value;
        } else if (std::sscanf(line.c_str(), "RssShmem: %ld", &value) == 1) {
            r.shmem = value;
        }
    }
    return r;
}

namespace {
// The time each thread of the process has run, in nanoseconds: the first field of its schedstat.
double ScheduledSeconds(long pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir) {
        return -1;
    }
    double total = 0;
    // Tells a process whose threads have run for 0 ns from one where nothing could be read; a
    // thread that ends during the walk is just skipped.
    bool any = false;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.') {
            continue;
        }
        std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
        unsigned long long ns = 0;
        if (schedstat >> ns) {
            total += static_cast<double>(ns) * 1e-9;
            any = true;
        }
    }
    closedir(dir);
    return any ? total : -1;
}
}  // namespace

// Prefers the scheduler's nanosecond figures and falls back to the clock ticks in stat when no
// thread's schedstat could be read.
double ProcessCpuSeconds(long pid) {
    if (const double scheduled = ScheduledSeconds(pid); scheduled >= 0) {
        return scheduled;
    }
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) {
        return -1;
    }
    // The command name is in parentheses and may hold spaces; the fields after it are plain.
    const auto close = line.rfind(')');
    if (close == std::string::npos) {
        return -1;
    }
    // Skips the parenthesis and the space after it: "42 (a b) S 1" leaves "S 1", so the first
    // field read is the state.
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    // After the name: state (3), then fields 4 to 13, then utime (14) and stime (15).
    for (int n = 3; n <= 13 && fields >> field; ++n) {
    }
    if (!(fields >> utime >> stime)) {
        return -1;
    }
    // Both counts are in clock ticks: at 100 a second, 250 ticks give 2.5 s.
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long ContextSwitches() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_nvcsw + ru.ru_nivcsw;
}

Meter::Meter(std::string name, const Options& options, std::function<long long()> ticks)
    : name_(options.name.empty() ? std::move(name) : options.name),
      options_(options),
      ticks_(std::move(ticks)) {
    // Qt's default coarse timer may be off by 5%, which would show up as false differences between
    // the per-second tick counts.
    sampler_.setTimerType(Qt::PreciseTimer);
    sampler_.setInterval(1000);
    QObject::connect(&sampler_, &QTimer::timeout, [this] { Sample(); });
}

void Meter::AddNote(const std::string& note) {
    notes_ += " " + note;
}

// CountFrames must come before this call, as the frame baseline is read here. The Meter must
// outlive the window, because the closing timer holds a bare pointer to it.
void Meter::Start(std::function<void()> done) {
    done_ = std::move(done);
    ticks0_ = lastTicks_ = ticks_();
    frames0_ = frames_ ? frames_() : 0;
    rss0_ = ResidentKiB();
    anonMax_ = rss0_.anon;
    // Room for every sample, so that the meter itself allocates nothing while it measures.
    anonSamples_.reserve(static_cast<std::size_t>(options_.seconds) + 4);
    // The baseline is sample 0, so the sample taken after n seconds has index n.
    anonSamples_.assign(1, rss0_.anon);
    server0_ = options_.serverPid ? ProcessCpuSeconds(options_.serverPid) : -1;
    // The process's own counters are read after the slower /proc reads, and the wall clock last,
    // which keeps the cost of setting up out of the results.
    switches0_ = ContextSwitches();
    cpu0_ = ProcessCpuSeconds();
    wall0_ = MonotonicSeconds();
    sampler_.start();
    QTimer::singleShot(static_cast<int>(options_.seconds * 1000.0 + 0.5), Qt::PreciseTimer,
                       [this] { Finish(); });
}

void Meter::Sample() {
    const long long ticks = ticks_();
    const long long inSecond = ticks - lastTicks_;
    lastTicks_ = ticks;
    // −1 marks that there is no sample yet; the maximum needs no such test, since a count of 0
    // already exceeds −1.
    if (slowestSecond_ < 0 || inSecond < slowestSecond_) {
        slowestSecond_ = inSecond;
    }
    if (inSecond > fastestSecond_) {
        fastestSecond_ = inSecond;
    }
    const Resident rss = ResidentKiB();
    anonMax_ = std::max(anonMax_, rss.anon);
    anonSamples_.push_back(rss.anon);
    if (options_.trace) {
        std::fprintf(stderr, "%s: second %zu ticks=%lld rss_kib=%ld anon_kib=%ld shmem_kib=%ld\n",
                     name_.c_str(), anonSamples_.size() - 1, inSecond, rss.total, rss.anon,
                     rss.shmem);
    }
}

void Meter::Finish() {
    // Mirrors Start: wall time and CPU are read first, before the /proc reads and the printing can
    // add to them.
    const double wall = MonotonicSeconds() - wall0_;
    const double cpu = ProcessCpuSeconds() - cpu0_;
    const long switches = ContextSwitches() - switches0_;
    const long long ticks = ticks_() - ticks0_;
    const long long frames = frames_ ? frames_() - frames0_ : -1;
    const double server =
        options_.serverPid && server0_ >= 0 ? ProcessCpuSeconds(options_.serverPid) - server0_ : -1;
    sampler_.stop();
    const Resident rss1 = ResidentKiB();
    anonMax_ = std::max(anonMax_, rss1.anon);
    // For a 10 s window there are 10 or 11 samples, depending on whether the last one fired before
    // this call; either way index 5 is the reading at second 5. A window under a second has just
    // the baseline, so late growth then equals total growth.
    const long anonMiddle = anonSamples_[anonSamples_.size() / 2];

    if (frames >= 0) {
        notes_ += " frames_per_s=" + std::to_string(static_cast<double>(frames) / wall);
    }
    // Ratios per tick or per wakeup print 0 when their divisor is 0. If the server's second
    // reading fails, the difference is negative and prints as −1. The notes follow the last field
    // directly, relying on the space AddNote puts before each.
    std::printf(
        "RESULT name=%s seconds=%.3f ticks=%lld ticks_per_s=%.1f cpu_s_per_s=%.6f "
        "cpu_us_per_tick=%.2f switches_per_tick=%.2f wakeups_per_s=%.1f cpu_us_per_wakeup=%.2f "
        "slowest_second=%lld fastest_second=%lld "
        "rss_start_kib=%ld rss_end_kib=%ld rss_growth_kib=%ld anon_growth_kib=%ld "
        "anon_growth_late_kib=%ld anon_max_kib=%ld shmem_growth_kib=%ld "
        "server_cpu_s_per_s=%.4f%s\n",
        name_.c_str(), wall, ticks, ticks / wall, cpu / wall, ticks ? cpu / ticks * 1e6 : 0.0,
        ticks ? static_cast<double>(switches) / ticks : 0.0, switches / wall,
        switches ? cpu / switches * 1e6 : 0.0, slowestSecond_, fastestSecond_, rss0_.total,
        rss1.total, rss1.total - rss0_.total, rss1.anon - rss0_.anon, rss1.anon - anonMiddle,
        anonMax_, rss1.shmem - rss0_.shmem, server >= 0 ? server / wall : -1.0, notes_.c_str());
    // Output to a pipe is buffered, so the line is pushed out before the callback runs.
    std::fflush(stdout);
    if (done_) {
        done_();
    }
}

}  // namespace bench
