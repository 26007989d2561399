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
#include <string>

#include "bench/flightplan.h"
#include "bench/meter.h"
#include "orbit/state.h"
#include "shell/unit2.h"
#include "toolkit/application.h"

namespace {

using toolkit::TObject;
using Unit2::Form1;

constexpr int kShownMs = 300;   // lets the window be shown and painted before the launch
constexpr int kSettleMs = 500;  // after the last burn, before the measuring window
constexpr int kWarmUpLimitMs = 30000;

class Pilot {
public:
    explicit Pilot(const bench::Options& options)
        : meter_("window", options, [] { return Form1->Timer1->Ticks(); }) {}

    bool ok() const { return ok_; }

    void Launch() {
        for (int k = 1; k <= 3; ++k) {
            Radio(k)->UserCheck();
            for (int i = 0; i < bench::kFlights[k - 1].launchRight; ++i) {
                Form1->comright->Press();
            }
            Form1->comstart->Press();
        }
        // The watcher looks at the state after each tick; it is never replaced while a tick
        // runs, only from the loop.
        tick_ = Form1->Timer1->OnTimer;
        Form1->Timer1->OnTimer = [this](TObject* sender) {
            tick_(sender);
            Watch();
        };
        QTimer::singleShot(kWarmUpLimitMs, [this] {
            if (!measuring_) {
                Fail("the warm-up did not end");
            }
        });
    }

private:
    static toolkit::TRadioButton* Radio(int k) {
        toolkit::TRadioButton* const radios[] = {Form1->sat1rad, Form1->sat2rad, Form1->sat3rad};
        return radios[k - 1];
    }

    void Watch() {
        for (int k = 1; k <= 3; ++k) {
            if (!due_[k - 1] && bench::PastTopOfArc(k)) {
                due_[k - 1] = true;
                // The burn is a user's action: it comes from the loop, between ticks.
                QTimer::singleShot(0, [this, k] { Burn(k); });
            }
        }
    }

    void Burn(int k) {
        Radio(k)->UserCheck();
        for (int i = 0; i < bench::kFlights[k - 1].burnRight; ++i) {
            Form1->comright->Press();
        }
        for (int i = 0; i < bench::kFlights[k - 1].burnDown; ++i) {
            Form1->comdown->Press();
        }
        if (++burnt_ == 3) {
            QTimer::singleShot(0, [this] { Form1->Timer1->OnTimer = tick_; });
            QTimer::singleShot(kSettleMs, [this] { Measure(); });
        }
    }

    void Measure() {
        if (!InFlight()) {
            Fail("a satellite crashed during the warm-up");
            return;
        }
        measuring_ = true;
        std::string orbits;
        for (int k = 1; k <= 3; ++k) {
            const bench::Reach reach = bench::OrbitReach(k);
            char text[64];
            std::snprintf(text, sizeof text, "%ssat%d=%.0f-%.0f", k > 1 ? " " : "", k,
                          reach.nearest, reach.farthest);
            orbits += text;
        }
        std::printf("window: warm-up over after %lld ticks; orbits (pixels from the centre) %s\n",
                    Form1->Timer1->Ticks(), orbits.c_str());
        // The display's frame rate sets how often the toolkit repaints.
        const QScreen* screen = QGuiApplication::primaryScreen();
        char note[32];
        std::snprintf(note, sizeof note, "refresh_hz=%.1f", screen ? screen->refreshRate() : 0.0);
        meter_.AddNote(note);
        meter_.Start([this] {
            if (!InFlight()) {
                Fail("a satellite crashed while measuring");
            }
            Form1->Widget()->close();  // the last window: the loop and Run() end
        });
    }

    static bool InFlight() {
        return Unit2::actsat[1] == 1 && Unit2::actsat[2] == 1 && Unit2::actsat[3] == 1;
    }

    void Fail(const char* why) {
        std::fprintf(stderr, "window: %s\n", why);
        ok_ = false;
        Form1->Widget()->close();
    }

    bench::Meter meter_;
    toolkit::TNotifyEvent tick_;
    bool due_[3] = {};
    int burnt_ = 0;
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
    toolkit::Application->Initialize();
    toolkit::Application->SetTitle("Vostrelle");
    toolkit::Application->CreateForm(Unit2::Form1);

    Pilot pilot(options);
    QTimer::singleShot(kShownMs, [&pilot] { pilot.Launch(); });
    const int status = toolkit::Application->Run();
    Unit2::Form1 = nullptr;
    return pilot.ok() ? status : 2;
}
