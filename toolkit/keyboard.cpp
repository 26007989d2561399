// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

#include "toolkit/form.h"
#include "toolkit/qtbridge.h"

namespace toolkit {
namespace {

void AddInTabOrder(const TWinControl* parent, std::vector<TWinControl*>& list) {
    for (TWinControl* child : parent->InTabOrder()) {
        list.push_back(child);
        AddInTabOrder(child, list);
    }
}

}  // namespace

// Sees the keys meant for the form's window before its widgets do, so that Qt's own focus chain
// and buttons' own key handling never come into play. It watches the widgets of that one window.
class Keyboard::Filter : public QObject {
public:
    explicit Filter(Keyboard* keyboard) : keyboard_(keyboard) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != WidgetOf(*keyboard_->form_)) {
            return false;
        }
        if (event->type() == QEvent::WindowActivate && widget->isWindow()) {
            keyboard_->Activated();
            return false;
        }
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const auto held = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                              Qt::AltModifier | Qt::MetaModifier);
        switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                return held == Qt::NoModifier && keyboard_->Enter();
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                if (held & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
                    return false;
                }
                keyboard_->Tab(key->key() == Qt::Key_Tab && !(held & Qt::ShiftModifier));
                return true;
            case Qt::Key_Right:
            case Qt::Key_Down:
                return held == Qt::NoModifier && keyboard_->Arrow(true);
            case Qt::Key_Left:
            case Qt::Key_Up:
                return held == Qt::NoModifier && keyboard_->Arrow(false);
            default:
                return false;
        }
    }

private:
    Keyboard* keyboard_;
};

Keyboard::Keyboard(TForm* form) : form_(form), filter_(new Filter(this)) {}

// The filter goes with the keyboard; a widget that outlives it stops being filtered.
Keyboard::~Keyboard() {
    delete filter_;
}

void Keyboard::Watch(QWidget* widget) {
    widget->installEventFilter(filter_);
}

std::vector<TWinControl*> Keyboard::TabOrderList() const {
    std::vector<TWinControl*> list;
    AddInTabOrder(form_, list);
    return list;
}

std::vector<TWinControl*> Keyboard::TabStops() const {
    std::vector<TWinControl*> stops;
    for (TWinControl* c : TabOrderList()) {
        if (c->TabStop() && c->ShownWithParents()) {
            stops.push_back(c);
        }
    }
    return stops;
}

TWinControl* Keyboard::Focused() const {
    const QWidget* focus = QApplication::focusWidget();
    if (!focus) {
        focus = WidgetOf(*form_)->focusWidget();
    }
    for (TWinControl* c : TabOrderList()) {
        if (WidgetOf(*c) == focus) {
            return c;
        }
    }
    return nullptr;
}

void Keyboard::Focus(TWinControl* control, bool forward) {
    WidgetOf(*control)->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool Keyboard::Enter() {
    if (TWinControl* focused = Focused(); focused && focused->EnterPressed()) {
        return true;
    }
    for (TWinControl* c : TabOrderList()) {
        if (c->EnterDefault() && c->ShownWithParents()) {
            return c->EnterPressed();
        }
    }
    return false;
}

void Keyboard::Tab(bool forward) {
    const std::vector<TWinControl*> list = TabOrderList();
    if (list.empty()) {
        return;
    }
    const auto n = static_cast<long>(list.size());
    const auto at = std::find(list.begin(), list.end(), Focused());
    long i = at == list.end() ? (forward ? -1 : n) : at - list.begin();
    for (long step = 0; step < n; ++step) {
        i = ((forward ? i + 1 : i - 1) % n + n) % n;
        if (list[i]->TabStop() && list[i]->ShownWithParents()) {
            Focus(list[i], forward);
            return;
        }
    }
}

bool Keyboard::Arrow(bool forward) {
    TWinControl* focused = Focused();
    if (!focused || !focused->Parent()) {
        return false;
    }
    const std::vector<TWinControl*> siblings = focused->Parent()->InTabOrder();
    const auto n = static_cast<long>(siblings.size());
    long i = std::find(siblings.begin(), siblings.end(), focused) - siblings.begin();
    for (long step = 1; step < n; ++step) {
        i = ((forward ? i + 1 : i - 1) % n + n) % n;
        if (siblings[i]->ShownWithParents()) {
            Focus(siblings[i], forward);
            // A radio button that the cursor keys move to is checked, as desktop radio groups do.
            siblings[i]->ReachedByCursorKeys();
            return true;
        }
    }
    return true;
}

void Keyboard::Activated() {
    if (activated_) {
        return;
    }
    activated_ = true;
    // A click that activated the window has put the focus where the person clicked: keep it.
    if (Focused()) {
        return;
    }
    const std::vector<TWinControl*> stops = TabStops();
    if (!stops.empty()) {
        Focus(stops.front());
    }
}

}  // namespace toolkit
