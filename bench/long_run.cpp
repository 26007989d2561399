// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real program over a long run: its window made exactly as the program's entry makes it, all
// three satellites put in lasting orbits from the control panel (pilot.h), then a million ticks,
// watching what a leak would make grow: the resident memory, the open file handles and the
// threads.
//
//   vostrelle_bench_long_run [ticks] [--fast] [--warm-up=TICKS]
//
// ticks: the length of the run in ticks, the warm-up included (1 000 000 by default). After the
// warm-up (20 000 ticks; 300 000 with --fast) the figures are read once, then every 100 000 ticks
// and at the end; the result line gives their growth from the warm-up to the end. A satellite
// that crashes, an error box or ticks that stop make the run fail (exit status 2).
//
// By default the program's own clock drives the run, a tick a millisecond (about 17 minutes for a
// million ticks). With --fast ticks also come back to back: a zero-interval timer runs the clock's
// handler the way the clock runs it, once per turn of the event loop, so between two ticks the
// loop handles everything that is waiting (the display's refresh at its frame rate, the repaints,
// the X server's events, the clock's own ticks, which still come and count).

#include <dirent.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/meter.h"
#include "bench/pilot.h"
#include "shell/program.h"
#include "shell/unit2.h"
#include "toolkit/application.h"
#include "toolkit/testaccess.h"

namespace {

using Unit2::Form1;

constexpr long long kDefaultTicks = 1000000;
constexpr long long kWarmUpTicks = 20000;  // 20 s on the clock
// Back to back, the ticks of one frame of the display are some thousands, and it takes the
// repaints a few dozen frames to reach the size they then keep: about half a second.
constexpr long long kFastWarmUpTicks = 300000;
constexpr long long kSampleEvery = 100000;
constexpr int kShownMs = 300;  // lets the window be shown and painted before the launch
constexpr int kPollMs = 10;    // how often the run looks at the tick count
constexpr double kStallSeconds = 10;
constexpr long kMemoryToleranceKiB = 16;  // four pages of allocator noise

constexpr const char* kUsage = "[ticks] [--fast] [--warm-up=TICKS]";

[[noreturn]] void Usage(const char* program) {
    std::fprintf(stderr, "usage: %s %s\n", program, kUsage);
    std::exit(64);
}

// The readings taken while the run measures allocate nothing: one that took and gave back heap
// memory of its own (a directory stream takes 32 KiB, a file stream 8 KiB) could leave the heap
// laid out differently each time, and the growth would be the run's own.
char procText[16384];
char dirEntries[16384];

// Reads a file of /proc into procText, ended with a NUL; false when it cannot be read.
bool ReadProc(const char* path) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    std::size_t length = 0;
    ssize_t n = 0;
    while (length + 1 < sizeof procText &&
           (n = ::read(fd, procText + length, sizeof procText - 1 - length)) > 0) {
        length += static_cast<std::size_t>(n);
    }
    ::close(fd);
    procText[length] = '\0';
    return n >= 0;
}

// The number after "name:" on its line of procText, −1 when there is none.
long Field(const char* name) {
    const std::size_t size = std::strlen(name);
    for (const char* line = procText; *line != '\0';) {
        if (std::strncmp(line, name, size) == 0 && line[size] == ':') {
            return std::strtol(line + size + 1, nullptr, 10);
        }
        const char* end = std::strchr(line, '\n');
        if (!end) {
            break;
        }
        line = end + 1;
    }
    return -1;
}

