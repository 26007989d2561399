// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The random-input test's stream of events: clicks on every control and on the places between
// them, double clicks, the keys the layout answers to, resizing and minimising, and clock ticks,
// each with what it may do to the window.

#include <QSize>
#include <QString>
#include <QtGlobal>
#include <array>
#include <cstddef>
#include <functional>

#include "tests/random.h"
#include "tests/random_input/model.h"

namespace random_input {

using testing::Random;

// One event of the stream and what it may do.
struct Event {
    QString what;
    // The push button the event presses, and how often: at least `least`, at most `most` times
    // (a click on the rim of a button may or may not count).
    toolkit::TButton* button = nullptr;
    int least = 0, most = 0;
    // The radio button the event may check, and whether it surely does.
    toolkit::TRadioButton* radio = nullptr;
    bool radioSure = false;
    // Clicks on the logo, at least and at most.
    int logoLeast = 0, logoMost = 0;
    // Where the keyboard focus must be afterwards, when the event says.
    bool focusKnown = false;
    QWidget* focusAfter = nullptr;
    // Program ticks (the clock's own ticks, when events are processed, are counted apart).
    int ticks = 0;
    // Resized (to `size`), minimised or restored.
    bool window = false;
    QSize size;
    bool minimised = false;  // the window is minimised afterwards
    // A key that went to the window, no widget having the focus.
    bool keyToWindow = false;
};

class EventStream {
public:
    EventStream(Window& window, Random& random) : w_(window), random_(random) {}

    // Picks the next event, carries it out and says what it may have done.
    Event Next();

private:
    toolkit::TControl* PickControl();
    QPoint PointOn(toolkit::TControl* control);
    Event Mouse(toolkit::TControl* control, bool twice);
    Event MouseAnywhere(bool twice);
    Event MouseAt(const QPoint& inWindow, bool twice);
    Event Key();
    // Where Tab or Shift+Tab takes the focus from `from`.
    QWidget* NextTabStop(toolkit::TWinControl* from, bool forward) const;
    Event Ticks();
    Event Resize();
    Event Minimise();
    Event Restore();
    void Settle(const std::function<void()>& work = {});

    Window& w_;
    Random& random_;
    bool minimised_ = false;
};

}  // namespace random_input
