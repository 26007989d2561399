// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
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
// The kernel refusing to set the clock, or reading it failing for any reason but an interrupted or
// empty read, gives the timerfd up for the precise Qt timer (SystemTimerSource).
class TimerFdSource : public SystemTimerSource {
public:
    TimerFdSource(int fd, std::function<void()> tick)
        : SystemTimerSource(std::move(tick)), fd_(fd), notifier_(fd, QSocketNotifier::Read) {
        notifier_.setEnabled(false);
        QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { Expired(); });
    }
    ~TimerFdSource() override { Release(); }
    TimerFdSource(const TimerFdSource&) = delete;
    TimerFdSource& operator=(const TimerFdSource&) = delete;

private:
    bool Arm(int milliseconds) override {
        const long ns = static_cast<long>(milliseconds) * 1000000L;
        itimerspec period{};
        period.it_interval.tv_sec = ns / 1000000000L;
        period.it_interval.tv_nsec = ns % 1000000000L;
        period.it_value = period.it_interval;
        if (timerfd_settime(fd_, 0, &period, nullptr) != 0) {
            return false;
        }
        notifier_.setEnabled(true);
        return true;
    }

    bool Disarm() override {
        notifier_.setEnabled(false);
        const itimerspec off{};
        return timerfd_settime(fd_, 0, &off, nullptr) == 0;
    }

    void Release() override {
        notifier_.setEnabled(false);
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }

    void Expired() {
        std::uint64_t expirations = 0;
        ssize_t n;
        do {
            n = ::read(fd_, &expirations, sizeof expirations);
        } while (n < 0 && errno == EINTR);
        if (n == static_cast<ssize_t>(sizeof expirations)) {
            Tick();
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // Woken with nothing to read (another reader was first): wait for the next period.
        } else {
            FallBack();
        }
    }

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
