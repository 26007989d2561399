// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line of text. With AutoSize on, the label takes the width and height of its text and keeps its
// left edge. Screen readers read the caption as the label's text and are told of each change.

#include <string>

#include "toolkit/control.h"

namespace toolkit {

enum class TAlignment { taLeftJustify, taCenter, taRightJustify };

class TLabel : public TGraphicControl {
public:
    TLabel(TWinControl* parent, std::string name);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    void SetAutoSize(bool on);

    TAccessibleState AccessibleState() const override;
    std::optional<TAccessibleText> AccessibleText() const override;

protected:
    TAccessibleKind OwnAccessibleKind() const override { return TAccessibleKind::Label; }
    std::string AccessibleCaption() const override { return caption_; }

private:
    class View;
    void FontChanged() override;
    void Fit();

    std::string caption_;
    TAlignment alignment_ = TAlignment::taLeftJustify;
    bool autoSize_ = true;
};

}  // namespace toolkit
