// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTimer>
#include <algorithm>
#include <chrono>

#include "platform/timersource.h"

namespace toolkit {
namespace {

// A single-shot precise Qt timer, set to the whole millisecond at or after the wakeup asked for.
class QtTimerSource : public TimerSource {
public:
    explicit QtTimerSource(std::function<void()> wake) {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, std::move(wake));
    }
    void WakeAt(MonotonicTime at) override {
        const auto left = at - Now();
        const long long ms =
            left.count() <= 0 ? 0 : std::chrono::ceil<std::chrono::milliseconds>(left).count();
        timer_.start(static_cast<int>(std::min<long long>(ms, 24LL * 3600 * 1000)));
    }
    void Stop() override { timer_.stop(); }

private:
    QTimer timer_;
};

}  // namespace

std::unique_ptr<TimerSource> MakeQtTimerSource(std::function<void()> wake) {
    return std::make_unique<QtTimerSource>(std::move(wake));
}

void SystemTimerSource::WakeAt(MonotonicTime at) {
    armed_ = true;
    at_ = at;
    if (fallback_) {
        fallback_->WakeAt(at);
    } else if (!Arm(at)) {
        FallBack();
    }
}

void SystemTimerSource::Stop() {
    armed_ = false;
    if (fallback_) {
        fallback_->Stop();
    } else if (!Disarm()) {
        FallBack();
    }
}

void SystemTimerSource::FallBack() {
    Release();
    fallback_ = MakeQtTimerSource(wake_);
    if (armed_) {
        fallback_->WakeAt(at_);
    }
}

}  // namespace toolkit