// How many file handles are open, the one of the listing itself left out.
long OpenFileCount() {
    const int fd = ::open("/proc/self/fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    long count = 0;
    long n = 0;
    while ((n = ::syscall(SYS_getdents64, fd, dirEntries, sizeof dirEntries)) > 0) {
        for (long at = 0; at < n;) {
            const auto* entry = reinterpret_cast<const dirent64*>(dirEntries + at);
            count += entry->d_name[0] != '.';
            at += entry->d_reclen;
        }
    }
    ::close(fd);
    return n < 0 ? -1 : count - 1;
}

// The names the open file handles lead to ("socket:[1234]", "anon_inode:[timerfd]", a path),
// sorted; the handle of the listing itself left out.
std::vector<std::string> OpenFiles() {
    std::vector<std::string> files;
    DIR* dir = opendir("/proc/self/fd");
    if (!dir) {
        return files;
    }
    const int own = dirfd(dir);
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.' || std::atoi(entry->d_name) == own) {
            continue;
        }
        char target[512];
        const std::string link = std::string("/proc/self/fd/") + entry->d_name;
        const ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
        files.emplace_back(n > 0 ? std::string(target, static_cast<std::size_t>(n)) : "?");
    }
    closedir(dir);
    std::sort(files.begin(), files.end());
    return files;
}

// The names of the process's threads, sorted.
std::vector<std::string> Threads() {
    std::vector<std::string> names;
    DIR* dir = opendir("/proc/self/task");
    if (!dir) {
        return names;
    }
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.') {
            continue;
        }
        std::ifstream comm(std::string("/proc/self/task/") + entry->d_name + "/comm");
        std::string name;
        std::getline(comm, name);
        names.push_back(name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

// What the first list holds that the second does not, joined with commas.
std::string Missing(const std::vector<std::string>& from, const std::vector<std::string>& in) {
    std::vector<std::string> extra;
    std::set_difference(from.begin(), from.end(), in.begin(), in.end(), std::back_inserter(extra));
    std::string text;
    for (const std::string& e : extra) {
        text += (text.empty() ? "" : ",") + e;
    }
    return text.empty() ? "-" : text;
}

// Counts the window's repaints: each is one update request to the window.
class RepaintCounter : public QObject {
public:
    long long count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        count += event->type() == QEvent::UpdateRequest;
        return QObject::eventFilter(watched, event);
    }
};

struct Sample {
    long long ticks = 0;
    double wall = 0, cpu = 0;
    bench::Resident rss;
    long long heap = 0;  // bytes the allocator has handed out and not had back
    long fds = -1, threads = -1;
    long long repaints = 0;
};

Sample Take(long long ticks) {
    Sample s;
    s.ticks = ticks;
    s.wall = bench::MonotonicSeconds();
    s.cpu = bench::ProcessCpuSeconds();
    if (ReadProc("/proc/self/status")) {
        s.rss = {Field("VmRSS"), Field("RssAnon"), Field("RssShmem")};
        s.threads = Field("Threads");
    }
    const struct mallinfo2 heap = mallinfo2();
    s.heap = static_cast<long long>(heap.uordblks + heap.hblkhd);
    s.fds = OpenFileCount();
    return s;
}

class LongRun {
public:
    LongRun(long long total, long long warmUp, bool fast)
        : total_(total), warmUp_(warmUp), fast_(fast) {
        poll_.setInterval(kPollMs);
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        pump_.setInterval(0);
        QObject::connect(&pump_, &QTimer::timeout, [this] { Pump(); });
    }

    bool ok() const { return ok_; }

    void Launch() {
        toolkit::TestAccess::Widget(*Form1)->installEventFilter(&repaints_);
        pilot_.Launch([this] { burnt_ = Ticks(); });
        start_ = bench::MonotonicSeconds();
        lastProgress_ = start_;
        poll_.start();
        if (fast_) {
            pump_.start();
        }
    }

private:
    // Every tick so far: the clock's own and, with --fast, those of the pump.
    long long Ticks() const { return toolkit::TestAccess::Ticks(*Form1->Timer1) + pumped_; }

    void Pump() {
        // As the clock does: no tick while a handler runs (one that waits in an error box, say).
        if (toolkit::TApplication::InHandler()) {
            return;
        }
        if (Ticks() >= total_) {
            pump_.stop();
            return;
        }
        ++pumped_;
        toolkit::TApplication::Dispatch(Form1->Timer1->OnTimer, Form1->Timer1);
    }

