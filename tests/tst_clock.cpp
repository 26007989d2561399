// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The clock's rules, on a source of time that the test moves by hand: the loop "idles" from one
// wakeup to the next at the very moment each was set for, or is held up past one (a stall), or
// runs inside a handler. Each case says how many ticks have run by a given moment of the grid, and
// how often the process was woken for them.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QtTest>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>

#include "errorboxes.h"
#include "formfixture.h"
#include "handtime.h"
#include "platform/timersource.h"
#include "toolkit/button.h"
#include "toolkit/shape.h"
#include "toolkit/testaccess.h"
#include "toolkit/timer.h"
#include "waitfor.h"

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;
using toolkit::MonotonicTime;
using toolkit::TestAccess;
using toolkit::TObject;
using toolkit::TTimer;

namespace {

using testing::HandTime;
using Window = testing::ClockWindow;

// A compositor whose frame callbacks come when the test gives them.
class HandCompositor : public toolkit::Compositor {
public:
    explicit HandCompositor(HandTime*& time) : time_(time) {}

    bool Ask(QWindow*, std::function<void()> frame) override {
        ++asks;
        if (!pending) {
            pending = std::move(frame);
            askedAt = time_->now;
        }
        return true;
    }
    bool Asked() const { return static_cast<bool>(pending); }
    // The frame callback comes.
    void Give() {
        const std::function<void()> run = std::move(pending);
        pending = nullptr;
        ++frames;
        run();
    }

    std::function<void()> pending;
    MonotonicTime askedAt;
    int asks = 0;
    int frames = 0;

private:
    HandTime*& time_;
};

// How the hand compositor answers a request for a frame: at its next refresh (a frame period
// apart from the moment the clock started), 5 ms after it, at once, or never.
enum class Answer { OnTime, Late, AtOnce, Never };

// The window, its clock on the hand-moved time, started at `start`, and the ticks it ran.
struct Clock {
    // Set as the application is made, before the members below.
    HandTime* time = nullptr;
    HandCompositor* compositor = nullptr;  // where the compositor paces the frames
    testing::FormFixture<Window> f;
    TTimer* clock = nullptr;
    MonotonicTime start;
    long long ticks = 0;
    int interval = 1;

    static toolkit::FrameSources Sources(Clock* c, bool byCompositor) {
        toolkit::FrameSources sources;
        sources.timer = [c](std::function<void()> wake) {
            auto source = std::make_unique<HandTime>(std::move(wake));
            c->time = source.get();
            return source;
        };
        sources.compositor = [c, byCompositor]() -> std::unique_ptr<toolkit::Compositor> {
            if (!byCompositor) {
                return nullptr;
            }
            auto compositor = std::make_unique<HandCompositor>(c->time);
            c->compositor = compositor.get();
            return compositor;
        };
        return sources;
    }

    Clock(int intervalMs, bool shown, bool byCompositor = false)
        : f(Sources(this, byCompositor)), interval(intervalMs) {
        clock = f.window->AddComponent<TTimer>();
        clock->SetEnabled(false);
        QWidget* widget = TestAccess::Widget(*f.window);
        if (shown) {
            widget->show();
            if (!QTest::qWaitForWindowExposed(widget)) {
                qWarning("the window was not exposed");
            }
        }
        frames().WindowsChanged();
        clock->OnTimer = [this](TObject*) {
            ++ticks;
            f.window->marker->SetLeft(static_cast<int>(ticks % 200));
        };
        clock->SetInterval(interval);
        clock->SetEnabled(true);
        start = time->now;
    }

    toolkit::FrameClock& frames() { return *f.app.Frames(); }

