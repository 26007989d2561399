// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/frameclock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "toolkit/display.h"
#include "toolkit/timer.h"

namespace toolkit {
namespace {

// A tenth of a second: the longest the ticks of a clock faster than a frame wait while no window
// can be seen, the longest a frame waits for a compositor that withholds it, and how late a wakeup
// may come before the ticks due from then on merge.
constexpr std::chrono::milliseconds kTenth(100);

// Qt's Wayland platform delivers a window's update request when the compositor's frame callback
// comes, right after it has shown the last frame the program sent. The request is kept from the
// window's widget, which would repaint all of itself for it.
class UpdateRequests : public Compositor, public QObject {
public:
    bool Ask(QWindow* window, std::function<void()> frame) override {
        frame_ = std::move(frame);
        if (std::find(asked_.begin(), asked_.end(), window) == asked_.end()) {
            window->installEventFilter(this);
            asked_.push_back(window);
            // A window that goes before its request comes is forgotten with it.
            QObject::connect(window, &QObject::destroyed, this, [this](QObject* gone) {
                asked_.erase(std::remove(asked_.begin(), asked_.end(), gone), asked_.end());
            });
        }
        // Asked again too: Qt makes one request of those made before it comes, and one made
        // before the window was hidden may have gone with its surface.
        window->requestUpdate();
        return true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::UpdateRequest) {
            return false;
        }
        const auto at = std::find(asked_.begin(), asked_.end(), watched);
        if (at == asked_.end()) {
            return false;
        }
        asked_.erase(at);
        watched->removeEventFilter(this);
        QObject::disconnect(watched, &QObject::destroyed, this, nullptr);
        if (frame_) {
            const std::function<void()> run = std::move(frame_);
            frame_ = nullptr;
            run();
        }
        return true;
    }

private:
    std::vector<QObject*> asked_;
    std::function<void()> frame_;
};

std::unique_ptr<Compositor> PlatformCompositor() {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return std::make_unique<UpdateRequests>();
    }
    return nullptr;
}

}  // namespace

// Runs the ticks due before an input event reaches its widget.
class FrameClock::InputWatch : public QObject {
public:
    explicit InputWatch(FrameClock* frames) : frames_(frames) {}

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
                frames_->CatchUp();
                break;
            default:
                break;
        }
        return false;
    }

private:
    FrameClock* frames_;
};

FrameClock::FrameClock(DisplaySync& display, const int& handlers, FrameSources sources)
    : display_(display), handlers_(handlers) {
    const auto wake = [this] { Wake(); };
    source_ = sources.timer ? sources.timer(wake) : MakeTimerSource(wake);
    compositor_ = sources.compositor ? sources.compositor() : PlatformCompositor();
    if (QCoreApplication* app = QCoreApplication::instance()) {
        inputWatch_ = std::make_unique<InputWatch>(this);
        app->installEventFilter(inputWatch_.get());
    }
    display_.SetFrameClock(this);
}

FrameClock::~FrameClock() {
    display_.SetFrameClock(nullptr);
    for (TTimer* clock : running_) {
        clock->resting_ = false;
    }
    for (TTimer* clock : resting_) {
        clock->resting_ = false;
    }
}

std::chrono::nanoseconds FrameClock::Period() const {
    const QWindow* window = window_ ? window_->windowHandle() : nullptr;
    const QScreen* screen = window && window->screen() ? window->screen()
                            : qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    const qreal rate = screen ? screen->refreshRate() : 60.0;
    return std::chrono::nanoseconds(
        static_cast<long long>(1e9 / std::clamp<qreal>(rate > 1.0 ? rate : 60.0, 20.0, 250.0)));
}

void FrameClock::SetWindow(QWidget* window) {
    window_ = window;
    Plan();
}

