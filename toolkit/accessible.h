// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What screen readers see of the components, through Qt's accessibility interfaces: one object per
// control, with the role, name, states, text or value that its kind has, the radio buttons of one
// parent gathered in one group, and decoration left out. The actions a screen reader offers run
// the way a mouse click or a key runs them, as events of their own, and only when the mouse or the
// keyboard could reach the control at that moment.

#include <functional>
#include <string>

class QAccessibleEvent;

namespace toolkit {

class TControl;

class Accessibility {
public:
    // Puts the toolkit's interfaces in front of Qt's own; once the Qt application exists.
    static void Install();

    // A control's widget is presented by the control from the control's construction until its
    // destruction begins.
    static void Attach(TControl* control);
    static void Detach(TControl* control);

    // Tells screen readers that a control's text changed.
    static void TextChanged(TControl* control, const std::string& before, const std::string& after);
    // Tells screen readers that a control's description changed, when one listens.
    static void DescriptionChanged(TControl* control);

    // Whether a screen reader listens: only then is anything told to one.
    static bool Listening();
    // Tells screen readers of an event, through Qt's bridge.
    static void Notify(QAccessibleEvent* event);

private:
    friend class TestAccess;  // a test listens as a screen reader would
    static inline std::function<void(QAccessibleEvent*)> testListener_;
    friend class ControlInterface;  // each control's interface, which takes a screen reader's Press
    // A screen reader's Press on a control, once the control is known to be reachable.
    static void Press(TControl* control);
};

}  // namespace toolkit
