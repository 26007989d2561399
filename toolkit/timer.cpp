// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/timer.h"

#include <algorithm>
#include <vector>

#include "platform/timersource.h"
#include "toolkit/application.h"
#include "toolkit/changewatch.h"
#include "toolkit/display.h"

namespace toolkit {
namespace {
// The clocks that rest, to be woken by the next handler that runs.
std::vector<TTimer*>& RestingClocks() {
    static std::vector<TTimer*> clocks;
    return clocks;
}
}  // namespace

TTimer::TTimer() : source_(MakeTimerSource([this] { Fire(); })) {
    Restart();
}

TTimer::~TTimer() {
    Drives(false);
    auto& resting = RestingClocks();
    resting.erase(std::remove(resting.begin(), resting.end(), this), resting.end());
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

void TTimer::Restart() {
    if (resting_) {
        resting_ = false;
        auto& resting = RestingClocks();
        resting.erase(std::remove(resting.begin(), resting.end(), this), resting.end());
    }
    if (enabled_ && interval_ > 0) {
        source_->Start(interval_);
    } else {
        source_->Stop();
    }
    Drives(enabled_ && interval_ > 0 && interval_ <= DisplaySync::kDrivingMs);
}

void TTimer::Drives(bool on) {
    if (on != driving_) {
        driving_ = on;
        if (Application) {
            Application->Display().Drive(on);
        }
    }
}

void TTimer::Fire() {
    // A tick that falls due while a handler runs (one that waits in a nested loop, say) is
    // dropped: the next period brings the next tick.
    if (firing_ || TApplication::InHandler()) {
        if (Application) {
            Application->Display().Tick();
        }
        return;
    }
    firing_ = true;
    ++ticks_;
    if (Steady && Steady()) {
        ChangeWatch watch;
        const bool ok = TApplication::Dispatch(OnTimer, this);
        if (ok && !watch.Changed() && enabled_ && !resting_) {
            Rest();
        }
    } else {
        TApplication::Dispatch(OnTimer, this);
    }
    firing_ = false;
    if (Application) {
        Application->Display().Tick();
    }
}

// The clock's source stops; the clock itself stays enabled.
void TTimer::Rest() {
    resting_ = true;
    RestingClocks().push_back(this);
    source_->Stop();
    Drives(false);
}

void TTimer::WakeAll(const TObject* ticked) {
    auto& resting = RestingClocks();
    if (resting.empty()) {
        return;
    }
    std::vector<TTimer*> clocks;
    clocks.swap(resting);
    for (TTimer* clock : clocks) {
        if (clock == ticked) {
            resting.push_back(clock);
        } else {
            clock->resting_ = false;
            clock->Restart();
        }
    }
}

}  // namespace toolkit
