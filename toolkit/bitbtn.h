// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A push button that shows a picture (its glyph). The glyph stands against the button's inner left
// edge plus `Margin`, centred vertically; every pixel of the glyph's bottom-left colour is left
// out so that the button face shows through. The button keeps its own copy of the glyph and shows
// the same image in every state.

#include <memory>

#include "toolkit/bitmap.h"
#include "toolkit/button.h"

namespace toolkit {

class TBitBtn : public TButton {
public:
    TBitBtn(TWinControl* parent, std::string name);
    ~TBitBtn() override;

    const TBitmap& Glyph() const { return glyph_; }
    void SetGlyph(const TBitmap& glyph);

    int Margin() const { return margin_; }
    void SetMargin(int margin);

    // The glyph's top-left corner on the button.
    int GlyphLeft() const;
    int GlyphTop() const;

private:
    class View;
    TBitmap glyph_;
    int margin_ = -1;  // −1 centres the glyph
};

}  // namespace toolkit