    // The loop idles until `until`, the compositor answering as `answer` says; each wakeup and
    // each frame callback comes at its moment.
    void RunTo(MonotonicTime until, Answer answer) {
        for (;;) {
            MonotonicTime callback = MonotonicTime::max();
            if (compositor && compositor->Asked() && answer != Answer::Never) {
                if (answer == Answer::AtOnce) {
                    callback = compositor->askedAt;
                } else {
                    const nanoseconds frame = frames().Period();
                    callback = start + ((compositor->askedAt - start) / frame + 1) * frame +
                               (answer == Answer::Late ? 5ms : 0ms);
                }
            }
            if (std::min(callback, time->set) > until) {
                break;
            }
            if (callback <= time->set) {
                time->now = std::max(time->now, callback);
                compositor->Give();
            } else {
                time->RunTo(time->set);
            }
        }
        time->now = until;
    }
    // Whether the marker's widget shows where the marker is.
    bool Shown(const toolkit::TControl& control) const {
        return TestAccess::Widget(control)->x() == control.Left();
    }
    MonotonicTime At(nanoseconds after) const { return start + after; }
    // The ticks of the grid due by `after` from the start.
    long long DueBy(nanoseconds after) const { return after / milliseconds(interval); }
    // The ticks run by a wakeup that comes more than a tenth of a second after the moment
    // `planned` it was set for: every tick due until a tenth of a second after that moment, and
    // one for those due from then on.
    long long HeldThenOne(MonotonicTime planned) const {
        return DueBy(planned + 100ms - start - 1ns) + 1;
    }
};

// The bounds of the wakeups over `span` for a clock of `interval`: once a frame while the window
// can be seen, ten a second while it cannot, once a tick for a clock slower than a frame.
std::pair<long long, long long> WakeupsFor(int interval, bool shown, milliseconds span,
                                           nanoseconds frame) {
    if (milliseconds(interval) >= frame) {
        const long long ticks = span / milliseconds(interval);
        return {ticks, ticks};
    }
    const nanoseconds every = shown ? frame : nanoseconds(100ms);
    return {span / every - 1, span / every + 2};
}

}  // namespace

class TestClock : public QObject {
    Q_OBJECT

private slots:
    void ticksPerSpanAreTheGridsCount_data() {
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("spanMs");
        QTest::newRow("1 ms, seen") << 1 << true << 1000;
        QTest::newRow("1 ms, seen, a span ending between frames") << 1 << true << 1237;
        QTest::newRow("1 ms, not seen") << 1 << false << 1000;
        QTest::newRow("3 ms, seen") << 3 << true << 500;
        QTest::newRow("7 ms, not seen") << 7 << false << 777;
        QTest::newRow("50 ms, slower than a frame") << 50 << true << 1000;
        QTest::newRow("50 ms, not seen") << 50 << false << 1030;
    }

    // The ticks run by the end of a span are the grid's, however they were grouped; the wakeups
    // are once a frame, ten a second unseen, once a tick for a slow clock.
    void ticksPerSpanAreTheGridsCount() {
        QFETCH(int, interval);
        QFETCH(bool, shown);
        QFETCH(int, spanMs);
        Clock c(interval, shown);
        const milliseconds span(spanMs);
        c.time->RunTo(c.At(span));
        const auto [fewest, most] = WakeupsFor(interval, shown, span, c.frames().Period());
        QVERIFY2(c.time->wakeups >= fewest && c.time->wakeups <= most,
                 qPrintable(QString("%1 wakeups").arg(c.time->wakeups)));
        if (shown) {
            // Each wakeup refreshed the window after its ticks: a slow clock's tick and its
            // refresh are one wakeup.
            QCOMPARE(TestAccess::Widget(*c.f.window->marker)->x(), c.f.window->marker->Left());
        }
        // Whatever waits for the next wakeup runs as soon as something needs the clock.
        c.frames().CatchUp();
        QCOMPARE(c.ticks, c.DueBy(span));
    }

    void aPressComesAfterExactlyTheTicksDueBeforeIt_data() {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("pressAtUs");
        QTest::addColumn<int>("lateUs");  // the loop held up past its planned wakeup
        QTest::addColumn<bool>("byReader");
        QTest::newRow("mouse, 5 ms in") << 1 << 5000 << 0 << false;
        QTest::newRow("mouse, between two frames") << 1 << 37500 << 0 << false;
        QTest::newRow("mouse, on a tick") << 1 << 90000 << 0 << false;
        QTest::newRow("mouse, 3 ms clock") << 3 << 110000 << 0 << false;
        QTest::newRow("mouse, the loop late") << 1 << 40000 << 30000 << false;
        QTest::newRow("mouse, the loop stalled") << 1 << 400000 << 250000 << false;
        QTest::newRow("screen reader's press") << 1 << 37500 << 0 << true;
        QTest::newRow("screen reader's press, 3 ms clock") << 3 << 250000 << 0 << true;
    }

