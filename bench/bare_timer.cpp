// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Clocks with nothing to do, for the tick rate and the cost per wakeup that the platform delivers
// on its own: a 1 ms Qt timer of the precise kind, of Qt's plain (coarse) kind, or the toolkit's
// own clock, each counting its ticks and nothing else, in an application connected to the display
// as the program is; with --window it also shows an empty window. --interval sets another period
// (100 ms: what ten wakeups a second cost a Qt program that does nothing else).
//
//   vostrelle_bench_timer precise|coarse|toolkit [seconds] [--server-pid=N] [--trace] [--window]
//                         [--warm-up=S] [--name=NAME] [--interval=MS]

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <memory>

#include "bench/meter.h"
#include "toolkit/application.h"
#include "toolkit/testaccess.h"
#include "toolkit/timer.h"

namespace {
constexpr double kWarmUpS = 1.0;
constexpr const char* kUsage =
    "precise|coarse|toolkit [seconds] [--server-pid=N] [--trace] [--window] [--warm-up=S] "
    "[--name=NAME] [--interval=MS]";
}  // namespace

int main(int argc, char* argv[]) {
    const bench::Options options = bench::ParseOptions(argc, argv, kUsage);
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);

    std::unique_ptr<QWidget> window;
    if (options.window) {
        window = std::make_unique<QWidget>();
        window->resize(780, 580);
        window->show();
    }

    long long ticks = 0;
    QTimer qtimer;
    std::unique_ptr<toolkit::TApplication> toolkitApp;  // whose frame clock paces the clock
    std::unique_ptr<toolkit::TTimer> ttimer;
    std::function<long long()> count = [&ticks] { return ticks; };
    if (options.mode == "precise" || options.mode == "coarse") {
        qtimer.setTimerType(options.mode == "precise" ? Qt::PreciseTimer : Qt::CoarseTimer);
        qtimer.setInterval(options.interval);
        QObject::connect(&qtimer, &QTimer::timeout, [&ticks] { ++ticks; });
        qtimer.start();
    } else if (options.mode == "toolkit") {
        toolkitApp = std::make_unique<toolkit::TApplication>(qtArgc, qtArgv);
        ttimer = std::make_unique<toolkit::TTimer>();
        ttimer->OnTimer = [&ticks](toolkit::TObject*) { ++ticks; };
        ttimer->SetInterval(options.interval);
        ttimer->SetEnabled(true);
    } else {
        std::fprintf(stderr, "usage: %s %s\n", argv[0], kUsage);
        return 64;
    }

    bench::Meter meter(std::string("timer_") + options.mode + (options.window ? "_window" : ""),
                       options, count);
    const double warmUp = options.warmUp >= 0 ? options.warmUp : kWarmUpS;
    QTimer::singleShot(static_cast<int>(warmUp * 1000.0 + 0.5), Qt::PreciseTimer,
                       [&meter] { meter.Start([] { QCoreApplication::quit(); }); });
    return QApplication::exec();
}