void FrameClock::Restart(TTimer* clock) {
    if (clock->resting_) {
        clock->resting_ = false;
        resting_.erase(std::remove(resting_.begin(), resting_.end(), clock), resting_.end());
    }
    clock->start_ = Now();
    clock->next_ = 1;
    const bool runs = clock->enabled_ && clock->interval_ > 0;
    const auto at = std::find(running_.begin(), running_.end(), clock);
    if (runs && at == running_.end()) {
        running_.push_back(clock);
    } else if (!runs && at != running_.end()) {
        running_.erase(at);
    }
    Plan();
}

void FrameClock::Rest(TTimer* clock) {
    clock->resting_ = true;
    resting_.push_back(clock);
    running_.erase(std::remove(running_.begin(), running_.end(), clock), running_.end());
    Plan();
}

void FrameClock::Forget(TTimer* clock) {
    running_.erase(std::remove(running_.begin(), running_.end(), clock), running_.end());
    resting_.erase(std::remove(resting_.begin(), resting_.end(), clock), resting_.end());
    Plan();
}

void FrameClock::WantRefresh() {
    Plan();
}

void FrameClock::CatchUp(bool forReader) {
    if (busy_ || handlers_ > 0 || boxWaiting_ || display_.Flushing()) {
        return;
    }
    const Time now = Now();
    if (!AnyDue(now)) {
        return;
    }
    Time planned = frameDue_ != Time::max() ? std::min(frameDue_, planned_) : planned_;
    busy_ = true;
    forReader_ = forReader;
    RunDue(now, planned == Time::max() ? now : planned + kTenth);
    forReader_ = false;
    busy_ = false;
    Plan();
}

void FrameClock::HandlerEnded(const TObject* sender, const std::function<void()>& report) {
    if (!resting_.empty()) {
        std::vector<TTimer*> clocks;
        clocks.swap(resting_);
        for (TTimer* clock : clocks) {
            if (clock == sender) {
                resting_.push_back(clock);
            } else {
                Restart(clock);
            }
        }
    }
    report();
    // With no other handler running: if the loop ran inside it and dropped ticks, those that
    // fell due since, inside it too, are dropped as well.
    if (handlers_ == 0 && dropped_) {
        Drop(Now());
        dropped_ = false;
        Plan();
    }
}

void FrameClock::WindowsChanged() {
    CatchUp();
    Plan();
}

void FrameClock::ReportLater(const std::function<void()>& box) {
    boxWaiting_ = false;
    const bool wasBusy = busy_;  // shown inside another tick's error box, say
    busy_ = true;
    box();
    busy_ = wasBusy;
    // The ticks that fell due from the error on are dropped, as they are while a tick's box is
    // open.
    Drop(Now());
    if (handlers_ == 0) {
        dropped_ = false;
    }
    Plan();
}

