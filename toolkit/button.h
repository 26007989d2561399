// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A push button with a caption. The form's default button is the one Enter presses when the focus
// is not on a push button.

#include <string>

#include "toolkit/control.h"

namespace toolkit {

class TButton : public TWinControl {
public:
    TButton(TWinControl* parent, std::string name);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    bool Default() const { return default_; }
    void SetDefault(bool on);

    // Presses the button as the mouse or the keyboard does: its click handler runs.
    void Press() { Click(); }

    TAccessibleState AccessibleState() const override;

    bool EnterPressed() override {
        Press();
        return true;
    }
    bool EnterDefault() const override { return default_; }

protected:
    TButton(TWinControl* parent, std::string name, QWidget* widget);
    TAccessibleKind OwnAccessibleKind() const override { return TAccessibleKind::Button; }
    std::string AccessibleCaption() const override { return caption_; }
    void AccessiblePress() override { Press(); }

private:
    std::string caption_;
    bool default_ = false;
};

}  // namespace toolkit
