// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Flies the three flights of flightplan.h in the real program's window from its control panel, as
// a user would: satellites 1, 2 and 3 are each selected with their radio button, thrust to the
// right and launched with "Start"; at the top of each first arc the satellite is selected again
// and given its burn. Until the last burn a watcher runs after every tick; then the clock's own
// handler is put back.

#include <QTimer>
#include <cstdio>
#include <functional>
#include <string>

#include "bench/flightplan.h"
#include "orbit/state.h"
#include "shell/unit2.h"
#include "toolkit/application.h"

namespace bench {

// Whether all three satellites are in flight: a crash takes one out for good.
inline bool AllInFlight() {
    return Unit2::actsat[1] == 1 && Unit2::actsat[2] == 1 && Unit2::actsat[3] == 1;
}

// Whether any satellite is in flight.
inline bool AnyInFlight() {
    return Unit2::actsat[1] == 1 || Unit2::actsat[2] == 1 || Unit2::actsat[3] == 1;
}

// The three present orbits, as "sat1=29-92 sat2=49-139 sat3=53-198" (pixels from the centre).
inline std::string OrbitsText() {
    std::string orbits;
    for (int k = 1; k <= 3; ++k) {
        const Reach reach = OrbitReach(k);
        char text[64];
        std::snprintf(text, sizeof text, "%ssat%d=%.0f-%.0f", k > 1 ? " " : "", k, reach.nearest,
                      reach.farthest);
        orbits += text;
    }
    return orbits;
}

class PanelPilot {
public:
    // Launches the three satellites; `burnt` runs from the loop once the last burn is made, just
    // before the clock's own handler is put back (in the loop's next turn).
    void Launch(std::function<void()> burnt) {
        burnt_ = std::move(burnt);
        for (int k = 1; k <= 3; ++k) {
            Radio(k)->UserCheck();
            for (int i = 0; i < kFlights[k - 1].launchRight; ++i) {
                Unit2::Form1->comright->Press();
            }
            Unit2::Form1->comstart->Press();
        }
        // The watcher looks at the state after each tick; it is never replaced while a tick
        // runs, only from the loop.
        tick_ = Unit2::Form1->Timer1->OnTimer;
        Unit2::Form1->Timer1->OnTimer = [this](toolkit::TObject* sender) {
            tick_(sender);
            Watch();
        };
    }

    // Whether the last burn has been made.
    bool Done() const { return burns_ == 3; }

private:
    static toolkit::TRadioButton* Radio(int k) {
        toolkit::TRadioButton* const radios[] = {Unit2::Form1->sat1rad, Unit2::Form1->sat2rad,
                                                 Unit2::Form1->sat3rad};
        return radios[k - 1];
    }

    void Watch() {
        for (int k = 1; k <= 3; ++k) {
            if (!due_[k - 1] && PastTopOfArc(k)) {
                due_[k - 1] = true;
                // The burn is a user's action: it comes from the loop, between ticks.
                QTimer::singleShot(0, [this, k] { Burn(k); });
            }
        }
    }

    void Burn(int k) {
        Radio(k)->UserCheck();
        for (int i = 0; i < kFlights[k - 1].burnRight; ++i) {
            Unit2::Form1->comright->Press();
        }
        for (int i = 0; i < kFlights[k - 1].burnDown; ++i) {
            Unit2::Form1->comdown->Press();
        }
        if (++burns_ == 3) {
            QTimer::singleShot(0, [this] { Unit2::Form1->Timer1->OnTimer = tick_; });
            if (burnt_) {
                burnt_();
            }
        }
    }

    std::function<void()> burnt_;
    toolkit::TNotifyEvent tick_;
    bool due_[3] = {};
    int burns_ = 0;
};

}  // namespace bench