// Whether a window of the program can be seen: shown and exposed. Asked at every plan: the list
// of all windows is Qt's own, shared and not made afresh, so that with none shown and exposed (the
// window unmapped) the top-level windows are not listed at all.
bool FrameClock::Seen() {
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

bool FrameClock::AnyDue(Time now) const {
    return std::any_of(running_.begin(), running_.end(),
                       [now](const TTimer* c) { return c->Due(c->next_) <= now; });
}

void FrameClock::Plan() {
    if (busy_ || !source_) {
        return;
    }
    const Time now = Now();
    const auto period = Period();
    const bool seen = Seen();
    bool frame = seen && display_.Due();
    Time wake = Time::max();
    Time fastDue = Time::max();  // the next tick of a clock faster than a frame
    for (const TTimer* c : running_) {
        const Time due = c->Due(c->next_);
        if (c->next_ > 1 && std::chrono::milliseconds(c->interval_) < period) {
            if (seen) {
                frame = true;
                fastDue = std::min(fastDue, due);
            } else {
                wake = std::min(wake, std::max(due, lastWake_ + kTenth));
            }
        } else {
            wake = std::min(wake, due);
        }
    }
    if (!frame) {
        frameDue_ = Time::max();
        asked_ = false;
        holdFrame_ = false;
    } else if (holdFrame_) {
        wake = std::min(wake, lastWake_ + period);
    } else {
        if (frameDue_ == Time::max()) {
            // The frame is due a frame after the last one; for the ticks alone, not before the
            // next of them.
            frameDue_ = std::max(now, lastWake_ + period);
            if (!display_.Due() && fastDue != Time::max()) {
                frameDue_ = std::max(frameDue_, fastDue);
            }
        }
        QWindow* window = window_ ? window_->windowHandle() : nullptr;
        if (!asked_ && compositor_ && window) {
            asked_ = compositor_->Ask(window, [this] { CompositorFrame(); });
        }
        wake = std::min(wake, asked_ ? frameDue_ + kTenth : frameDue_);
    }
    if (wake != planned_) {
        planned_ = wake;
        if (wake == Time::max()) {
            source_->Stop();
        } else {
            source_->WakeAt(wake);
        }
    }
}

// The source's wakeup: a tick or a frame that was due, or the compositor's frame withheld.
void FrameClock::Wake() {
    const Time planned = planned_;
    planned_ = Time::max();  // the source is set no more
    holdFrame_ = false;
    const Time now = Now();
    RunFrame(now, planned == Time::max() ? now : planned);
}

void FrameClock::CompositorFrame() {
    asked_ = false;
    const Time now = Now();
    if (frameDue_ == Time::max() && running_.empty() && !display_.Due()) {
        return;  // nothing wants a frame any more
    }
    if (now - lastWake_ < Period() / 2) {
        holdFrame_ = true;
        Plan();
        return;
    }
    RunFrame(now, frameDue_ != Time::max() ? std::min(frameDue_, now) : now);
}

// Runs the ticks due by `now`, against the moment the wakeup was planned for, then the refresh.
void FrameClock::RunFrame(Time now, Time planned) {
    const bool wasBusy = busy_;
    if (busy_ || handlers_ > 0 || boxWaiting_) {
        Drop(now);
    } else {
        busy_ = true;
        RunDue(now, planned + kTenth);
    }
    frameDue_ = Time::max();
    // The frames keep to their rhythm unless the wakeup came a frame late or more.
    lastWake_ = now - planned < Period() ? std::min(now, planned) : now;
    // The refresh, the next frame planned once after it.
    if (!display_.Flushing()) {
        busy_ = true;
        display_.Flush();
    }
    busy_ = wasBusy;
    Plan();
}

void FrameClock::RunDue(Time now, Time limit) {
    // Held back: every tick due before the limit, in order.
    for (;;) {
        TTimer* first = nullptr;
        for (TTimer* c : running_) {
            const Time due = c->Due(c->next_);
            if (due < limit && due <= now && (!first || due < first->Due(first->next_))) {
                first = c;
            }
        }
        if (!first || boxWaiting_) {
            break;
        }
        ++first->next_;
        Fire(first);
    }
    // Missed: those due from the limit on, one tick for each clock.
    const std::vector<TTimer*> clocks = running_;
    for (TTimer* c : clocks) {
        if (boxWaiting_) {
            break;
        }
        if (std::find(running_.begin(), running_.end(), c) != running_.end() &&
            c->Due(c->next_) <= now) {
            c->next_ = c->FirstAfter(now);
            Fire(c);
        }
    }
}

void FrameClock::Fire(TTimer* clock) {
    if (!clock->Fire(forReader_) && forReader_) {
        boxWaiting_ = true;  // its error box waits for the loop, and the ticks with it
    }
}

// The ticks due by `now` are dropped.
void FrameClock::Drop(Time now) {
    dropped_ = dropped_ || !running_.empty();
    for (TTimer* c : running_) {
        c->next_ = std::max(c->next_, c->FirstAfter(now));
    }
}

}  // namespace toolkit
