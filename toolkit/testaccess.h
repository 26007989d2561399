// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What tests and benchmarks may see of the toolkit's inner working, and the program never needs:
// the widget behind a control, the display's refresh, the keys' actions, the clock's tick count,
// the pixels a shape covers and whether an image holds a picture yet.

#include <QCoreApplication>

#include "platform/timersource.h"
#include "toolkit/accessible.h"
#include "toolkit/application.h"
#include "toolkit/control.h"
#include "toolkit/display.h"
#include "toolkit/form.h"
#include "toolkit/frameclock.h"
#include "toolkit/image.h"
#include "toolkit/keyboard.h"
#include "toolkit/shape.h"
#include "toolkit/timer.h"

class QWidget;

namespace toolkit {

class TestAccess {
public:
    static QWidget* Widget(const TControl& control) { return control.Widget(); }
    // Hands `listener` what the toolkit tells screen readers when one listens, as Qt's bridge
    // would be handed it, where no bridge stands; none stops listening.
    static void ListenAsScreenReader(std::function<void(QAccessibleEvent*)> listener) {
        Accessibility::testListener_ = std::move(listener);
    }
    // Pushes one control's state to its widget now, as the next screen refresh would.
    static void Sync(TControl& control) { control.Sync(); }
    // Runs the display's refresh now, for every changed control.
    static void FlushDisplay() {
        if (Application) {
            Application->Display().Flush();
        }
    }
    // Lets the application's display catch up with every change and handles the events that
    // are waiting.
    static void ProcessMessages(TApplication& app) {
        app.Display().Flush();
        QCoreApplication::processEvents();
    }

    // Whether the image holds a picture yet: it makes one the first time its canvas is used.
    static bool HasPicture(const TImage& image) { return image.picture_ != nullptr; }

    // The actions of the keys, as the form's key filter runs them.
    static bool Enter(TForm& form) { return form.KeyboardHandling().Enter(); }
    static void Tab(TForm& form, bool forward) { form.KeyboardHandling().Tab(forward); }
    static bool Arrow(TForm& form, bool forward) { return form.KeyboardHandling().Arrow(forward); }

    // How many ticks the clock has fired since it was made.
    static long long Ticks(const TTimer& timer) { return timer.ticks_; }
    // Whether the clock rests, its ticks having come to change nothing.
    static bool Resting(const TTimer& timer) { return timer.resting_; }

    // Whether the pixel (x, y) of the shape's box belongs to its circle, and to its outline.
    static bool Covers(const TShape& shape, int x, int y) { return shape.Covers(x, y); }
    static bool OnOutline(const TShape& shape, int x, int y) { return shape.OnOutline(x, y); }
};

}  // namespace toolkit