    void aPressComesAfterExactlyTheTicksDueBeforeIt() {
        QFETCH(int, interval);
        QFETCH(int, pressAtUs);
        QFETCH(int, lateUs);
        QFETCH(bool, byReader);
        Clock c(interval, true);
        long long ticksAtPress = -1;
        c.f.window->button->OnClick = [&](TObject*) { ticksAtPress = c.ticks; };
        const nanoseconds at = std::chrono::microseconds(pressAtUs);
        long long expected = c.DueBy(at);
        if (lateUs > 0) {
            // The wakeup planned before the press did not come: the ticks it held back run, and
            // when it is a tenth of a second late or more, those due from then on are one.
            c.time->RunTo(c.At(at) - std::chrono::microseconds(lateUs));
            const MonotonicTime planned = c.time->set;
            QVERIFY(planned < c.At(at));
            if (c.At(at) - planned > 100ms) {
                expected = c.HeldThenOne(planned);
            }
        }
        if (lateUs == 0) {
            c.time->RunTo(c.At(at));
        }
        c.time->now = c.At(at);
        QWidget* button = TestAccess::Widget(*c.f.window->button);
        if (byReader) {
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(button);
            QVERIFY(node && node->actionInterface());
            node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QCoreApplication::processEvents();
        } else {
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QCOMPARE(ticksAtPress, expected);
    }

    void aStallPastThePlannedWakeupIsOneTick_data() {
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("stallMs");
        QTest::newRow("1 ms, seen, half a second") << 1 << true << 500;
        QTest::newRow("1 ms, seen, a minute") << 1 << true << 60000;
        QTest::newRow("1 ms, not seen") << 1 << false << 2000;
        QTest::newRow("50 ms clock") << 50 << true << 1000;
    }

    void aStallPastThePlannedWakeupIsOneTick() {
        QFETCH(int, interval);
        QFETCH(bool, shown);
        QFETCH(int, stallMs);
        Clock c(interval, shown);
        c.time->RunTo(c.At(333ms));
        const MonotonicTime planned = c.time->set;
        c.time->Stall(milliseconds(stallMs));
        // Every tick held back for the wakeup planned, and one for all that fell due after.
        QCOMPARE(c.ticks, c.HeldThenOne(planned));
        // The grid goes on from there.
        const long long after = c.ticks;
        const nanoseconds resumed = c.time->now - c.start;
        c.time->RunTo(c.time->now + 400ms);
        c.frames().CatchUp();
        QCOMPARE(c.ticks - after, c.DueBy(resumed + 400ms) - c.DueBy(resumed));
    }

    void aHandlersNestedLoopDropsItsTicks_data() {
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("nestedLoop");
        QTest::newRow("seen, the loop runs inside") << 1 << true << true;
        QTest::newRow("not seen, the loop runs inside") << 1 << false << true;
        QTest::newRow("50 ms clock, the loop runs inside") << 50 << true << true;
        QTest::newRow("seen, a busy handler") << 1 << true << false;
    }

    // A handler that lets the loop run (a message box) sees no tick, and those due while it ran
    // are gone; one that keeps the loop from running is a stall.
    void aHandlersNestedLoopDropsItsTicks() {
        QFETCH(int, interval);
        QFETCH(bool, shown);
        QFETCH(bool, nestedLoop);
        Clock c(interval, shown);
        c.time->RunTo(c.At(100ms));
        const MonotonicTime planned = c.time->set;
        const long long before = c.ticks;
        long long inside = -1;
        toolkit::TApplication::Dispatch(
            [&](TObject*) {
                if (nestedLoop) {
                    c.time->RunTo(c.At(1337ms));
                } else {
                    c.time->now = c.At(1337ms);
                }
                inside = c.ticks - before;
            },
            nullptr);
        QCOMPARE(inside, 0LL);
        const nanoseconds ended = c.time->now - c.start;
        if (!nestedLoop) {
            c.time->Stall(c.time->now - planned);
            QCOMPARE(c.ticks, c.HeldThenOne(planned));
            return;
        }
        c.time->RunTo(c.At(ended + 500ms));
        c.frames().CatchUp();
        QCOMPARE(c.ticks - before, c.DueBy(ended + 500ms) - c.DueBy(ended));
    }

    void aClockAtRestStaysAsleep_data() {
        QTest::addColumn<bool>("shown");
        QTest::newRow("seen") << true;
        QTest::newRow("not seen") << false;
    }

    void aClockAtRestStaysAsleep() {
        QFETCH(bool, shown);
        Clock c(1, shown);
        c.clock->Steady = [] { return true; };
        c.clock->OnTimer = [&c](TObject*) {
            ++c.ticks;
            c.f.window->marker->SetLeft(40);  // the same place each time
        };
        c.time->RunTo(c.At(200ms));
        QVERIFY(TestAccess::Resting(*c.clock));
        const long long rested = c.ticks;
        const int wakeups = c.time->wakeups;
        c.time->RunTo(c.At(60s));
        QTest::mouseMove(TestAccess::Widget(*c.f.window->button));
        c.frames().CatchUp();
        QCOMPARE(c.time->wakeups, wakeups);
        QCOMPARE(c.ticks, rested);
        // A handler wakes it: one tick an interval later, which changes nothing, and it rests.
        toolkit::TApplication::Dispatch([](TObject*) {}, nullptr);
        QCOMPARE(c.time->set, c.time->now + 1ms);
        c.time->RunTo(c.time->now + 10s);
        QCOMPARE(c.ticks, rested + 1);
        QCOMPARE(c.time->wakeups, wakeups + 1);
    }
    void compositorFramesPaceTheTicks_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("frames on time") << static_cast<int>(Answer::OnTime);
        QTest::newRow("frames late") << static_cast<int>(Answer::Late);
        QTest::newRow("frames at once") << static_cast<int>(Answer::AtOnce);
        QTest::newRow("frames withheld") << static_cast<int>(Answer::Never);
    }

