// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/radiobutton.h"

#include <QRadioButton>

namespace toolkit {

class TRadioButton::View : public QRadioButton {
public:
    View(TRadioButton* owner, QWidget* parent) : QRadioButton(parent), owner_(owner) {
        setAutoExclusive(false);  // the group is kept by the toolkit
    }

protected:
    // Qt would toggle the button; a user's click only ever checks it.
    void nextCheckState() override { owner_->UserCheck(); }

private:
    TRadioButton* owner_;
};

TRadioButton::TRadioButton(TWinControl* parent, std::string name)
    : TWinControl(parent, std::move(name), new View(this, parent->ClientWidget())) {}

void TRadioButton::SetCaption(const std::string& caption) {
    caption_ = caption;
    static_cast<QRadioButton*>(Widget())->setText(QString::fromStdString(caption));
}

void TRadioButton::SetChecked(bool checked) {
    if (checked) {
        for (TControl* sibling : Parent()->Controls()) {
            TWinControl* other = sibling->AsWinControl();
            if (other && other != this) {
                other->SiblingRadioChecked();
            }
        }
    }
    checked_ = checked;
    Apply();
}

void TRadioButton::SiblingRadioChecked() {
    if (checked_) {
        checked_ = false;
        Apply();
    }
}

void TRadioButton::UserCheck() {
    if (checked_) {
        Apply();  // Qt may have drawn it toggled; show the state as it is
        return;
    }
    SetChecked(true);
    Click();
}

TAccessibleState TRadioButton::AccessibleState() const {
    TAccessibleState state = TWinControl::AccessibleState();
    state.Checkable = true;
    state.Checked = checked_;
    state.Pressable = true;
    return state;
}

// A radio button is a tab stop only while it is checked, so Tab enters its group at the checked
// one, or skips the group while none is.
void TRadioButton::Apply() {
    SetTabStop(checked_);
    static_cast<QRadioButton*>(Widget())->setChecked(checked_);
}

}  // namespace toolkit
