// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/timer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "platform/timersource.h"
#include "toolkit/application.h"
#include "toolkit/changewatch.h"
#include "toolkit/display.h"

namespace toolkit {
namespace {
// The clocks that rest, to be woken by the next handler that runs.
std::vector<TTimer*>& RestingClocks() {
    static std::vector<TTimer*> clocks;
    return clocks;
}

// The least time between two wakeups of a clock faster than a frame while no window can be seen:
// ten a second at most.
constexpr std::chrono::milliseconds kUnseenWait(100);
}  // namespace

// The pacing of every running clock, in one place. It keeps one wakeup planned, the earliest any
// clock wants:
// - a clock that has not ticked since it started wants its first tick, so that the first comes
//   one interval after the start, as the user expects of a clock just switched on;
// - a clock of a frame or slower, its next tick;
// - a clock faster than a frame, while a window can be seen, the next frame: the compositor's
//   frame callback on Wayland (and a wakeup a tenth of a second later should the compositor
//   withhold it), elsewhere a frame after the last;
// - a faster clock with no window to be seen, a tenth of a second after the last wakeup.
// At each wakeup every tick due runs, in the order of the grids, then, while the frames are
// paced, the display refreshes once. The ticks that the pacing held back until the wakeup
// planned all run; those that fell due from that wakeup on, which the program could not run
// then (a long handler, the process stopped), merge into one, so that a stall brings no burst.
// A wakeup that comes inside a handler (its nested loop) or while the ticks themselves run (an
// error box of a tick) drops the ticks due, and so do the ticks that fall due after it, till the
// handler ends.
class TTimer::Pacer {
public:
    Pacer() : source_(MakeTimerSource([this] { Wake(); })) {
        if (QCoreApplication* app = QCoreApplication::instance()) {
            inputWatch_ = std::make_unique<InputWatch>();
            app->installEventFilter(inputWatch_.get());
        }
    }
    ~Pacer() {
        if (Application) {
            Application->Display().SetPaced(false);
        }
    }
    Pacer(const Pacer&) = delete;
    Pacer& operator=(const Pacer&) = delete;

    static Pacer* Get() { return pacer_; }
    // The pacer lives while any clock does.
    static void Join() {
        if (clocks_++ == 0) {
            pacer_ = new Pacer;
        }
    }
    static void Leave() {
        if (--clocks_ == 0) {
            delete pacer_;
            pacer_ = nullptr;
        }
    }

    Time Now() const { return source_->Now(); }

    void Add(TTimer* clock) {
        if (std::find(running_.begin(), running_.end(), clock) == running_.end()) {
            running_.push_back(clock);
        }
        Plan();
    }
    void Remove(TTimer* clock) {
        running_.erase(std::remove(running_.begin(), running_.end(), clock), running_.end());
        Plan();
    }

    void CatchUp() {
        if (busy_ || TApplication::InHandler() ||
            (Application && Application->Display().Flushing())) {
            return;
        }
        const Time now = Now();
        if (!AnyDue(now)) {
            return;
        }
        busy_ = true;
        RunDue(now);
        busy_ = false;
        Plan();
    }

    // Plans the next wakeup afresh, for what can be seen now.
    void Replan() {
        if (!busy_) {
            Plan();
        }
    }

    // For tests: the wakeups come from the source `make` makes for the pacer's wake function,
    // and every running clock starts afresh on its time.
    void UseSource(const std::function<std::unique_ptr<TimerSource>(std::function<void()>)>& make) {
        source_->Stop();
        source_ = make([this] { Wake(); });
        planned_ = Time::max();
        lastWake_ = Time();
        const std::vector<TTimer*> clocks = running_;
        for (TTimer* clock : clocks) {
            clock->Restart();
        }
        Plan();
    }

private:
    // Runs the ticks due before an input event reaches its widget.
    class InputWatch : public QObject {
    protected:
        bool eventFilter(QObject*, QEvent* event) override {
            switch (event->type()) {
                case QEvent::KeyPress:
                case QEvent::KeyRelease:
                case QEvent::ShortcutOverride:
                case QEvent::MouseButtonPress:
                case QEvent::MouseButtonRelease:
                case QEvent::MouseButtonDblClick:
                case QEvent::MouseMove:
                case QEvent::Wheel:
                case QEvent::ContextMenu:
                case QEvent::TouchBegin:
                case QEvent::TouchUpdate:
                case QEvent::TouchEnd:
                case QEvent::FocusAboutToChange:
                case QEvent::FocusIn:
                case QEvent::FocusOut:
                case QEvent::WindowActivate:
                case QEvent::WindowDeactivate:
                case QEvent::Close:
                    if (pacer_) {
                        pacer_->CatchUp();
                    }
                    break;
                default:
                    break;
            }
            return false;
        }
    };

