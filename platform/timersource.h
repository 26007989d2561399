// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the clocks' wakeups come from, for the toolkit's own sources. One source per platform is
// built (platform/CMakeLists.txt chooses); each can fall back on the precise Qt timer of
// timer_qt.cpp. A source wakes the process once, at a moment of the monotonic clock; the clocks
// (toolkit/timer.cpp) keep their grids of ticks themselves and say when they want the next wakeup.

#include <chrono>
#include <functional>
#include <memory>

namespace toolkit {

using MonotonicTime = std::chrono::steady_clock::time_point;

class TimerSource {
public:
    virtual ~TimerSource() = default;
    // The monotonic clock the wakeups are set on.
    virtual MonotonicTime Now() const { return std::chrono::steady_clock::now(); }
    // Calls the wake function once, from the event loop, as soon as it runs at `at` or later (at
    // once for a moment passed). A later call replaces the wakeup set before.
    virtual void WakeAt(MonotonicTime at) = 0;
    // No wakeup until the next WakeAt.
    virtual void Stop() = 0;
};

// A one-shot timer of the system's own, set on the monotonic clock to the nanosecond (how, its
// file says: the timerfd in timer_linux.cpp, the waitable timer in timer_windows.cpp). Should the
// system refuse to set or stop it, or fail it otherwise, the source gives it up for good and goes
// on with the precise Qt timer, in the state it was in: the clock keeps ticking, its wakeups
// rounded to the millisecond.
class SystemTimerSource : public TimerSource {
public:
    void WakeAt(MonotonicTime at) final;
    void Stop() final;

protected:
    explicit SystemTimerSource(std::function<void()> wake) : wake_(std::move(wake)) {}

    // Sets the system's timer to expire once at `at` and watches it; false when the system
    // refuses.
    virtual bool Arm(MonotonicTime at) = 0;
    // Stops the timer and its watch; false when the system refuses.
    virtual bool Disarm() = 0;
    // Lets the system's timer go, for good.
    virtual void Release() = 0;

    void Expired() {
        armed_ = false;
        wake_();
    }
    void FallBack();

private:
    std::function<void()> wake_;
    std::unique_ptr<TimerSource> fallback_;
    bool armed_ = false;
    MonotonicTime at_;
};

// The platform's best source.
std::unique_ptr<TimerSource> MakeTimerSource(std::function<void()> wake);

// A precise Qt timer: available everywhere.
std::unique_ptr<TimerSource> MakeQtTimerSource(std::function<void()> wake);

}  // namespace toolkit
