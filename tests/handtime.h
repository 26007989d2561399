// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clock's tests' fixtures: a small window with a button and a marker for the ticks to move,
// and a source of time that moves only when the test says, handed to the frame clock in place of
// the system's.

#include <chrono>
#include <functional>
#include <utility>

#include "platform/timersource.h"
#include "toolkit/button.h"
#include "toolkit/form.h"
#include "toolkit/shape.h"

namespace testing {

class ClockWindow : public toolkit::TForm {
public:
    toolkit::TButton* button = nullptr;
    toolkit::TShape* marker = nullptr;
    void CreateLayout() {
        SetBounds(0, 0, 300, 200);
        button = Add<toolkit::TButton>("button");
        button->SetBounds(10, 10, 80, 25);
        button->SetCaption("Go");
        marker = Add<toolkit::TShape>("marker");
        marker->SetBounds(100, 100, 5, 5);
    }
};

// A source of time that moves only when the test says.
class HandTime : public toolkit::TimerSource {
public:
    using Time = toolkit::MonotonicTime;

    explicit HandTime(std::function<void()> wake) : wake_(std::move(wake)) {}

    Time Now() const override { return now; }
    void WakeAt(Time at) override { set = at; }
    void Stop() override { set = Time::max(); }

    // The loop idles until `until`: each wakeup comes at the moment it was set for.
    void RunTo(Time until) {
        while (set <= until) {
            now = set;
            WakeNow();
        }
        now = until;
    }
    // The process cannot run from the wakeup set until `late` after it.
    void Stall(std::chrono::nanoseconds late) {
        now = set + late;
        WakeNow();
    }

    Time now = Time(std::chrono::hours(1000));
    Time set = Time::max();
    int wakeups = 0;

private:
    void WakeNow() {
        set = Time::max();
        ++wakeups;
        wake_();
    }
    std::function<void()> wake_;
};

}  // namespace testing
