#include <sys/timerfd.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstdint>
#include <memory>

#include "platform/timersource.h"

namespace toolkit {
namespace {

// A periodic timerfd keeps an exact schedule in the kernel: each period falls due on a fixed grid
// however late the loop was, and expirations that pile up while the loop is busy are read as one.
// Should the kernel refuse to set the clock, or reading it fail for any reason but an interrupted
// or empty read, the source gives the timerfd up for good and goes on with the precise Qt timer,
// in the state it was in: the clock keeps ticking, a little less evenly.
class TimerFdSource : public TimerSource {
public:
    TimerFdSource(int fd, std::function<void()> tick)
        : fd_(fd), tick_(std::move(tick)), notifier_(fd, QSocketNotifier::Read) {
        notifier_.setEnabled(false);
        QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { Expired(); });
    }
    ~TimerFdSource() override {
        notifier_.setEnabled(false);
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    TimerFdSource(const TimerFdSource&) = delete;
    TimerFdSource& operator=(const TimerFdSource&) = delete;

    void Start(int milliseconds) override {
        running_ = true;
        period_ = milliseconds;
        if (fallback_) {
            fallback_->Start(milliseconds);
            return;
        }
        const long ns = static_cast<long>(milliseconds) * 1000000L;
        itimerspec period{};
        period.it_interval.tv_sec = ns / 1000000000L;
        period.it_interval.tv_nsec = ns % 1000000000L;
        period.it_value = period.it_interval;
        if (timerfd_settime(fd_, 0, &period, nullptr) != 0) {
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
        notifier_.setEnabled(false);
        const itimerspec off{};
        if (timerfd_settime(fd_, 0, &off, nullptr) != 0) {
            FallBack();
        }
    }

private:
    void Expired() {
        std::uint64_t expirations = 0;
        ssize_t n;
        do {
            n = ::read(fd_, &expirations, sizeof expirations);
        } while (n < 0 && errno == EINTR);
        if (n == static_cast<ssize_t>(sizeof expirations)) {
            tick_();
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // Woken with nothing to read (another reader was first): wait for the next period.
        } else {
            FallBack();
        }
    }

    void FallBack() {
        notifier_.setEnabled(false);
        ::close(fd_);
        fd_ = -1;
        fallback_ = MakeQtTimerSource(tick_);
        if (running_) {
            fallback_->Start(period_);
        }
    }

    int fd_;
    std::function<void()> tick_;
    QSocketNotifier notifier_;
    std::unique_ptr<TimerSource> fallback_;
    bool running_ = false;
    int period_ = 0;
};

}  // namespace

std::unique_ptr<TimerSource> MakeTimerSource(std::function<void()> tick) {
    const int fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd < 0) {
        return MakeQtTimerSource(std::move(tick));
    }
    return std::make_unique<TimerFdSource>(fd, std::move(tick));
}

}  // namespace toolkit
