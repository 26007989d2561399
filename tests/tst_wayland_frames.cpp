// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The frames on a real Wayland compositor (weston, headless: tests/in_weston.sh), where they come
// as Qt's update requests at the compositor's frame callbacks. On a source of time moved by hand,
// with the update requests delivered only as the test lets the loop run: a change made while the
// next frame is asked for, as the clock comes to rest, is shown by that frame; the last clock
// freed while its frame is asked for leaves nothing that the frame runs into; input does not put
// off the wakeup planned in case the frame is withheld. In real time: the resting clock's case,
// round after round, till a lost refresh would have shown.

#include <QGuiApplication>
#include <QtTest>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "formfixture.h"
#include "handtime.h"
#include "platform/timersource.h"
#include "toolkit/button.h"
#include "toolkit/shape.h"
#include "toolkit/testaccess.h"
#include "toolkit/timer.h"
#include "waitfor.h"

using namespace std::chrono_literals;
using toolkit::MonotonicTime;
using toolkit::TestAccess;
using toolkit::TObject;
using toolkit::TTimer;

namespace {

using testing::HandTime;
using Window = testing::ClockWindow;

// The window shown, on real time or on the hand's.
struct Shown {
    HandTime* time = nullptr;  // set as the application is made
    testing::FormFixture<Window> f;
    bool exposed = false;

    explicit Shown(bool byHand = false) : f(Sources(byHand)) {
        QWidget* widget = TestAccess::Widget(*f.window);
        widget->show();
        exposed = QTest::qWaitForWindowExposed(widget);
        f.app.Frames()->WindowsChanged();
    }
    toolkit::FrameSources Sources(bool byHand) {
        toolkit::FrameSources sources;
        if (byHand) {
            sources.timer = [this](std::function<void()> wake) {
                auto source = std::make_unique<HandTime>(std::move(wake));
                time = source.get();
                return source;
            };
        }
        return sources;
    }
    // The loop runs what waits for it (the update requests) a few times, the hand's time going on
    // a frame each time.
    void Frames(int count = 10) {
        for (int i = 0; i < count; ++i) {
            QCoreApplication::processEvents();
            time->RunTo(time->now + 17ms);
            QTest::qWait(20);
        }
    }
};

}  // namespace

