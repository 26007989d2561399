#include <sys/timerfd.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstdint>

#include "toolkit/timersource.h"

namespace toolkit {
namespace {

// A periodic timerfd keeps an exact schedule in the kernel: each period falls due on a fixed grid
// however late the loop was, and expirations that pile up while the loop is busy are read as one.
class TimerFdSource : public TimerSource {
public:
    TimerFdSource(int fd, std::function<void()> tick)
        : fd_(fd), notifier_(fd, QSocketNotifier::Read) {
        notifier_.setEnabled(false);
        QObject::connect(&notifier_, &QSocketNotifier::activated, [this, tick = std::move(tick)] {
            std::uint64_t expirations = 0;
            ssize_t n;
            do {
                n = ::read(fd_, &expirations, sizeof expirations);
            } while (n < 0 && errno == EINTR);
            if (n == static_cast<ssize_t>(sizeof expirations)) {
                tick();
            }
        });
    }
    ~TimerFdSource() override { ::close(fd_); }
    TimerFdSource(const TimerFdSource&) = delete;
    TimerFdSource& operator=(const TimerFdSource&) = delete;

    void Start(int milliseconds) override {
        const long ns = static_cast<long>(milliseconds) * 1000000L;
        itimerspec period{};
        period.it_interval.tv_sec = ns / 1000000000L;
        period.it_interval.tv_nsec = ns % 1000000000L;
        period.it_value = period.it_interval;
        timerfd_settime(fd_, 0, &period, nullptr);
        notifier_.setEnabled(true);
    }

    void Stop() override {
        itimerspec off{};
        timerfd_settime(fd_, 0, &off, nullptr);
        notifier_.setEnabled(false);
    }

private:
    int fd_;
    QSocketNotifier notifier_;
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
