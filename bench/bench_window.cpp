// The real program under load: its window made exactly as the program's entry makes it, all three
// satellites put in flight from the control panel as a user would, then measured for a fixed
// number of seconds while nothing but the program runs.
//
//   vostrelle_bench_window [seconds] [--server-pid=N] [--trace]
//
// Warm-up: satellites 1, 2 and 3 are selected with their radio buttons, thrust to the right and
// launched with "Start"; at the top of each first arc the satellite is selected again and given
// its burn (see flightplan.h). Until the last burn a watcher runs after every tick; then the
// clock's own handler is put back, and the measuring window starts half a second later.

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "bench/meter.h"
#include "bench/pilot.h"
#include "shell/program.h"
#include "shell/unit2.h"
#include "toolkit/application.h"
#include "toolkit/testaccess.h"

namespace {

using Unit2::Form1;

constexpr int kShownMs = 300;   // lets the window be shown and painted before the launch
constexpr int kSettleMs = 500;  // after the last burn, before the measuring window
constexpr int kWarmUpLimitMs = 30000;

class Pilot {
public:
    explicit Pilot(const bench::Options& options)
        : meter_("window", options, [] { return toolkit::TestAccess::Ticks(*Form1->Timer1); }) {}

    bool ok() const { return ok_; }

    void Launch() {
        flights_.Launch([this] { QTimer::singleShot(kSettleMs, [this] { Measure(); }); });
        QTimer::singleShot(kWarmUpLimitMs, [this] {
            if (!measuring_) {
                Fail("the warm-up did not end");
            }
        });
    }

private:
    void Measure() {
        if (!bench::AllInFlight()) {
            Fail("a satellite crashed during the warm-up");
            return;
        }
        measuring_ = true;
        std::printf("window: warm-up over after %lld ticks; orbits (pixels from the centre) %s\n",
                    toolkit::TestAccess::Ticks(*Form1->Timer1), bench::OrbitsText().c_str());
        // The display's frame rate sets how often the toolkit repaints.
        const QScreen* screen = QGuiApplication::primaryScreen();
        char note[32];
        std::snprintf(note, sizeof note, "refresh_hz=%.1f", screen ? screen->refreshRate() : 0.0);
        meter_.AddNote(note);
        meter_.Start([this] {
            if (!bench::AllInFlight()) {
                Fail("a satellite crashed while measuring");
            }
            toolkit::TestAccess::Widget(*Form1)
                ->close();  // the last window: the loop and Run() end
        });
    }

    void Fail(const char* why) {
        std::fprintf(stderr, "window: %s\n", why);
        ok_ = false;
        toolkit::TestAccess::Widget(*Form1)->close();
    }

    bench::PanelPilot flights_;
    bench::Meter meter_;
    bool measuring_ = false;
    bool ok_ = true;
};

}  // namespace

int main(int argc, char* argv[]) {
    const bench::Options options =
        bench::ParseOptions(argc, argv, "[seconds] [--server-pid=N] [--trace]");
    // The program takes no arguments; the toolkit gets only the program's name.
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};

    // As the program's entry does it.
    toolkit::TApplication application(toolkitArgc, toolkitArgv);
    Unit2::BuildProgram(application);

    Pilot pilot(options);
    QTimer::singleShot(kShownMs, [&pilot] { pilot.Launch(); });
    const int status = toolkit::Application->Run();
    Unit2::Form1 = nullptr;
    return pilot.ok() ? status : 2;
}
