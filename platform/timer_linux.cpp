// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/timerfd.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <memory>

#ifdef VOSTRELLE_HAVE_GLIB
#include <glib.h>
#endif

#include "platform/timersource.h"

namespace toolkit {
namespace {

// Calls `ready` from the event loop whenever a descriptor can be read, while it is enabled.
class ReadWatch {
public:
    virtual ~ReadWatch() = default;
    virtual void SetEnabled(bool on) = 0;
};

// Qt's socket notifier: each wakeup is an event sent through the application to the notifier.
class NotifierWatch : public ReadWatch {
public:
    NotifierWatch(int fd, std::function<void()> ready) : notifier_(fd, QSocketNotifier::Read) {
        notifier_.setEnabled(false);
        QObject::connect(&notifier_, &QSocketNotifier::activated, std::move(ready));
    }
    void SetEnabled(bool on) override { notifier_.setEnabled(on); }

private:
    QSocketNotifier notifier_;
};

#ifdef VOSTRELLE_HAVE_GLIB
// Where Qt's loop runs on GLib's main context (its event dispatcher on Linux unless QT_NO_GLIB
// is set), a GLib source of its own, dispatched by the loop like Qt's socket notifiers and at the
// same priority, but calling `ready` straight away: each wakeup is spared an event sent through
// the application's notify. Like Qt's own sources it may run in a loop nested
// in its own dispatch (a box shown by a handler): the clocks drop the ticks due then themselves.
class GlibWatch : public ReadWatch {
public:
    GlibWatch(int fd, std::function<void()> ready) : fd_(fd), ready_(std::move(ready)) {
        static GSourceFuncs funcs = {nullptr, nullptr, &GlibWatch::Dispatch,
                                     nullptr, nullptr, nullptr};
        source_ = reinterpret_cast<Source*>(g_source_new(&funcs, sizeof(Source)));
        source_->watch = this;
        g_source_set_can_recurse(&source_->base, TRUE);
        g_source_attach(&source_->base, g_main_context_default());
    }
    ~GlibWatch() override {
        g_source_destroy(&source_->base);
        g_source_unref(&source_->base);
    }
    GlibWatch(const GlibWatch&) = delete;
    GlibWatch& operator=(const GlibWatch&) = delete;

    // Disabled, the descriptor is not polled at all, so that it may be closed.
    void SetEnabled(bool on) override {
        if (on && !tag_) {
            tag_ = g_source_add_unix_fd(&source_->base, fd_, G_IO_IN);
        } else if (!on && tag_) {
            g_source_remove_unix_fd(&source_->base, tag_);
            tag_ = nullptr;
        }
    }

    // Whether this thread's Qt loop runs on GLib's default main context.
    static bool Usable() {
        const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        return dispatcher && dispatcher->inherits("QEventDispatcherGlib") &&
               QCoreApplication::instance() &&
               QThread::currentThread() == QCoreApplication::instance()->thread();
    }

private:
    struct Source {
        GSource base;
        GlibWatch* watch;
    };
    static gboolean Dispatch(GSource* source, GSourceFunc, gpointer) {
        reinterpret_cast<Source*>(source)->watch->ready_();
        return G_SOURCE_CONTINUE;
    }

    int fd_;
    std::function<void()> ready_;
    Source* source_;
    gpointer tag_ = nullptr;
};
#endif

std::unique_ptr<ReadWatch> WatchForReading(int fd, std::function<void()> ready) {
#ifdef VOSTRELLE_HAVE_GLIB
    if (GlibWatch::Usable()) {
        return std::make_unique<GlibWatch>(fd, std::move(ready));
    }
#endif
    return std::make_unique<NotifierWatch>(fd, std::move(ready));
}

// A one-shot timerfd on the monotonic clock, set to the absolute moment of the next wakeup: the
// clock's own grid decides that moment, and the kernel wakes the loop then however long it slept.
// The kernel refusing to set the clock, or reading it failing for any reason but an interrupted
// or empty read, gives the timerfd up for the precise Qt timer (SystemTimerSource).
class TimerFdSource : public SystemTimerSource {
public:
    TimerFdSource(int fd, std::function<void()> wake)
        : SystemTimerSource(std::move(wake)),
          fd_(fd),
          watch_(WatchForReading(fd, [this] { Ready(); })) {}
    ~TimerFdSource() override { Release(); }
    TimerFdSource(const TimerFdSource&) = delete;
    TimerFdSource& operator=(const TimerFdSource&) = delete;

private:
    bool Arm(MonotonicTime at) override {
        // The steady clock is CLOCK_MONOTONIC; a moment passed expires at once, and the zero
        // moment, which would disarm the timer, is taken as the nanosecond after it.
        const long long ns = std::max<long long>(
            1, std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count());
        itimerspec when{};
        when.it_value.tv_sec = static_cast<time_t>(ns / 1000000000LL);
        when.it_value.tv_nsec = static_cast<long>(ns % 1000000000LL);
        if (timerfd_settime(fd_, TFD_TIMER_ABSTIME, &when, nullptr) != 0) {
            return false;
        }
        watch_->SetEnabled(true);
        return true;
    }

    bool Disarm() override {
        watch_->SetEnabled(false);
        const itimerspec off{};
        return timerfd_settime(fd_, 0, &off, nullptr) == 0;
    }

    void Release() override {
        watch_->SetEnabled(false);
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }

    void Ready() {
        std::uint64_t expirations = 0;
        ssize_t n;
        do {
            n = ::read(fd_, &expirations, sizeof expirations);
        } while (n < 0 && errno == EINTR);
        if (n == static_cast<ssize_t>(sizeof expirations)) {
            Expired();
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // Woken with nothing to read (another reader was first, or the timer was set again
            // meanwhile): the wakeup set stands.
        } else {
            FallBack();
        }
    }

    int fd_;
    std::unique_ptr<ReadWatch> watch_;
};

}  // namespace

std::unique_ptr<TimerSource> MakeTimerSource(std::function<void()> wake) {
    const int fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd < 0) {
        return MakeQtTimerSource(std::move(wake));
    }
    return std::make_unique<TimerFdSource>(fd, std::move(wake));
}

}  // namespace toolkit