    void Poll() {
        if (const QWidget* modal = QApplication::activeModalWidget()) {
            const auto* box = qobject_cast<const QMessageBox*>(modal);
            std::fprintf(stderr, "long run: a box opened after %lld ticks: %s\n", Ticks(),
                         box ? box->text().toStdString().c_str() : "(not a message box)");
            std::fflush(stderr);
            std::_Exit(2);
        }
        const long long ticks = Ticks();
        const double now = bench::MonotonicSeconds();
        if (ticks != lastTicks_) {
            lastTicks_ = ticks;
            lastProgress_ = now;
        } else if (now - lastProgress_ > kStallSeconds) {
            Fail("the ticks stopped");
            return;
        }
        if (!bench::AllInFlight()) {
            Fail("a satellite crashed");
            return;
        }
        if (samples_.empty()) {
            if (ticks < std::min(warmUp_, total_)) {
                return;
            }
            if (!pilot_.Done()) {
                Fail("the burns were not all made within the warm-up");
                return;
            }
            std::printf(
                "long run: %s, last burn at tick %lld; orbits (pixels from the centre) %s\n",
                fast_ ? "fast" : "on the clock", burnt_, bench::OrbitsText().c_str());
            // Room for every sample, so that the run itself allocates nothing while it measures.
            samples_.reserve(static_cast<std::size_t>(total_ / kSampleEvery) + 3);
            files_ = OpenFiles();
            threadNames_ = Threads();
            // Once for nothing: the first reading runs code of its own for the first time, whose
            // pages (with the kernel's read-around, 64 KiB at a time) would count as growth.
            Take(ticks);
            Record(ticks);
            next_ = (ticks / kSampleEvery + 1) * kSampleEvery;
            return;
        }
        if (ticks >= total_) {
            Record(ticks);
            Finish();
        } else if (ticks >= next_) {
            Record(ticks);
            next_ += kSampleEvery;
        }
    }

    void Record(long long ticks) {
        samples_.push_back(Take(ticks));
        samples_.back().repaints = repaints_.count;
        const Sample& s = samples_.back();
        // Rates since the sample before, if any.
        const Sample& before = samples_.size() > 1 ? samples_[samples_.size() - 2] : s;
        const double wall = s.wall - before.wall;
        const auto rate = [wall](long long n) {
            return wall > 0 ? static_cast<double>(n) / wall : 0;
        };
        std::printf(
            "long run: ticks=%lld seconds=%.1f ticks_per_s=%.0f repaints_per_s=%.1f rss_kib=%ld "
            "anon_kib=%ld shmem_kib=%ld heap_kib=%.1f fds=%ld threads=%ld\n",
            s.ticks, s.wall - start_, rate(s.ticks - before.ticks),
            rate(s.repaints - before.repaints), s.rss.total, s.rss.anon, s.rss.shmem,
            static_cast<double>(s.heap) / 1024.0, s.fds, s.threads);
        std::fflush(stdout);
    }