class TestWaylandFrames : public QObject {
    Q_OBJECT

private slots:
    void init() {
        if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
            QSKIP("for Qt's Wayland platform (tests/in_weston.sh runs it there)");
        }
    }

    // A click moves the button while the compositor's frame is asked for, and the ticks due as
    // the pointer moves put the clock to rest: the frames that come show the button moved.
    void aChangeWhileTheFrameIsAskedIsShown() {
        Shown s(true);
        QVERIFY(s.exposed);
        Window& w = *s.f.window;
        TTimer* clock = w.AddComponent<TTimer>();
        bool still = false;
        long long ticks = 0;
        clock->Steady = [&still] { return still; };
        clock->OnTimer = [&](TObject*) {
            ++ticks;
            if (!still) {
                w.marker->SetLeft(static_cast<int>(ticks % 200));
            }
        };
        clock->SetInterval(1);
        s.time->RunTo(s.time->now + 100ms);
        toolkit::TApplication::Dispatch(
            [&](TObject*) {
                w.button->SetLeft(150);
                still = true;
            },
            nullptr);
        s.time->now += 3ms;
        QWidget* button = TestAccess::Widget(*w.button);
        QTest::mouseMove(button->window()->windowHandle(),
                         button->mapTo(button->window(), QPoint(3, 3)));
        QVERIFY(TestAccess::Resting(*clock));
        s.Frames();
        QCOMPARE(button->x(), 150);
    }

    // The only clock is freed while the compositor's frame is asked for it: the frame that comes
    // refreshes the window and runs nothing of the clock.
    void theLastClockFreedWhileItsFrameIsAskedLeavesNothingBehind() {
        Shown s(true);
        QVERIFY(s.exposed);
        auto clock = std::make_unique<TTimer>();
        clock->SetInterval(1);
        s.time->RunTo(s.time->now + 50ms);
        clock.reset();
        s.f.window->marker->SetLeft(77);
        s.Frames();
        QCOMPARE(TestAccess::Widget(*s.f.window->marker)->x(), 77);
    }

    // The compositor's frames do not come (the loop does not run them): the wakeup planned in
    // their place stays where it was set, whatever input comes meanwhile.
    void inputDoesNotPutOffTheWakeupForAWithheldFrame() {
        Shown s(true);
        QVERIFY(s.exposed);
        auto clock = std::make_unique<TTimer>();
        clock->SetInterval(1);
        s.time->RunTo(s.time->now + 300ms);
        const MonotonicTime deadline = s.time->set;
        QVERIFY(deadline != MonotonicTime::max());
        for (int i = 0; i < 10; ++i) {
            s.time->now += 5ms;
            s.f.app.Frames()->CatchUp();
            QCOMPARE(s.time->set, deadline);
        }
    }

    // Each round: the clock ticks a while, a click moves the button and makes the ticks change
    // nothing, and the ticks due as the pointer moves, run before its event, put the clock to
    // rest while the compositor's next frame is asked for. That frame shows the button where it was
    // moved.
    void aClockComingToRestLosesNoRefresh() {
        Shown s;
        QVERIFY(s.exposed);
        Window& w = *s.f.window;
        TTimer* clock = w.AddComponent<TTimer>();
        bool still = false;
        long long ticks = 0;
        clock->Steady = [&still] { return still; };
        clock->OnTimer = [&](TObject*) {
            ++ticks;
            if (!still) {
                w.marker->SetLeft(static_cast<int>(ticks % 200));
            }
        };
        clock->SetInterval(1);
        QWidget* button = TestAccess::Widget(*w.button);
        QWidget* marker = TestAccess::Widget(*w.marker);
        for (int round = 0; round < 60; ++round) {
            still = false;
            toolkit::TApplication::Dispatch([](TObject*) {}, nullptr);  // wakes the clock
            const long long from = ticks;
            QVERIFY(testing::WaitFor([&] { return ticks >= from + 40; }, 5000));
            // Right after a frame has shown the marker moved: the next is asked for.
            const int shown = marker->x();
            QVERIFY(testing::WaitFor([&] { return marker->x() != shown; }, 5000));
            const int left = 20 + 30 * (round % 4);
            toolkit::TApplication::Dispatch(
                [&](TObject*) {
                    w.button->SetLeft(left);
                    still = true;
                },
                nullptr);
            // The pointer moves a little later, with ticks due; through the window system's path
            // (the widget's moves the cursor, which a Wayland client cannot).
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            QTest::mouseMove(button->window()->windowHandle(),
                             button->mapTo(button->window(), QPoint(1 + round % 7, 2)));
            QVERIFY2(TestAccess::Resting(*clock), qPrintable(QString("round %1").arg(round)));
            QVERIFY2(testing::WaitFor([&] { return button->x() == left; }, 400),
                     qPrintable(QString("round %1: the button's move was not shown").arg(round)));
        }
    }

    // The same in real time: the frames that come after refresh the window, and run nothing of
    // the clock (the sanitizer build would say).
    void theLastClockFreedInRealTimeLeavesNothing() {
        Shown s;
        QVERIFY(s.exposed);
        Window& w = *s.f.window;
        long long ticks = 0;
        auto clock = std::make_unique<TTimer>();
        clock->OnTimer = [&](TObject*) {
            ++ticks;
            w.marker->SetLeft(static_cast<int>(ticks % 200));
        };
        clock->SetInterval(1);
        QVERIFY(testing::WaitFor([&] { return ticks >= 100; }, 5000));
        // Freed right after a frame, as the next is asked for.
        QWidget* marker = TestAccess::Widget(*w.marker);
        const int shown = marker->x();
        QVERIFY(testing::WaitFor([&] { return marker->x() != shown; }, 5000));
        clock.reset();
        w.marker->SetLeft(123);
        QVERIFY(testing::WaitFor([&] { return marker->x() == 123; }, 1000));
        // More frames, for the window's other changes.
        for (int i = 0; i < 10; ++i) {
            w.marker->SetLeft(130 + i);
            QVERIFY(testing::WaitFor([&] { return marker->x() == 130 + i; }, 1000));
        }
    }
};

QTEST_MAIN(TestWaylandFrames)
#include "tst_wayland_frames.moc"
