// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTimer>

#include "platform/timersource.h"

namespace toolkit {
namespace {

class QtTimerSource : public TimerSource {
public:
    explicit QtTimerSource(std::function<void()> tick) {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, std::move(tick));
    }
    void Start(int milliseconds) override { timer_.start(milliseconds); }
    void Stop() override { timer_.stop(); }

private:
    QTimer timer_;
};

}  // namespace

std::unique_ptr<TimerSource> MakeQtTimerSource(std::function<void()> tick) {
    return std::make_unique<QtTimerSource>(std::move(tick));
}

void SystemTimerSource::Start(int milliseconds) {
    running_ = true;
    period_ = milliseconds;
    if (fallback_) {
        fallback_->Start(milliseconds);
    } else if (!Arm(milliseconds)) {
        FallBack();
    }
}

void SystemTimerSource::Stop() {
    running_ = false;
    if (fallback_) {
        fallback_->Stop();
    } else if (!Disarm()) {
        FallBack();
    }
}

void SystemTimerSource::FallBack() {
    Release();
    fallback_ = MakeQtTimerSource(tick_);
    if (running_) {
        fallback_->Start(period_);
    }
}

}  // namespace toolkit
