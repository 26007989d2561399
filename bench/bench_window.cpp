// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real program under load: its window made exactly as the program's entry makes it, all three
// satellites put in flight from the control panel as a user would, then measured for a fixed
// number of seconds while nothing but the program runs.
//
//   vostrelle_bench_window [flying|idle|unmapped|minimised] [seconds] [--server-pid=N] [--trace]
//
// flying (the default): measured as they fly. idle: "Réinitialisation" is pressed once the
// satellites are in orbit, so that the clock goes on with nothing in flight. unmapped: they fly on
// while the window is unmapped (on X11), as a minimised window is. minimised: they fly on while
// the window is minimised by the window system (asked for as the user's minimise button asks;
// under kwin_wayland the compositor then withholds its frame callbacks).
//
// Warm-up: satellites 1, 2 and 3 are selected with their radio buttons, thrust to the right and
// launched with "Start"; at the top of each first arc the satellite is selected again and given
// its burn (see flightplan.h). Until the last burn a watcher runs after every tick; then the
// clock's own handler is put back, and the measuring window starts half a second later.

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "bench/meter.h"
#include "bench/pilot.h"
#include "shell/program.h"
#include "shell/unit2.h"
#include "toolkit/application.h"
#include "toolkit/testaccess.h"

#ifdef VOSTRELLE_BENCH_XCB
#include <xcb/xcb.h>
#endif

namespace {

using Unit2::Form1;

constexpr int kShownMs = 300;   // lets the window be shown and painted before the launch
constexpr int kSettleMs = 500;  // after the last burn, before the measuring window
constexpr int kWarmUpLimitMs = 30000;

class Pilot {
public:
    explicit Pilot(const bench::Options& options)
        : mode_(options.mode.empty() ? "flying" : options.mode),
          meter_(mode_ == "flying" ? "window" : "window_" + mode_, options,
                 [] { return toolkit::TestAccess::Ticks(*Form1->Timer1); }) {}

    bool ok() const { return ok_; }

    void Launch() {
        flights_.Launch([this] {
            QTimer::singleShot(0, [this] { Leave(); });
            QTimer::singleShot(kSettleMs, [this] { Measure(); });
        });
        QTimer::singleShot(kWarmUpLimitMs, [this] {
            if (!measuring_) {
                Fail("the warm-up did not end");
            }
        });
    }

private:
    // Puts the window in the state to be measured, from the loop, once the last burn is made.
    void Leave() {
        if (mode_ == "idle") {
            Form1->comraz->Press();
        } else if (mode_ == "unmapped") {
            Unmap();
        } else if (mode_ == "minimised") {
            toolkit::TestAccess::Widget(*Form1)->showMinimized();
        }
    }

    // Unmaps the window behind Qt's back, as a window manager does when it minimises a window.
    void Unmap() {
#ifdef VOSTRELLE_BENCH_XCB
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        if (x11) {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->isVisible()) {
                    xcb_unmap_window(x11->connection(), static_cast<xcb_window_t>(w->winId()));
                }
            }
            xcb_flush(x11->connection());
            return;
        }
#endif
        Fail("unmapped: the window can be unmapped only on X11");
    }

    void Measure() {
        if (mode_ == "idle") {
            if (bench::AnyInFlight()) {
                Fail("a satellite is still in flight after the reset");
                return;
            }
        } else if (!bench::AllInFlight()) {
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
        toolkit::TestAccess::Widget(*Form1->pic)->installEventFilter(&paints_);
        meter_.CountFrames([this] { return paints_.count; });
        meter_.Start([this] {
            if (mode_ != "idle" && !bench::AllInFlight()) {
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

    // Counts the paints of the orbit view's widget: one a frame.
    struct PaintCount : QObject {
        long long count = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            count += event->type() == QEvent::Paint;
            return false;
        }
    };

    std::string mode_;
    PaintCount paints_;
    bench::PanelPilot flights_;
    bench::Meter meter_;
    bool measuring_ = false;
    bool ok_ = true;
};

}  // namespace

int main(int argc, char* argv[]) {
    const bench::Options options = bench::ParseOptions(
        argc, argv, "[flying|idle|unmapped|minimised] [seconds] [--server-pid=N] [--trace]");
    if (!options.mode.empty() && options.mode != "flying" && options.mode != "idle" &&
        options.mode != "unmapped" && options.mode != "minimised") {
        std::fprintf(stderr,
                     "usage: %s [flying|idle|unmapped|minimised] [seconds] [--server-pid=N]\n",
                     argv[0]);
        return 64;
    }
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
