#include "toolkit/timer.h"

#include <QObject>
#include <QTimer>

#include "toolkit/application.h"

#ifdef __linux__
#include <sys/timerfd.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstdint>
#endif

namespace toolkit {

// Where ticks come from. On Linux a periodic timerfd keeps an exact schedule in the kernel: each
// period falls due on a fixed grid however late the loop was, and expirations that pile up while
// the loop is busy are read as one. Elsewhere a precise Qt timer stands in.
class TTimer::Source {
public:
    explicit Source(TTimer* owner) : owner_(owner) {
#ifdef __linux__
        fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        if (fd_ >= 0) {
            notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
            notifier_->setEnabled(false);
            QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
                std::uint64_t expirations = 0;
                ssize_t n;
                do {
                    n = ::read(fd_, &expirations, sizeof expirations);
                } while (n < 0 && errno == EINTR);
                if (n == static_cast<ssize_t>(sizeof expirations)) {
                    owner_->Fire();
                }
            });
            return;
        }
#endif
        qtimer_ = std::make_unique<QTimer>();
        qtimer_->setTimerType(Qt::PreciseTimer);
        QObject::connect(qtimer_.get(), &QTimer::timeout, [this] { owner_->Fire(); });
    }

    ~Source() {
#ifdef __linux__
        notifier_.reset();
        if (fd_ >= 0) {
            ::close(fd_);
        }
#endif
    }

    void Start(int milliseconds) {
#ifdef __linux__
        if (fd_ >= 0) {
            const long ns = static_cast<long>(milliseconds) * 1000000L;
            itimerspec period{};
            period.it_interval.tv_sec = ns / 1000000000L;
            period.it_interval.tv_nsec = ns % 1000000000L;
            period.it_value = period.it_interval;
            timerfd_settime(fd_, 0, &period, nullptr);
            notifier_->setEnabled(true);
            return;
        }
#endif
        qtimer_->start(milliseconds);
    }

    void Stop() {
#ifdef __linux__
        if (fd_ >= 0) {
            itimerspec off{};
            timerfd_settime(fd_, 0, &off, nullptr);
            notifier_->setEnabled(false);
            return;
        }
#endif
        qtimer_->stop();
    }

private:
    TTimer* owner_;
#ifdef __linux__
    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
#endif
    std::unique_ptr<QTimer> qtimer_;
};

TTimer::TTimer() : source_(std::make_unique<Source>(this)) {
    Restart();
}

TTimer::~TTimer() = default;

void TTimer::SetInterval(int milliseconds) {
    if (milliseconds != interval_) {
        interval_ = milliseconds;
        Restart();
    }
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled != enabled_) {
        enabled_ = enabled;
        Restart();
    }
}

void TTimer::Restart() {
    if (enabled_ && interval_ > 0) {
        source_->Start(interval_);
    } else {
        source_->Stop();
    }
}

void TTimer::Fire() {
    // A tick that falls due while a handler runs (one that waits in a nested loop, say) is
    // dropped: the next period brings the next tick.
    if (firing_ || TApplication::InHandler()) {
        return;
    }
    firing_ = true;
    ++ticks_;
    TApplication::Dispatch(OnTimer, this);
    firing_ = false;
}

}  // namespace toolkit
