// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/random_input/events.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <QtTest>
#include <algorithm>

#include "tests/window_checks.h"

using namespace toolkit;
using namespace Unit2;

namespace random_input {

// Carries out one random event at a time on the window under test and returns what that event may
// do, for comparison with the result. A roll of 1000 chooses the kind: 330 gives a double click on
// a control, 995 a resize, 999 a minimise. A minimised window gets only ticks or a restore, by the
// flag that Minimise sets and Restore clears. The mouse and key methods work out their
// expectations before they deliver the input, since delivery may move the focus. All draws share
// one generator, so adding or moving one changes the rest of a seed's run.
Event EventStream::Next() {
    if (minimised_) {
        return random_.OneIn(4) ? Restore() : Ticks();
    }
    const int roll = random_.Below(1000);
    if (roll < 330) {
        return Mouse(PickControl(), false);
    }
    if (roll < 370) {
        return Mouse(PickControl(), true);
    }
    if (roll < 440) {
        return MouseAnywhere(random_.OneIn(5));
    }
    if (roll < 720) {
        return Key();
    }
    if (roll < 990) {
        return Ticks();
    }
    if (roll < 997) {
        return Resize();
    }
    return Minimise();
}

// Lets the event loop run without the clock's own ticks: the stream brings its ticks itself, so
// that a seed replays the very same run.
void EventStream::Settle(const std::function<void()>& work) {
    testing::Settle(w_.program, work);
}

TControl* EventStream::PickControl() {
    TForm1& f = w_.form;
    // Every control of the window; the push buttons and radio buttons, which a person mostly
    // aims at, twice.
    const std::array<TControl*, 32> controls = {
        f.comup,    f.comdown,  f.comleft, f.comright, f.comup,    f.comdown, f.comleft, f.comright,
        f.comstart, f.comstart, f.sat1rad, f.sat2rad,  f.sat3rad,  f.sat1rad, f.sat2rad, f.sat3rad,
        f.comcls,   f.comraz,   f.pow1,    f.pow2,     f.pow3,     f.etiqsat, f.Shape1,  f.Shape2,
        f.Shape3,   f.sat1,     f.sat2,    f.sat3,     f.crashpic, f.pic,     f.Panel1,  f.Image1};
    return random_.Pick(controls);
}

// A point on a control, in the window's coordinates: inside a push button, at a radio button's
// indicator, anywhere on the others; now and then anywhere on its box.
QPoint EventStream::PointOn(TControl* control) {
    const int width = control->Width(), height = control->Height();
    QPoint local(random_.Below(width), random_.Below(height));
    if (!random_.OneIn(8)) {
        if (dynamic_cast<TButton*>(control)) {
            // For a button 40 wide, x runs from 3 to 36, inside the 2 to 37 that MouseAt accepts
            // as a sure press, so the two margins have to change together.
            local = QPoint(random_.Between(3, width - 4), random_.Between(3, height - 4));
        } else if (dynamic_cast<TRadioButton*>(control)) {
            // MouseAt sets radioSure for the same x values and height, so a change here needs the
            // same change there.
            local = QPoint(random_.Between(5, 9), height / 2);
        }
    }
    return WidgetOf(control)->mapTo(w_.widget, local);
}

Event EventStream::Mouse(TControl* control, bool twice) {
    return MouseAt(PointOn(control), twice);
}

Event EventStream::MouseAnywhere(bool twice) {
    return MouseAt(QPoint(random_.Below(w_.widget->width()), random_.Below(w_.widget->height())),
                   twice);
}

// A click as the window system delivers it: to the widget under the point.
Event EventStream::MouseAt(const QPoint& inWindow, bool twice) {
    // The hit test decides who gets the click, not the control aimed at: while crashpic is hidden,
    // for example, the click goes to what is visible at that point.
    QWidget* receiver = w_.widget->childAt(inWindow);
    if (!receiver) {
        receiver = w_.widget;
    }
    const QPoint local = receiver->mapFrom(w_.widget, inWindow);
    Event e;
    e.what = QString("%1 at %2,%3 of the window (%4,%5 of %6)")
                 .arg(twice ? "double click" : "click")
                 .arg(inWindow.x())
                 .arg(inWindow.y())
                 .arg(local.x())
                 .arg(local.y())
                 .arg(w_.Name(receiver));
    const int clicks = twice ? 2 : 1;
    TWinControl* control = w_.ControlOf(receiver);
    if (!control || dynamic_cast<TProgressBar*>(control)) {
        // The gauges, the orbit view, the logo, the label, the shapes, the panel's face and the
        // window's empty places take no focus from the mouse: a click there leaves it where it
        // was.
        e.focusKnown = true;
        e.focusAfter = w_.KeyTarget();
    }
    if (auto* button = dynamic_cast<TButton*>(control)) {
        e.button = button;
        e.most = clicks;
        // Inside the two-pixel rim every click has to count, on it none has to: a double click in
        // the middle gives 2 and 2, one at x = 1 gives 0 and 2.
        e.least = receiver->rect().adjusted(2, 2, -2, -2).contains(local) ? clicks : 0;
    } else if (auto* radio = dynamic_cast<TRadioButton*>(control)) {
        e.radio = radio;
        e.radioSure = local.x() >= 5 && local.x() <= 9 && local.y() == radio->Height() / 2;
    } else if (receiver == WidgetOf(w_.form.Image1)) {
        e.logoMost = clicks;
        e.logoLeast = clicks;
    }
    QTest::mouseClick(receiver, Qt::LeftButton, {}, local);
    // The click before and the release after complete the order in which Qt reports a real double
    // click: press, release, double click, release. That is why it counts as two clicks.
    if (twice) {
        QTest::mouseDClick(receiver, Qt::LeftButton, {}, local);
        QTest::mouseRelease(receiver, Qt::LeftButton, {}, local);
    }
    return e;
}

Event EventStream::Key() {
    struct Stroke {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    };
    // Enter, Space and Tab come more often than the rest.
    static const std::array<Stroke, 16> strokes = {{
        {Qt::Key_Return, Qt::NoModifier, "Enter"},
        {Qt::Key_Return, Qt::NoModifier, "Enter"},
        {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
        {Qt::Key_Return, Qt::ShiftModifier, "Shift+Enter"},
        {Qt::Key_Return, Qt::ControlModifier, "Ctrl+Enter"},
        {Qt::Key_Return, Qt::AltModifier, "Alt+Enter"},
        {Qt::Key_Space, Qt::NoModifier, "Space"},
        {Qt::Key_Space, Qt::NoModifier, "Space"},
        {Qt::Key_Tab, Qt::NoModifier, "Tab"},
        {Qt::Key_Tab, Qt::NoModifier, "Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
        {Qt::Key_Up, Qt::NoModifier, "Up"},
        {Qt::Key_Down, Qt::NoModifier, "Down"},
        {Qt::Key_Left, Qt::NoModifier, "Left"},
        {Qt::Key_Right, Qt::NoModifier, "Right"},
        {Qt::Key_Escape, Qt::NoModifier, "Escape"},
    }};
    Stroke stroke = random_.Pick(strokes);
    // Shift+Tab can arrive as Key_Backtab, as in the table, or as Key_Tab with Shift; both forms
    // must take the focus backwards.
    if (random_.OneIn(8)) {
        stroke = {Qt::Key_Tab, Qt::ShiftModifier, "Shift+Tab (as Tab with Shift)"};
    }

    // May be null, where receiver falls back on the window's own focus widget. The expectations
    // below follow receiver, the delivery follows target.
    QWidget* target = QApplication::focusWidget();
    QWidget* receiver = w_.KeyTarget();
    TWinControl* focused = w_.ControlOf(receiver);
    Event e;
    e.what = QString("%1 on %2").arg(stroke.name, w_.Name(receiver));
    // Masking out the keypad flag lets keypad Enter count as plain, while Shift, Ctrl or Alt
    // leaves a bit set, so that Enter promises no press.
    const bool plain = !(stroke.modifiers & ~Qt::KeypadModifier);
    switch (stroke.key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (plain) {
                auto* button = dynamic_cast<TButton*>(focused);
                e.button = button ? button : w_.form.comstart;
                e.least = e.most = 1;
            }
            break;
        case Qt::Key_Space:
            if (auto* button = dynamic_cast<TButton*>(focused)) {
                e.button = button;
                e.least = e.most = 1;
            } else if (auto* radio = dynamic_cast<TRadioButton*>(focused)) {
                e.radio = radio;
                e.radioSure = true;
            }
            break;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            e.focusKnown = true;
            e.focusAfter = NextTabStop(
                focused, stroke.key == Qt::Key_Tab && !(stroke.modifiers & Qt::ShiftModifier));
            break;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right: {
            e.focusKnown = true;
            // Stands when the focus is outside the panel: an arrow key then moves nothing.
            e.focusAfter = receiver;
            const auto& panel = w_.panel;
            const auto at = std::find(panel.begin(), panel.end(), focused);
            if (focused && at != panel.end()) {
                const bool forward = stroke.key == Qt::Key_Down || stroke.key == Qt::Key_Right;
                const long n = static_cast<long>(panel.size());
                // Adding n keeps the remainder from going negative: with 8 controls, Up from index
                // 0 gives (0 - 1 + 8) % 8 = 7, and Down from 7 gives 16 % 8 = 0. Unlike Tab, the
                // arrows do not skip unchecked radio buttons.
                const long i = ((at - panel.begin()) + (forward ? 1 : -1) + n) % n;
                e.focusAfter = WidgetOf(panel[static_cast<std::size_t>(i)]);
                // Whether arriving on a radio button checks it is the platform's choice.
                e.radio = dynamic_cast<TRadioButton*>(panel[static_cast<std::size_t>(i)]);
            }
            break;
        }
        default:
            break;
    }
    if (target) {
        QTest::keyClick(target, stroke.key, stroke.modifiers);
    } else {
        e.keyToWindow = true;
        // The handle exists only once the native window has been created, so the window must have
        // been shown before a key can take this route.
        QWindow* handle = w_.widget->windowHandle();
        Settle([&] { QTest::keyClick(handle, stroke.key, stroke.modifiers); });
    }
    return e;
}

// The next tab stop in tab order, round the end: the push buttons are tab stops, and the radio
// button that is checked.
QWidget* EventStream::NextTabStop(TWinControl* from, bool forward) const {
    const auto& panel = w_.panel;
    const long n = static_cast<long>(panel.size());
    const auto at = std::find(panel.begin(), panel.end(), from);
    // A start outside the panel is put one step beyond the end: from -1 the first forward step
    // lands on 0, from n the first backward step lands on n - 1.
    long i = at == panel.end() ? (forward ? -1 : n) : at - panel.begin();
    // The last of the n steps returns to the starting control, so a lone tab stop yields itself.
    // An empty panel skips the loop and with it the division by n.
    for (long step = 0; step < n; ++step) {
        i = ((forward ? i + 1 : i - 1) % n + n) % n;
        TWinControl* c = panel[static_cast<std::size_t>(i)];
        auto* radio = dynamic_cast<TRadioButton*>(c);
        if (dynamic_cast<TButton*>(c) || (radio && radio->Checked())) {
            return WidgetOf(c);
        }
    }
    // No tab stop at all: Key then expects a null focus widget.
    return nullptr;
}

Event EventStream::Ticks() {
    Event e;
    e.ticks = random_.Between(1, 30);
    e.what = QString("%1 ticks").arg(e.ticks);
    w_.program.tick(e.ticks);
    Settle();
    return e;
}

Event EventStream::Resize() {
    const int width = random_.Between(120, 1400), height = random_.Between(100, 1000);
    w_.widget->resize(width, height);
    Settle();
    Event e;
    e.what = QString("resize to %1 x %2").arg(width).arg(height);
    e.window = true;
    e.size = QSize(width, height);
    return e;
}

Event EventStream::Minimise() {
    w_.widget->showMinimized();
    Settle();
    minimised_ = true;
    Event e;
    e.what = "minimise";
    e.window = true;
    e.minimised = true;
    return e;
}

Event EventStream::Restore() {
    w_.widget->showNormal();
    // QApplication::focusWidget() is null while the window is inactive, so activation is asked for
    // here; if it is not granted, Key sends its strokes to the window handle.
    w_.widget->activateWindow();
    Settle();
    minimised_ = false;
    Event e;
    e.what = "restore";
    // The size stays invalid and minimised false, which tells a restore from a resize and a
    // minimise.
    e.window = true;
    return e;
}

}  // namespace random_input
