// Clocks with nothing to do, for the tick rate the platform delivers on its own: a 1 ms Qt timer
// of the precise kind, of Qt's plain (coarse) kind, or the toolkit's own clock, each counting its
// ticks and nothing else, in an application connected to the display as the program is.
//
//   vostrelle_bench_timer precise|coarse|toolkit [seconds] [--server-pid=N] [--trace]

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>

#include "bench/meter.h"
#include "toolkit/testaccess.h"
#include "toolkit/timer.h"

namespace {
constexpr int kWarmUpMs = 1000;
constexpr const char* kUsage = "precise|coarse|toolkit [seconds] [--server-pid=N] [--trace]";
}  // namespace

int main(int argc, char* argv[]) {
    const bench::Options options = bench::ParseOptions(argc, argv, kUsage);
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);

    long long ticks = 0;
    QTimer qtimer;
    std::unique_ptr<toolkit::TTimer> ttimer;
    std::function<long long()> count = [&ticks] { return ticks; };
    if (options.mode == "precise" || options.mode == "coarse") {
        qtimer.setTimerType(options.mode == "precise" ? Qt::PreciseTimer : Qt::CoarseTimer);
        qtimer.setInterval(1);
        QObject::connect(&qtimer, &QTimer::timeout, [&ticks] { ++ticks; });
        qtimer.start();
    } else if (options.mode == "toolkit") {
        ttimer = std::make_unique<toolkit::TTimer>();
        ttimer->OnTimer = [](toolkit::TObject*) {};
        ttimer->SetInterval(1);
        ttimer->SetEnabled(true);
        count = [&ttimer] { return toolkit::TestAccess::Ticks(*ttimer); };
    } else {
        std::fprintf(stderr, "usage: %s %s\n", argv[0], kUsage);
        return 64;
    }

    bench::Meter meter("timer_" + options.mode, options, count);
    QTimer::singleShot(kWarmUpMs, [&meter] { meter.Start([] { QCoreApplication::quit(); }); });
    return QApplication::exec();
}