    // Where the compositor paces the frames, whether its callbacks come on time, late, at once or
    // not at all, the ticks are the grid's, each frame shows them, and the process wakes about
    // once a frame (twice for a callback given at once, held till a frame after the last), or ten
    // times a second when the compositor withholds its frames.
    void compositorFramesPaceTheTicks() {
        QFETCH(int, answer);
        const auto how = static_cast<Answer>(answer);
        Clock c(1, true, true);
        const milliseconds span(1000);
        c.RunTo(c.At(span), how);
        QVERIFY(c.Shown(*c.f.window->marker));
        const nanoseconds frame = c.frames().Period();
        const long long frames = span / frame;
        const int wakeups = c.time->wakeups + c.compositor->frames;
        if (how == Answer::Never) {
            QCOMPARE(c.compositor->frames, 0);
            const long long fallbacks = span / (frame + 100ms);
            QVERIFY2(wakeups >= fallbacks - 1 && wakeups <= fallbacks + 2,
                     qPrintable(QString("%1 wakeups").arg(wakeups)));
        } else {
            const long long most = how == Answer::AtOnce ? 2 * frames + 3 : frames + 3;
            QVERIFY2(wakeups >= frames - 1 && wakeups <= most,
                     qPrintable(QString("%1 wakeups").arg(wakeups)));
        }
        c.frames().CatchUp();
        QCOMPARE(c.ticks, c.DueBy(span));
    }

    void aChangeWhileAFrameIsAskedIsShownByThatFrame_data() {
        QTest::addColumn<bool>("byCompositor");
        QTest::newRow("compositor's frames") << true;
        QTest::newRow("the refresh period's") << false;
    }

    // A click moves the button while the next frame is asked for, and the clock comes to rest in
    // the ticks run before the next input event: the frame that comes shows the button moved.
    void aChangeWhileAFrameIsAskedIsShownByThatFrame() {
        QFETCH(bool, byCompositor);
        Clock c(1, true, byCompositor);
        bool still = false;
        c.clock->Steady = [&still] { return still; };
        c.clock->OnTimer = [&](TObject*) {
            ++c.ticks;
            if (!still) {
                c.f.window->marker->SetLeft(static_cast<int>(c.ticks % 200));
            }
        };
        c.RunTo(c.At(100ms), Answer::OnTime);
        QVERIFY(!byCompositor || c.compositor->Asked());
        toolkit::TButton* button = c.f.window->button;
        toolkit::TApplication::Dispatch(
            [&](TObject*) {
                button->SetLeft(150);
                still = true;
            },
            nullptr);
        c.time->now += 3ms;
        // Two places, one of which is new: a move to where the pointer is comes to nothing.
        QTest::mouseMove(TestAccess::Widget(*button), QPoint(3, 3));
        QTest::mouseMove(TestAccess::Widget(*button), QPoint(4, 4));
        QVERIFY(TestAccess::Resting(*c.clock));
        c.RunTo(c.time->now + 50ms, Answer::OnTime);
        QCOMPARE(TestAccess::Widget(*button)->x(), 150);
    }

    // A clock goes while the compositor's frame is asked for it; the frame that comes still
    // shows what changed since.
    void aFrameAskedForAClockThatWentStillRefreshes() {
        Clock c(1, true, true);
        c.clock->SetEnabled(false);
        auto other = std::make_unique<TTimer>();
        other->SetInterval(2);
        c.RunTo(c.At(50ms), Answer::OnTime);
        QVERIFY(c.compositor->Asked());
        other.reset();
        c.f.window->marker->SetLeft(77);
        const int frames = c.compositor->frames;
        c.RunTo(c.time->now + 20ms, Answer::OnTime);
        QCOMPARE(c.compositor->frames, frames + 1);
        QCOMPARE(TestAccess::Widget(*c.f.window->marker)->x(), 77);
    }

