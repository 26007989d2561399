// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A control that shows a picture. Without a stored picture, the picture is made at the control's
// size, white, the first time its canvas is used; it lasts from then on.

#include <memory>
#include <vector>

#include "toolkit/canvas.h"
#include "toolkit/control.h"

namespace toolkit {

class TImage : public TGraphicControl {
public:
    TImage(TWinControl* parent, std::string name);
    ~TImage() override;

    TCanvas* Canvas();

    // With AutoSize on, the control takes the size of its picture.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);

    // Kept for the layout's sake: the canvas is always shown as it is drawn, whatever the setting.
    void SetIncrementalDisplay(bool /*on*/) {}

protected:
    void Sync() override;
    TAccessibleKind OwnAccessibleKind() const override { return TAccessibleKind::Picture; }

private:
    friend class TShape;
    friend class TestAccess;
    class View;
    // The shapes made right after this control on its parent, in their stacking order.
    std::vector<class TShape*> Shapes() const;
    // Whether this control's widget can draw those shapes: it shows a picture of its own size,
    // and every visible one of them lies within it.
    bool DrawsShapes() const;
    // Starts or stops drawing them; each of them is synced again when that changes.
    void DrawShapes(bool on);

    struct Picture;
    void Painted(const class QRect& area);

    std::unique_ptr<Picture> picture_;
    bool autoSize_ = false;
    bool drawsShapes_ = false;
};

}  // namespace toolkit
