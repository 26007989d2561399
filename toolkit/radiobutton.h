// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A radio button. The radio buttons of one parent form one group: at most one is checked. A click
// on an unchecked one unchecks its siblings, checks it and then fires its click event; a click on
// the checked one fires nothing. Setting Checked from code fires no event.

#include <string>

#include "toolkit/control.h"

namespace toolkit {

class TRadioButton : public TWinControl {
public:
    TRadioButton(TWinControl* parent, std::string name);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    bool Checked() const { return checked_; }
    void SetChecked(bool checked);

    // Checks the button as a user does, firing the click event when it becomes checked.
    void UserCheck();

    TAccessibleState AccessibleState() const override;

    void ReachedByCursorKeys() override { UserCheck(); }
    void SiblingRadioChecked() override;

protected:
    TAccessibleKind OwnAccessibleKind() const override { return TAccessibleKind::RadioButton; }
    std::string AccessibleCaption() const override { return caption_; }
    void AccessiblePress() override { UserCheck(); }

private:
    class View;
    void Apply();

    std::string caption_;
    bool checked_ = false;
};

}  // namespace toolkit
