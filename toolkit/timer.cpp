// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/timer.h"

#include "toolkit/application.h"
#include "toolkit/changewatch.h"
#include "toolkit/frameclock.h"

namespace toolkit {
namespace {
FrameClock* Frames() {
    return Application ? Application->Frames() : nullptr;
}
}  // namespace

TTimer::TTimer() {
    Restart();
}

TTimer::~TTimer() {
    if (FrameClock* frames = Frames()) {
        frames->Forget(this);
    }
}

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

long long TTimer::FirstAfter(Time t) const {
    if (t < start_) {
        return 1;
    }
    const auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(t - start_);
    const auto period =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::milliseconds(interval_));
    return elapsed.count() / period.count() + 1;
}

void TTimer::Restart() {
    if (FrameClock* frames = Frames()) {
        frames->Restart(this);
    }
}

bool TTimer::Fire(bool boxWaits) {
    ++ticks_;
    if (Steady && Steady()) {
        ChangeWatch watch;
        const bool ok = TApplication::DispatchTick(OnTimer, this, boxWaits);
        if (ok && !watch.Changed() && enabled_ && !resting_) {
            if (FrameClock* frames = Frames()) {
                frames->Rest(this);
            }
        }
        return ok;
    }
    return TApplication::DispatchTick(OnTimer, this, boxWaits);
}

}  // namespace toolkit
