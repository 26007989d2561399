// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame clock: the one thing that asks the platform for the next frame, for the clocks
// (toolkit/timer.h) and for the display (toolkit/display.h) alike. The application owns it, beside
// its display. It keeps one wakeup planned, the earliest anything wants:
// - a clock that has not ticked since it started, its first tick, one interval after the start;
// - a clock of a frame or longer, its next tick;
// - a clock faster than a frame (its interval shorter than the refresh period of the screen the
//   main window is on), while a window can be seen, the next frame;
// - such a clock with no window to be seen (unmapped, minimised, not shown yet), a tenth of a
//   second after the last wakeup;
// - a change of the display that can be seen, the next frame.
// The next frame is a frame period after the last one, or at once when the last was longer ago.
// Where the compositor paces the frames (Wayland) it is the compositor's frame callback, asked
// for once when the frame is first wanted, and the wakeup planned is a tenth of a second after
// the frame was due, should the compositor withhold it; that deadline is set when the frame is
// asked for, and nothing done meanwhile (input, a change) moves it. A callback that comes less
// than half a frame after the last frame (the compositor had nothing new to show) is held till a
// frame after the last, so as not to spin.
//
// Every wakeup, whatever brought it, runs every tick due, in the order of the grids, each a
// dispatch of its own, then the display's one refresh: a slow clock's tick and its refresh are one
// wakeup, a fast clock's ticks of a frame are drawn in one paint, and a change made while a frame
// request was outstanding is drawn by that frame.
//
// The rules of the ticks, on every platform:
// - Held-back ticks all run: those due until a tenth of a second after the moment the wakeup was
//   planned for.
// - Missed ticks merge: those due later than that (the process stalled: a long handler, the
//   process stopped, a loaded machine) run as one tick of each clock, and its grid goes on from
//   the first tick due after it.
// - Ticks dropped inside a nested loop: a wakeup that comes inside a handler (a loop nested in it,
//   a message box) or while the ticks run (an error box a tick brought) runs no tick, and those
//   that fall due after it until the handler has ended are dropped too.
// - Catch-up before input and before a screen reader's request: the ticks due by then run first,
//   so that nothing sees a clock behind its grid; never inside a handler, inside the display's
//   refresh or while the ticks run. Ticks run for a screen reader show the error boxes they bring
//   once the loop runs again, never inside the reader's request.
// - A resting clock (see TTimer::Steady) leaves the planning until a handler of any other event
//   has run; its grid then starts afresh.

#include <QPointer>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "platform/timersource.h"

class QObject;
class QWidget;
class QWindow;

namespace toolkit {

class DisplaySync;
class TObject;
class TTimer;

// The compositor's frame callbacks, where the window system paces the frames.
class Compositor {
public:
    virtual ~Compositor() = default;
    // Asks for the compositor's next frame for `window`; `frame` is called once when it comes.
    // Asking again before it came changes nothing. False when it cannot be asked.
    virtual bool Ask(QWindow* window, std::function<void()> frame) = 0;
};

// Where the frame clock's wakeups come from: the timer source made for its wake function, and the
// compositor, if any. Unset, the platform's own (MakeTimerSource, and Qt's update requests on
// Wayland).
struct FrameSources {
    std::function<std::unique_ptr<TimerSource>(std::function<void()>)> timer;
    std::function<std::unique_ptr<Compositor>()> compositor;
};

class FrameClock {
public:
    using Time = MonotonicTime;

    // `handlers` is the application's count of the handlers running.
    FrameClock(DisplaySync& display, const int& handlers, FrameSources sources);
    ~FrameClock();
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;

    Time Now() const { return source_->Now(); }
    // One frame of the screen the main window is on (its refresh period); the primary screen's
    // before there is a window.
    std::chrono::nanoseconds Period() const;

    // The main window: its screen gives the frame period, and the compositor its frames.
    void SetWindow(QWidget* window);

    // A clock's settings changed: its grid starts afresh from now, or it stops.
    void Restart(TTimer* clock);
    // A clock whose tick changed nothing leaves the planning; it stays enabled.
    void Rest(TTimer* clock);
    // A clock is being freed.
    void Forget(TTimer* clock);

    // The display has a change to show: it is drawn at the next frame.
    void WantRefresh();

    // The ticks due by now run, as the loop is about to hand over an input event (or a screen
    // reader's request, whose ticks' error boxes wait for the loop).
    void CatchUp(bool forReader = false);

    // A handler has ended: the resting clocks but `sender`'s wake; `report` (its error box, if
    // any) runs; then, with no other handler running, the ticks dropped inside it are settled.
    void HandlerEnded(const TObject* sender, const std::function<void()>& report);

    // A window has been exposed or hidden: the clocks wake as often as what can be seen needs.
    void WindowsChanged();

    // Runs `box`, the error box of a tick run for a screen reader, from the loop: the ticks are
    // dropped from that tick's error until the box is closed, as while any tick's box is open.
    void ReportLater(const std::function<void()>& box);

private:
    class InputWatch;

    static bool Seen();
    bool AnyDue(Time now) const;
    void Plan();
    void Wake();
    void CompositorFrame();
    void RunFrame(Time now, Time planned);
    void RunDue(Time now, Time limit);
    void Drop(Time now);
    void Fire(TTimer* clock);

    DisplaySync& display_;
    const int& handlers_;
    std::unique_ptr<TimerSource> source_;
    std::unique_ptr<Compositor> compositor_;
    std::unique_ptr<InputWatch> inputWatch_;
    QPointer<QWidget> window_;
    std::vector<TTimer*> running_;
    std::vector<TTimer*> resting_;
    Time planned_ = Time::max();   // the wakeup the source is set to; max: none
    Time frameDue_ = Time::max();  // the frame wanted is due; max: none wanted
    Time lastWake_;                // the last frame, or the last wakeup
    bool asked_ = false;           // the compositor's next frame is asked for
    bool holdFrame_ = false;       // the next frame comes from the source
    bool busy_ = false;            // the ticks, or the refresh after them, run
    bool dropped_ = false;         // a handler running, the loop dropped ticks inside it
    bool forReader_ = false;       // the ticks run for a screen reader
    bool boxWaiting_ = false;      // a tick's error box waits for the loop
};

}  // namespace toolkit
