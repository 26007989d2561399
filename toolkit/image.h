// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A control that shows a picture. Without a stored picture, the picture is made at the control's
// size, white, the first time its canvas is used; it lasts from then on.

#include <QRect>
#include <memory>
#include <vector>

#include "toolkit/canvas.h"
#include "toolkit/control.h"

namespace toolkit {

class TShape;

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

    // The shapes (on the same parent) that this control paints over its picture, in the order
    // given, each over those before it: one paint a frame for the picture and all of them, while
    // it shows a picture of its own size and every visible one of them lies within it; otherwise
    // each shows in its own widget. Replaces the shapes given before.
    void PaintsOver(const std::vector<TShape*>& shapes);

protected:
    void Sync() override;
    TAccessibleKind OwnAccessibleKind() const override { return TAccessibleKind::Picture; }
    bool ShowsOverlays() const override;
    void OverlayGone(TControl* overlay) override;

private:
    friend class TestAccess;
    class View;
    // A shape painted over the picture, and what of it the widget was last told to show.
    struct Overlay {
        TShape* shape;
        QRect drawn;      // where the widget shows it, in the widget's coordinates; null if not
        qint64 look = 0;  // its circle's picture as last shown
    };

    struct Picture;
    void Painted(const QRect& area);

    std::unique_ptr<Picture> picture_;
    std::vector<Overlay> overlays_;
    bool autoSize_ = false;
    bool showsOverlays_ = false;  // as the widget was last told
};

}  // namespace toolkit
