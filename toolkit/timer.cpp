#include "toolkit/timer.h"

#include "toolkit/application.h"
#include "toolkit/timersource.h"

namespace toolkit {

TTimer::TTimer() : source_(MakeTimerSource([this] { Fire(); })) {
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