    // While the compositor withholds its frame, the wakeup planned in its place comes when it was
    // set for, however much input comes meanwhile.
    void inputDoesNotPostponeTheWakeupForAWithheldFrame() {
        Clock c(1, true, true);
        c.RunTo(c.At(300ms), Answer::Never);
        const MonotonicTime deadline = c.time->set;
        QVERIFY(deadline > c.time->now && deadline != MonotonicTime::max());
        QWidget* button = TestAccess::Widget(*c.f.window->button);
        for (int i = 0; c.time->now + 5ms < deadline; ++i) {
            c.time->now += 5ms;
            QTest::mouseMove(button, QPoint(5 + i % 2, 5));
            QCOMPARE(c.time->set, deadline);
        }
        const int wakeups = c.time->wakeups;
        c.RunTo(deadline, Answer::Never);
        QCOMPARE(c.time->wakeups, wakeups + 1);
        QCOMPARE(c.ticks, c.DueBy(deadline - c.start));
    }

    // A window hidden while its frame is asked for, and shown again, asks the compositor afresh:
    // the request made before may have gone with the window's surface.
    void aWindowShownAgainAsksForItsFrameAfresh() {
        Clock c(1, true, true);
        c.RunTo(c.At(100ms), Answer::OnTime);
        QVERIFY(c.compositor->Asked());
        QWidget* window = TestAccess::Widget(*c.f.window);
        window->hide();
        c.frames().WindowsChanged();
        c.compositor->pending = nullptr;  // gone with the surface
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        c.frames().WindowsChanged();
        QVERIFY(c.compositor->Asked());
    }

    void aStallMergesAfterATenthOfASecondEverywhere_data() {
        QTest::addColumn<bool>("byCompositor");
        QTest::addColumn<int>("stallMs");
        QTest::newRow("refresh period, 60 ms") << false << 60;
        QTest::newRow("refresh period, 400 ms") << false << 400;
        QTest::newRow("compositor, 60 ms") << true << 60;
        QTest::newRow("compositor, 400 ms") << true << 400;
    }

    // A frame that comes late runs every tick due until a tenth of a second after the moment it
    // was due, and one for those after, whoever brings it.
    void aStallMergesAfterATenthOfASecondEverywhere() {
        QFETCH(bool, byCompositor);
        QFETCH(int, stallMs);
        Clock c(1, true, byCompositor);
        c.RunTo(c.At(333ms), Answer::OnTime);
        // The frame is due a frame after the last; the compositor's is asked for then.
        const MonotonicTime due = byCompositor ? c.time->set - 100ms : c.time->set;
        c.time->now = due + milliseconds(stallMs);
        if (byCompositor) {
            QVERIFY(c.compositor->Asked());
            c.compositor->Give();
        } else {
            c.time->Stall(milliseconds(stallMs));
        }
        QCOMPARE(c.ticks, stallMs > 100 ? c.HeldThenOne(due) : c.DueBy(c.time->now - c.start));
    }

    // A screen reader's request runs the ticks due before it is answered; the error box of a tick
    // that fails there opens once the loop runs again, not inside the request, and the ticks
    // stop from that error until the box is closed.
    void aTickForAScreenReaderShowsItsErrorFromTheLoop() {
        Clock c(1, true);
        testing::ErrorBoxes boxes;
        c.clock->OnTimer = [&](TObject*) {
            if (++c.ticks == 20) {
                throw std::runtime_error("tick 20");
            }
        };
        c.time->RunTo(c.At(10ms));
        c.time->now = c.At(25ms);
        QAccessibleInterface* node =
            QAccessible::queryAccessibleInterface(TestAccess::Widget(*c.f.window->button));
        QVERIFY(node);
        QCOMPARE(node->text(QAccessible::Name), QString("Go"));
        QCOMPARE(c.ticks, 20LL);
        QVERIFY(boxes.boxes.empty());
        QVERIFY(testing::WaitFor([&] { return boxes.boxes.size() == 1; }, 5000));
        QCOMPARE(boxes.boxes[0].text, std::string("tick 20"));
        QCOMPARE(c.ticks, 20LL);
        // The box closed, the grid goes on from then.
        const nanoseconds closed = c.time->now - c.start;
        c.time->RunTo(c.time->now + 100ms);
        c.frames().CatchUp();
        QCOMPARE(c.ticks - 20, c.DueBy(closed + 100ms) - c.DueBy(closed));
    }
};

QTEST_MAIN(TestClock)
#include "tst_clock.moc"
