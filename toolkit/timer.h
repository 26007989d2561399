// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A clock that fires its tick event every `Interval` milliseconds while it is enabled. Ticks are
// events of the loop: a tick never runs inside another handler, and ticks that fall due while the
// loop is busy merge into one. Enabling an enabled clock changes nothing.
//
// A clock whose ticks have come to change nothing rests: when `Steady` says that the handler, run
// again with nothing else changed, does what its last run did, and that run changed nothing the
// window shows and raised no error, the clock stops waking the process. It stays enabled; the
// next handler of any other event wakes it, and a tick comes at the next clock event after that.

#include <functional>
#include <memory>

#include "toolkit/types.h"

namespace toolkit {

class TimerSource;

class TTimer : public TObject {
public:
    TTimer();
    ~TTimer() override;

    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    TNotifyEvent OnTimer;

    // Asked before each tick: whether the handler changes nothing but what the window shows, so
    // that a tick that changed nothing there would change nothing again. Unset, the clock never
    // rests.
    std::function<bool()> Steady;

    // Wakes every resting clock but `ticked`: a handler has run that may have changed what their
    // ticks do (the clock whose own tick it was knows what its tick did).
    static void WakeAll(const TObject* ticked);

private:
    friend class TestAccess;
    void Restart();
    void Fire();
    void Rest();
    // Whether the clock's ticks bring the display's refreshes: while it ticks often enough.
    void Drives(bool on);

    std::unique_ptr<TimerSource> source_;
    int interval_ = 1000;
    bool enabled_ = true;
    bool firing_ = false;
    bool resting_ = false;
    bool driving_ = false;
    long long ticks_ = 0;
};

}  // namespace toolkit
