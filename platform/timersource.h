// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a clock's ticks come from, for the toolkit's own sources. One source per platform is
// built (platform/CMakeLists.txt chooses); each can fall back on the precise Qt timer of
// timer_qt.cpp.

#include <functional>
#include <memory>

namespace toolkit {

class TimerSource {
public:
    virtual ~TimerSource() = default;
    // Calls the tick function every `milliseconds` from now on, until Stop.
    virtual void Start(int milliseconds) = 0;
    virtual void Stop() = 0;
};

// A periodic timer of the system's own, which keeps the grid of periods itself and gives the
// periods missed while the loop was busy as one tick (how, its file says: the timerfd in
// timer_linux.cpp, the waitable timer in timer_windows.cpp). Should the system refuse to set or
// stop it, or fail it otherwise, the source gives it up for good and goes on with the precise Qt
// timer, in the state it was in: the clock keeps ticking, a little less evenly.
class SystemTimerSource : public TimerSource {
public:
    void Start(int milliseconds) final;
    void Stop() final;

protected:
    explicit SystemTimerSource(std::function<void()> tick) : tick_(std::move(tick)) {}

    // Sets the system's timer going every `milliseconds` from now on and watches it; false when
    // the system refuses.
    virtual bool Arm(int milliseconds) = 0;
    // Stops the timer and its watch; false when the system refuses.
    virtual bool Disarm() = 0;
    // Lets the system's timer go, for good.
    virtual void Release() = 0;

    void Tick() { tick_(); }
    void FallBack();

private:
    std::function<void()> tick_;
    std::unique_ptr<TimerSource> fallback_;
    bool running_ = false;
    int period_ = 0;
};

// The platform's best periodic source.
std::unique_ptr<TimerSource> MakeTimerSource(std::function<void()> tick);

// A precise Qt timer: available everywhere.
std::unique_ptr<TimerSource> MakeQtTimerSource(std::function<void()> tick);

}  // namespace toolkit
