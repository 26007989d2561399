// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A bare 1 ms clock for the Windows build, run under Wine by bench/wine.sh: Qt's precise timer or
// the toolkit's own clock, counting its ticks and nothing else, in an empty shown window as the
// program has one. After a warm-up of one second it counts for the measuring window and prints one
// line: `RESULT name=... ticks_per_s=... cpu_per_s=...`.
//
//   vostrelle_bench_wine_clock precise|toolkit [seconds]

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "toolkit/application.h"
#include "toolkit/timer.h"

// Last: its macros (RGB) would stand for names the toolkit uses.
#include <windows.h>

namespace {
double CpuSeconds() {
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    const auto seconds = [](const FILETIME& t) {
        return static_cast<double>((static_cast<unsigned long long>(t.dwHighDateTime) << 32) |
                                   t.dwLowDateTime) *
               1e-7;
    };
    return seconds(kernel) + seconds(user);
}
}  // namespace

int main(int argc, char* argv[]) {
    const bool precise = argc >= 2 && std::strcmp(argv[1], "precise") == 0;
    const bool toolkit = argc >= 2 && std::strcmp(argv[1], "toolkit") == 0;
    const double seconds = argc >= 3 ? std::atof(argv[2]) : 10.0;
    if ((!precise && !toolkit) || !(seconds > 0)) {
        std::fprintf(stderr, "usage: %s precise|toolkit [seconds]\n", argv[0]);
        return 64;
    }
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    QWidget window;
    window.resize(780, 580);
    window.show();

    long long ticks = 0;
    QTimer qtimer;
    std::unique_ptr<toolkit::TApplication> toolkitApp;  // whose frame clock paces the clock
    std::unique_ptr<toolkit::TTimer> clock;
    if (precise) {
        qtimer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&qtimer, &QTimer::timeout, [&ticks] { ++ticks; });
        qtimer.start(1);
    } else {
        toolkitApp = std::make_unique<toolkit::TApplication>(qtArgc, qtArgv);
        clock = std::make_unique<toolkit::TTimer>();
        clock->OnTimer = [&ticks](toolkit::TObject*) { ++ticks; };
        clock->SetInterval(1);
        clock->SetEnabled(true);
    }

    long long ticks0 = 0;
    double cpu0 = 0;
    QElapsedTimer wall;
    QTimer::singleShot(1000, Qt::PreciseTimer, [&] {
        ticks0 = ticks;
        cpu0 = CpuSeconds();
        wall.start();
        QTimer::singleShot(static_cast<int>(seconds * 1000.0 + 0.5), Qt::PreciseTimer, [&] {
            const double s = static_cast<double>(wall.nsecsElapsed()) * 1e-9;
            std::printf("RESULT name=wine_%s ticks_per_s=%.1f cpu_per_s=%.4f\n", argv[1],
                        static_cast<double>(ticks - ticks0) / s, (CpuSeconds() - cpu0) / s);
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    });
    return QApplication::exec();
}