    static std::chrono::nanoseconds Frame() { return DisplaySync::FramePeriod(); }

    // Whether a window of the program can be seen: shown and exposed. Asked at every wakeup: the
    // list of all windows is Qt's own, shared and not made afresh, so that with none shown and
    // exposed (the window unmapped) the top-level windows are not listed at all.
    static bool Seen() {
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            return false;
        }
        const auto shown = [](const QWindow* w) { return w->isVisible() && w->isExposed(); };
        const QWindowList all = QGuiApplication::allWindows();
        if (std::none_of(all.begin(), all.end(), shown)) {
            return false;
        }
        const QWindowList windows = QGuiApplication::topLevelWindows();
        return std::any_of(windows.begin(), windows.end(), shown);
    }

    bool AnyDue(Time now) const {
        return std::any_of(running_.begin(), running_.end(),
                           [now](const TTimer* c) { return c->Due(c->next_) <= now; });
    }
    bool Running(const TTimer* clock) const {
        return std::find(running_.begin(), running_.end(), clock) != running_.end();
    }

    void Plan() {
        if (!source_) {
            return;
        }
        const Time now = Now();
        const auto frame = Frame();
        const bool fast = std::any_of(running_.begin(), running_.end(), [&](const TTimer* c) {
            return std::chrono::milliseconds(c->interval_) < frame;
        });
        const bool paced = fast && Seen();
        if (Application) {
            Application->Display().SetPaced(paced);
        }
        if (running_.empty()) {
            if (planned_ != Time::max()) {
                planned_ = Time::max();
                source_->Stop();
            }
            return;
        }
        // Where the compositor paces the frames, its frame callback brings the next one, and the
        // wakeup planned is there should it not come.
        bool byCompositor = false;
        if (paced && DisplaySync::PacedByCompositor() && !holdFrame_) {
            byCompositor =
                awaitingFrame_ ||
                (Application && Application->Display().RequestFrame([this] { CompositorFrame(); }));
            awaitingFrame_ = byCompositor;
        }
        const Time from = !paced         ? lastWake_ + kUnseenWait
                          : byCompositor ? now + kUnseenWait
                                         : lastWake_ + frame;
        Time want = Time::max();
        for (const TTimer* c : running_) {
            const Time next = c->Due(c->next_);
            want = std::min(want, c->next_ > 1 && std::chrono::milliseconds(c->interval_) < frame
                                      ? std::max(next, from)
                                      : next);
        }
        if (want != planned_) {
            planned_ = want;
            source_->WakeAt(want);
        }
    }

    // The source's wakeup.
    void Wake() {
        const Time planned = planned_;
        planned_ = Time::max();  // the source is set no more
        holdFrame_ = false;
        RunFrame(planned, Now());
    }

    // The compositor's frame callback. One that comes less than half a frame after the last
    // wakeup was given at once (nothing was drawn that the compositor could show): the frame
    // then comes from the source a frame after the last, so as not to spin.
    void CompositorFrame() {
        awaitingFrame_ = false;
        const Time now = Now();
        if (now - lastWake_ < Frame() / 2) {
            holdFrame_ = true;
            planned_ = lastWake_ + Frame();
            source_->WakeAt(planned_);
            return;
        }
        RunFrame(planned_, now);
    }

    // Runs the ticks due by `now` against the wakeup that was planned, then the refresh.
    void RunFrame(Time planned, Time now) {
        if (planned == Time::max()) {
            planned = now;
        }
        if (busy_ || TApplication::InHandler()) {
            Drop(now);
        } else {
            busy_ = true;
            RunDue(now, planned);
            if (Application && Application->Display().Paced()) {
                Application->Display().Flush();
            }
            busy_ = false;
        }
        // The frames keep to their rhythm unless the wakeup came a frame late or more.
        lastWake_ = now - planned < Frame() ? std::min(now, planned) : now;
        Plan();
    }

    void RunDue(Time now) { RunDue(now, planned_); }
    void RunDue(Time now, Time planned) {
        // Held back by the pacing: every tick due before the wakeup planned, in order.
        for (;;) {
            TTimer* first = nullptr;
            for (TTimer* c : running_) {
                const Time due = c->Due(c->next_);
                if (due < planned && due <= now && (!first || due < first->Due(first->next_))) {
                    first = c;
                }
            }
            if (!first) {
                break;
            }
            ++first->next_;
            first->Fire();
        }
        // Missed: those due from the wakeup planned on, one tick for each clock.
        const std::vector<TTimer*> clocks = running_;
        for (TTimer* c : clocks) {
            if (Running(c) && c->Due(c->next_) <= now) {
                c->next_ = c->FirstAfter(now);
                c->Fire();
            }
        }
    }

