// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A clock that fires its tick event every `Interval` milliseconds while it is enabled. Tick n falls
// due at the moment the clock was started + n × `Interval`, and the handler runs once for each
// tick due, in order, each a dispatch of its own. Ticks are events of the loop: a tick never runs
// inside another handler (those that fall due in a loop nested in one are dropped), and ticks
// that fall due while the program cannot run (a long handler, the process stopped) merge into
// one. Enabling an enabled clock changes nothing.
//
// When the ticks run is the pacing's matter, in timer.cpp: a clock faster than the screen's
// frames runs the ticks due once a frame, all together, and then has the display refresh once
// (at the compositor's frame callback on Wayland, at the screen's refresh period elsewhere); with
// no window to be seen it wakes at most ten times a second. Before an input event or a screen
// reader's request, every tick due by then runs first, so that nothing sees a clock behind its
// grid. A clock of a frame or slower wakes for each tick.
//
// A clock whose ticks have come to change nothing rests: when `Steady` says that the handler, run
// again with nothing else changed, does what its last run did, and that run changed nothing the
// window shows and raised no error, the clock stops waking the process. It stays enabled; the
// next handler of any other event wakes it, and a tick comes one interval after that.

#include <chrono>
#include <functional>
#include <memory>

#include "toolkit/types.h"

namespace toolkit {

class TimerSource;

class TTimer : public TObject {
public:
    TTimer();
    ~TTimer() override;

    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    TNotifyEvent OnTimer;

    // Asked before each tick: whether the handler changes nothing but what the window shows, so
    // that a tick that changed nothing there would change nothing again. Unset, the clock never
    // rests.
    std::function<bool()> Steady;

    // Wakes every resting clock but `ticked`: a handler has run that may have changed what their
    // ticks do (the clock whose own tick it was knows what its tick did).
    static void WakeAll(const TObject* ticked);

    // Runs every tick due by now, as the loop is about to hand over an input event or answer a
    // screen reader; nothing inside a handler or a refresh, nor while the ticks run.
    static void CatchUp();
    // Told by the application as each handler ends, and no other runs (an error box it brought
    // closed too).
    static void HandlerDone();
    // A window has been exposed or hidden: the clocks wake as often as what can be seen needs.
    static void WindowsChanged();

private:
    friend class TestAccess;
    class Pacer;
    // For tests: the clocks' wakeups come from the source `make` makes for the wake function it is
    // handed, on that source's time. Only while a clock exists.
    static void PaceWith(
        const std::function<std::unique_ptr<TimerSource>(std::function<void()>)>& make);
    using Time = std::chrono::steady_clock::time_point;

    // The grid starts afresh from now, or the clock stops, as its settings say.
    void Restart();
    void Fire();
    void Rest();
    // When tick `n` falls due; and the first tick due after `t`.
    Time Due(long long n) const { return start_ + n * std::chrono::milliseconds(interval_); }
    long long FirstAfter(Time t) const;

    int interval_ = 1000;
    bool enabled_ = true;
    bool resting_ = false;
    bool running_ = false;  // among the pacer's clocks
    Time start_;
    long long next_ = 1;   // the next tick of the grid to run
    long long ticks_ = 0;  // the ticks fired since the clock was made
};

}  // namespace toolkit
