#pragma once
// Where a clock's ticks come from, for the toolkit's own sources. One source per platform is
// built (CMake chooses): timer_linux.cpp on Linux, timer_windows.cpp on Windows,
// timer_portable.cpp elsewhere; each can fall back on the precise Qt timer of timer_qt.cpp.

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

// The platform's best periodic source.
std::unique_ptr<TimerSource> MakeTimerSource(std::function<void()> tick);

// A precise Qt timer: available everywhere.
std::unique_ptr<TimerSource> MakeQtTimerSource(std::function<void()> tick);

}  // namespace toolkit
