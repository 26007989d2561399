// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/button.h"

#include <QPushButton>

#include "toolkit/pushbutton.h"

namespace toolkit {

TButton::TButton(TWinControl* parent, std::string name)
    : TButton(parent, std::move(name), new PushButtonWidget(parent->ClientWidget())) {}

TButton::TButton(TWinControl* parent, std::string name, QWidget* widget)
    : TWinControl(parent, std::move(name), widget) {
    auto* button = static_cast<QPushButton*>(widget);
    button->setAutoDefault(false);
    SetTabStop(true);
    QObject::connect(button, &QPushButton::clicked, [this] { Click(); });
}

void TButton::SetDefault(bool on) {
    default_ = on;
    // Drawn as the platform draws a window's default button. Which button Enter presses is the
    // form's keyboard handling's matter, not Qt's.
    static_cast<QPushButton*>(Widget())->setDefault(on);
}

TAccessibleState TButton::AccessibleState() const {
    TAccessibleState state = TWinControl::AccessibleState();
    state.Pressable = true;
    state.DefaultButton = default_;
    return state;
}

void TButton::SetCaption(const std::string& caption) {
    caption_ = caption;
    static_cast<QPushButton*>(Widget())->setText(QString::fromStdString(caption));
}

}  // namespace toolkit