    // The ticks due by `now` are dropped.
    void Drop(Time now) {
        dropped_ = dropped_ || !running_.empty();
        for (TTimer* c : running_) {
            c->next_ = std::max(c->next_, c->FirstAfter(now));
        }
    }

public:
    // A handler has ended, with no other running: if the loop ran inside it and dropped ticks,
    // those that fell due since, inside it too, are dropped as well.
    void HandlerDone() {
        if (dropped_) {
            Drop(Now());
            dropped_ = false;
        }
    }

private:
    static Pacer* pacer_;
    static int clocks_;

    std::unique_ptr<TimerSource> source_;
    std::unique_ptr<InputWatch> inputWatch_;
    std::vector<TTimer*> running_;
    Time planned_ = Time::max();  // the wakeup the source is set to; max: none
    Time lastWake_;               // the last frame, or the last wakeup
    bool busy_ = false;           // the ticks, or the refresh after them, run
    bool awaitingFrame_ = false;  // the compositor's next frame is asked for
    bool holdFrame_ = false;      // the next frame comes from the source
    bool dropped_ = false;        // a handler running, the loop dropped ticks inside it
};

TTimer::Pacer* TTimer::Pacer::pacer_ = nullptr;
int TTimer::Pacer::clocks_ = 0;

TTimer::TTimer() {
    Pacer::Join();
    Restart();
}

TTimer::~TTimer() {
    Pacer::Get()->Remove(this);
    auto& resting = RestingClocks();
    resting.erase(std::remove(resting.begin(), resting.end(), this), resting.end());
    Pacer::Leave();
}

void TTimer::SetInterval(int milliseconds) {
    if (milliseconds != interval_) {
        interval_ = milliseconds;
        Restart();
    }
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled != enabled_) {
        enabled_ = enabled;
        Restart();
    }
}

long long TTimer::FirstAfter(Time t) const {
    if (t < start_) {
        return 1;
    }
    const auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(t - start_);
    const auto period =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::milliseconds(interval_));
    return elapsed.count() / period.count() + 1;
}

void TTimer::Restart() {
    if (resting_) {
        resting_ = false;
        auto& resting = RestingClocks();
        resting.erase(std::remove(resting.begin(), resting.end(), this), resting.end());
    }
    Pacer* pacer = Pacer::Get();
    start_ = pacer->Now();
    next_ = 1;
    if (enabled_ && interval_ > 0) {
        pacer->Add(this);
    } else {
        pacer->Remove(this);
    }
}

void TTimer::Fire() {
    ++ticks_;
    if (Steady && Steady()) {
        ChangeWatch watch;
        const bool ok = TApplication::Dispatch(OnTimer, this);
        if (ok && !watch.Changed() && enabled_ && !resting_) {
            Rest();
        }
    } else {
        TApplication::Dispatch(OnTimer, this);
    }
}

// The clock leaves the pacing; it stays enabled.
void TTimer::Rest() {
    resting_ = true;
    RestingClocks().push_back(this);
    Pacer::Get()->Remove(this);
}

void TTimer::WakeAll(const TObject* ticked) {
    auto& resting = RestingClocks();
    if (resting.empty()) {
        return;
    }
    std::vector<TTimer*> clocks;
    clocks.swap(resting);
    for (TTimer* clock : clocks) {
        if (clock == ticked) {
            resting.push_back(clock);
        } else {
            clock->resting_ = false;
            clock->Restart();
        }
    }
}

void TTimer::CatchUp() {
    if (Pacer* pacer = Pacer::Get()) {
        pacer->CatchUp();
    }
}

void TTimer::PaceWith(
    const std::function<std::unique_ptr<TimerSource>(std::function<void()>)>& make) {
    if (Pacer* pacer = Pacer::Get()) {
        pacer->UseSource(make);
    }
}

void TTimer::HandlerDone() {
    if (Pacer* pacer = Pacer::Get()) {
        pacer->HandlerDone();
    }
}

void TTimer::WindowsChanged() {
    if (Pacer* pacer = Pacer::Get()) {
        pacer->CatchUp();
        pacer->Replan();
    }
}

}  // namespace toolkit