    void Finish() {
        poll_.stop();
        pump_.stop();
        const Sample& a = samples_.front();
        const Sample& b = samples_.back();
        const long rss = b.rss.total - a.rss.total;
        const long anon = b.rss.anon - a.rss.anon;
        const long fds = b.fds - a.fds;
        const long threads = b.threads - a.threads;
        const double wall = b.wall - a.wall;
        const long long ticks = b.ticks - a.ticks;
        // Over the second half of the samples: memory that the allocator is still settling into
        // shows over the whole run but not here, a leak shows in both.
        const Sample& middle = samples_[samples_.size() / 2];
        // The most private memory ever sampled above the warm-up's.
        long anonPeak = 0;
        for (const Sample& s : samples_) {
            anonPeak = std::max(anonPeak, s.rss.anon - a.rss.anon);
        }
        auto verdict = [](bool met) { return met ? "PASS" : "MISS"; };
        std::printf(
            "RESULT name=long_run mode=%s ticks=%lld warm_up_ticks=%lld seconds=%.1f "
            "ticks_per_s=%.1f cpu_us_per_tick=%.2f repaints_per_s=%.1f "
            "rss_start_kib=%ld rss_end_kib=%ld rss_growth_kib=%ld anon_growth_kib=%ld "
            "anon_peak_growth_kib=%ld anon_growth_late_kib=%ld shmem_growth_kib=%ld "
            "heap_growth_bytes=%lld heap_growth_late_bytes=%lld "
            "fds_start=%ld fds_end=%ld fd_growth=%ld "
            "threads_start=%ld threads_end=%ld thread_growth=%ld "
            "memory=%s rss=%s fds=%s threads=%s\n",
            fast_ ? "fast" : "clock", b.ticks, a.ticks, wall,
            wall > 0 ? static_cast<double>(ticks) / wall : 0,
            ticks ? (b.cpu - a.cpu) / static_cast<double>(ticks) * 1e6 : 0,
            wall > 0 ? static_cast<double>(b.repaints - a.repaints) / wall : 0, a.rss.total,
            b.rss.total, rss, anon, anonPeak, b.rss.anon - middle.rss.anon,
            b.rss.shmem - a.rss.shmem, b.heap - a.heap, b.heap - middle.heap, a.fds, b.fds, fds,
            a.threads, b.threads, threads, verdict(anon <= kMemoryToleranceKiB),
            verdict(rss <= kMemoryToleranceKiB), verdict(fds == 0), verdict(threads == 0));
        // What changed, by name, to tell where a growth comes from.
        const std::vector<std::string> files = OpenFiles();
        if (files != files_) {
            std::printf("long run: handles opened %s; closed %s\n", Missing(files, files_).c_str(),
                        Missing(files_, files).c_str());
        }
        const std::vector<std::string> threadNames = Threads();
        if (threadNames != threadNames_) {
            std::printf("long run: threads started %s; ended %s\n",
                        Missing(threadNames, threadNames_).c_str(),
                        Missing(threadNames_, threadNames).c_str());
        }
        std::fflush(stdout);
        toolkit::TestAccess::Widget(*Form1)->close();  // the last window: the loop and Run() end
    }

    void Fail(const char* why) {
        std::fprintf(stderr, "long run: %s after %lld ticks\n", why, Ticks());
        ok_ = false;
        poll_.stop();
        pump_.stop();
        toolkit::TestAccess::Widget(*Form1)->close();
    }

    const long long total_, warmUp_;
    const bool fast_;
    bench::PanelPilot pilot_;
    QTimer poll_, pump_;
    RepaintCounter repaints_;
    long long pumped_ = 0, burnt_ = -1, lastTicks_ = -1, next_ = 0;
    double start_ = 0, lastProgress_ = 0;
    std::vector<Sample> samples_;
    std::vector<std::string> files_, threadNames_;  // as the warm-up left them
    bool ok_ = true;
};

}  // namespace

int main(int argc, char* argv[]) {
    long long total = kDefaultTicks;
    bool fast = false;
    long long warmUp = 0;
    for (int i = 1; i < argc; ++i) {
        char* end = nullptr;
        if (std::strcmp(argv[i], "--fast") == 0) {
            fast = true;
        } else if (std::strncmp(argv[i], "--warm-up=", 10) == 0) {
            warmUp = std::strtoll(argv[i] + 10, &end, 10);
            if (*end != '\0' || warmUp <= 0) {
                Usage(argv[0]);
            }
        } else if (const long long n = std::strtoll(argv[i], &end, 10);
                   end != argv[i] && *end == '\0' && n > 0) {
            total = n;
        } else {
            Usage(argv[0]);
        }
    }
    // The program takes no arguments; the toolkit gets only the program's name.
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};

    // As the program's entry does it.
    toolkit::TApplication application(toolkitArgc, toolkitArgv);
    Unit2::BuildProgram(application);

    if (warmUp == 0) {
        warmUp = fast ? kFastWarmUpTicks : kWarmUpTicks;
    }
    LongRun run(total, warmUp, fast);
    QTimer::singleShot(kShownMs, [&run] { run.Launch(); });
    const int status = toolkit::Application->Run();
    Unit2::Form1 = nullptr;
    return run.ok() ? status : 2;
}
