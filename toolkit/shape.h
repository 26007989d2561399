// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A filled circle: its diameter is the smaller side of its box, it is centred in the box and has
// a 1-pixel black outline. Outside the circle, whatever lies beneath shows through.
//
// A picture control can be told to paint shapes over itself (TImage::PaintsOver): while it can, its
// own widget paints them, one paint a frame instead of one for each. Otherwise each shows in a
// widget of its own.

#include <QImage>
#include <QRect>

#include "toolkit/control.h"

namespace toolkit {

class TShape : public TGraphicControl {
public:
    TShape(TWinControl* parent, std::string name);

    TColor BrushColor() const { return brushColor_; }
    void SetBrushColor(TColor color);

    // The circle as drawn, transparent outside it: what its widget, or a picture that paints it,
    // copies. Made again when the size or colour changes.
    const QImage& Picture();

protected:
    void Sync() override;
    // A shape shows no text: without a name it says nothing a reader could use.
    TAccessibleKind OwnAccessibleKind() const override {
        return AccessibleName().empty() ? TAccessibleKind::None : TAccessibleKind::Picture;
    }

private:
    friend class TestAccess;
    class View;
    // Whether the pixel (x, y) of the box belongs to the circle, and whether to its outline.
    bool Covers(int x, int y) const;
    bool OnOutline(int x, int y) const;

    TColor brushColor_ = clWhite;
    QImage picture_;
    QRgb pictureFill_ = 0;
};

}  // namespace toolkit
