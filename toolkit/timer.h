// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A clock that fires its tick event every `Interval` milliseconds while it is enabled. Tick n falls
// due at the moment the clock was started + n × `Interval`, and the handler runs once for each
// tick due, in order, each a dispatch of its own. Ticks are events of the loop: a tick never runs
// inside another handler, and ticks that fall due while the program cannot run merge into one.
// Enabling an enabled clock changes nothing. When the ticks run, and the rules for those held
// back, missed or dropped, are the frame clock's (toolkit/frameclock.h), which the application
// owns: a clock made without an application never ticks.
//
// A clock whose ticks have come to change nothing rests: when `Steady` says that the handler, run
// again with nothing else changed, does what its last run did, and that run changed nothing the
// window shows and raised no error, the clock stops waking the process. It stays enabled; the
// next handler of any other event wakes it, and a tick comes one interval after that.

#include <chrono>
#include <functional>

#include "toolkit/types.h"

namespace toolkit {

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

private:
    friend class FrameClock;
    friend class TestAccess;
    using Time = std::chrono::steady_clock::time_point;

    void Restart();
    // Runs the handler for one tick, its error box shown now or, when `boxWaits`, from the loop;
    // false when an error escaped it.
    bool Fire(bool boxWaits);
    // When tick `n` falls due; and the first tick due after `t`.
    Time Due(long long n) const { return start_ + n * std::chrono::milliseconds(interval_); }
    long long FirstAfter(Time t) const;

    int interval_ = 1000;
    bool enabled_ = true;
    bool resting_ = false;
    Time start_;
    long long next_ = 1;   // the next tick of the grid to run
    long long ticks_ = 0;  // the ticks fired since the clock was made
};

}  // namespace toolkit
