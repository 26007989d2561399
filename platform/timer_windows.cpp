// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <QWinEventNotifier>
#include <memory>

#include "platform/timersource.h"

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace toolkit {
namespace {

// A periodic high-resolution waitable timer keeps an exact schedule in the system: each period
// falls due on a fixed grid however late the loop was, and an auto-reset timer signalled again
// before its last signal was taken stays signalled once, so periods missed while the loop is busy
// come as one tick. The event loop watches the timer's handle. The system refusing to set or
// cancel the timer gives it up for the precise Qt timer (SystemTimerSource).
class WaitableTimerSource : public SystemTimerSource {
public:
    WaitableTimerSource(HANDLE timer, std::function<void()> tick)
        : SystemTimerSource(std::move(tick)), timer_(timer), notifier_(timer) {
        notifier_.setEnabled(false);
        QObject::connect(&notifier_, &QWinEventNotifier::activated, [this] { Tick(); });
    }
    ~WaitableTimerSource() override { Release(); }
    WaitableTimerSource(const WaitableTimerSource&) = delete;
    WaitableTimerSource& operator=(const WaitableTimerSource&) = delete;

private:
    bool Arm(int milliseconds) override {
        // The first period from now (a negative due time is relative, in units of 100 ns);
        // setting the timer also clears a signal left from before it was stopped.
        LARGE_INTEGER due;
        due.QuadPart = -static_cast<LONGLONG>(milliseconds) * 10000;
        if (!::SetWaitableTimer(timer_, &due, milliseconds, nullptr, nullptr, FALSE)) {
            return false;
        }
        notifier_.setEnabled(true);
        return true;
    }

    bool Disarm() override {
        // A signal already given is no longer watched for, and the next Arm sets the timer afresh.
        notifier_.setEnabled(false);
        return ::CancelWaitableTimer(timer_) != 0;
    }

    void Release() override {
        notifier_.setEnabled(false);
        if (timer_ != nullptr) {
            ::CancelWaitableTimer(timer_);
            ::CloseHandle(timer_);
            timer_ = nullptr;
        }
    }

    HANDLE timer_;
    QWinEventNotifier notifier_;
};

}  // namespace

// Windows before 10 (version 1803) has no high-resolution waitable timer: its ticks come from the
// precise Qt timer.
std::unique_ptr<TimerSource> MakeTimerSource(std::function<void()> tick) {
    HANDLE timer = ::CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION,
                                            TIMER_MODIFY_STATE | SYNCHRONIZE);
    if (timer == nullptr) {
        return MakeQtTimerSource(std::move(tick));
    }
    return std::make_unique<WaitableTimerSource>(timer, std::move(tick));
}

}  // namespace toolkit
