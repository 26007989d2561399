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
// come as one tick. The event loop watches the timer's handle. Should the system refuse to set or
// cancel the timer, the source gives it up for good and goes on with the precise Qt timer, in the
// state it was in: the clock keeps ticking, a little less evenly.
class WaitableTimerSource : public TimerSource {
public:
    WaitableTimerSource(HANDLE timer, std::function<void()> tick)
        : timer_(timer), tick_(std::move(tick)), notifier_(timer) {
        notifier_.setEnabled(false);
        QObject::connect(&notifier_, &QWinEventNotifier::activated, [this] { tick_(); });
    }
    ~WaitableTimerSource() override {
        notifier_.setEnabled(false);
        if (timer_ != nullptr) {
            ::CancelWaitableTimer(timer_);
            ::CloseHandle(timer_);
        }
    }
    WaitableTimerSource(const WaitableTimerSource&) = delete;
    WaitableTimerSource& operator=(const WaitableTimerSource&) = delete;

    void Start(int milliseconds) override {
        running_ = true;
        period_ = milliseconds;
        if (fallback_) {
            fallback_->Start(milliseconds);
            return;
        }
        // The first period from now (a negative due time is relative, in units of 100 ns); setting
        // the timer also clears a signal left from before it was stopped.
        LARGE_INTEGER due;
        due.QuadPart = -static_cast<LONGLONG>(milliseconds) * 10000;
        if (!::SetWaitableTimer(timer_, &due, milliseconds, nullptr, nullptr, FALSE)) {
            FallBack();
            return;
        }
        notifier_.setEnabled(true);
    }

    void Stop() override {
        running_ = false;
        if (fallback_) {
            fallback_->Stop();
            return;
        }
        // A signal already given is no longer watched for, and the next Start sets the timer
        // afresh.
        notifier_.setEnabled(false);
        if (!::CancelWaitableTimer(timer_)) {
            FallBack();
        }
    }

private:
    void FallBack() {
        notifier_.setEnabled(false);
        ::CloseHandle(timer_);
        timer_ = nullptr;
        notifier_.setHandle(nullptr);
        fallback_ = MakeQtTimerSource(tick_);
        if (running_) {
            fallback_->Start(period_);
        }
    }

    HANDLE timer_;
    std::function<void()> tick_;
    QWinEventNotifier notifier_;
    std::unique_ptr<TimerSource> fallback_;
    bool running_ = false;
    int period_ = 0;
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
