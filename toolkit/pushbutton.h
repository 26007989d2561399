// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt widget of the toolkit's push buttons, for the toolkit's own sources only.

#include <QKeyEvent>
#include <QPushButton>

#include "toolkit/stillstyle.h"

namespace toolkit {

// A push button that leaves Enter to the form. Qt's default button clicks itself on Enter
// whatever modifiers are held; the form's keyboard handling decides what Enter does, so the
// button lets the key go on to its parents as any other button does.
class PushButtonWidget : public QPushButton {
public:
    explicit PushButtonWidget(QWidget* parent) : QPushButton(parent) {}

protected:
    // The default button keeps its look without the native style's endless pulse.
    bool event(QEvent* event) override {
        if (IsEndlessStyleFrame(*this, *event)) {
            event->ignore();
            return true;
        }
        return QPushButton::event(event);
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->ignore();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

}  // namespace toolkit
