// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard handling of a form's layout, as desktop dialogs have it: Enter presses the focused
// push button or else the default button; Tab and Shift+Tab walk the tab stops in tab order and
// wrap; the cursor keys move to the next or previous control of the same parent in tab order,
// tab stop or not; the first tab stop takes the focus when the window is first activated.

#include <vector>

class QWidget;

namespace toolkit {

class TForm;
class TWinControl;

class Keyboard {
public:
    explicit Keyboard(TForm* form);
    ~Keyboard();
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // Every windowed control of the form in tab order: each container followed by its own
    // children in their tab order.
    std::vector<TWinControl*> TabOrderList() const;
    // Those of them that Tab stops at now.
    std::vector<TWinControl*> TabStops() const;

    // The control that has the keyboard focus, if any.
    TWinControl* Focused() const;
    // Moves the focus as the keyboard does, so that the style shows where it went.
    void Focus(TWinControl* control, bool forward = true);

    // Sees the keys that reach `widget`, a widget of the form's window, before the widget does.
    // The form watches its window and each control's widget.
    void Watch(QWidget* widget);

private:
    friend class TestAccess;
    class Filter;

    // The actions of the keys.
    bool Enter();
    void Tab(bool forward);
    bool Arrow(bool forward);
    void Activated();

    TForm* form_;
    Filter* filter_;
    bool activated_ = false;
};

}  // namespace toolkit
