// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <QWinEventNotifier>
#include <algorithm>
#include <chrono>
#include <memory>

#include "platform/timersource.h"

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace toolkit {
namespace {

// A one-shot high-resolution waitable timer, set for the moment of the next wakeup (as a time
// relative to now: the system's absolute due times are wall-clock times, which the monotonic
// clock is not). The clock's own grid decides that moment. The system refusing to set or cancel
// the timer gives it up for the precise Qt timer (SystemTimerSource).
//
// What a wakeup costs: Qt 6 watches the handle from a thread-pool wait, whose callback posts an
// event to the GUI thread, so each wakeup wakes two threads, the pool's and the GUI's. The one
// wakeup that a completion routine of the timer would cost (an APC, run in the GUI thread's own
// alertable wait, which Qt's event loop is) is not taken: the routine runs only in an alertable
// wait of the thread that set the timer, and the system's own loop for moving or resizing a
// window waits otherwise, so the clock would stop while the user drags the window; the pool's
// posted event reaches the GUI thread in that loop too.
class WaitableTimerSource : public SystemTimerSource {
public:
    WaitableTimerSource(HANDLE timer, std::function<void()> wake)
        : SystemTimerSource(std::move(wake)), timer_(timer), notifier_(timer) {
        notifier_.setEnabled(false);
        QObject::connect(&notifier_, &QWinEventNotifier::activated, [this] {
            notifier_.setEnabled(false);
            Expired();
        });
    }
    ~WaitableTimerSource() override { Release(); }
    WaitableTimerSource(const WaitableTimerSource&) = delete;
    WaitableTimerSource& operator=(const WaitableTimerSource&) = delete;

private:
    bool Arm(MonotonicTime at) override {
        // A negative due time is relative, in units of 100 ns, rounded up so that the wakeup never
        // comes before its moment (the clock would then find nothing due and need another); a
        // moment passed is the shortest one. Setting the timer also clears a signal left from
        // before.
        const long long left =
            std::chrono::duration_cast<std::chrono::nanoseconds>(at - Now()).count();
        const long long units = left > 0 ? (left + 99) / 100 : 0;
        LARGE_INTEGER due;
        due.QuadPart = -static_cast<LONGLONG>(std::max<long long>(1, units));
        if (!::SetWaitableTimer(timer_, &due, 0, nullptr, nullptr, FALSE)) {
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

// Windows before 10 (version 1803) has no high-resolution waitable timer: its wakeups come from the
// precise Qt timer.
std::unique_ptr<TimerSource> MakeTimerSource(std::function<void()> wake) {
    HANDLE timer = ::CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION,
                                            TIMER_MODIFY_STATE | SYNCHRONIZE);
    if (timer == nullptr) {
        return MakeQtTimerSource(std::move(wake));
    }
    return std::make_unique<WaitableTimerSource>(timer, std::move(wake));
}

}  // namespace toolkit
