// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What no event of the random-input stream may break, checked on the snapshots taken before and
// after it, and how much of what the window can do the stream did.

#include <QSize>
#include <QString>

#include "tests/random_input/events.h"
#include "tests/random_input/model.h"

namespace random_input {

class Checks {
public:
    explicit Checks(const Window& window) : w_(window) {}

    // Everything the event may not have broken; an empty text when all holds.
    QString Check(const Snapshot& b, const Snapshot& a, const Event& e);

    // How much of what the window can do the stream did, so that a stream that stops reaching
    // the controls does not pass unnoticed.
    struct Tally {
        long long thrusts = 0, refills = 0, launches = 0, selections = 0, focusMoves = 0,
                  keysToWindow = 0, logo = 0, minimised = 0, crashes = 0;
    } tally;

private:
    QString CheckRanges(const Snapshot& a) const;
    QString CheckSelection(const Snapshot& b, const Snapshot& a, const Event& e);
    QString CheckCommands(const Snapshot& b, const Snapshot& a, const Event& e) const;
    QString CheckLayout() const;
    QString CheckMarkers() const;
    void Count(const Snapshot& b, const Snapshot& a, const Event& e);

    const Window& w_;
    bool everChosen_ = false;  // a satellite has been selected
    bool minimised_ = false;
    QSize size_;  // as the latest resize left it
};

}  // namespace random_input
