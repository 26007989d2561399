// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/bitbtn.h"

#include <QBitmap>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "toolkit/pushbutton.h"

namespace toolkit {
namespace {
// Width of the bevel that the button face draws around its inside.
constexpr int kInnerEdge = 2;
}  // namespace

// Paints a glyph over an ordinary push button and works out where it goes. SetGlyph copies the
// bitmap and leaves a masked pixmap in the widget; each paint draws the button first, then that
// pixmap at GlyphLeft and GlyphTop. Both read the control's current size and glyph, so a new glyph
// or margin needs only a repaint.
class TBitBtn::View : public PushButtonWidget {
public:
    View(TBitBtn* owner, QWidget* parent) : PushButtonWidget(parent), owner_(owner) {}

    // The glyph as shown: its bottom-left colour made transparent.
    QPixmap shown;

protected:
    void paintEvent(QPaintEvent* event) override {
        PushButtonWidget::paintEvent(event);
        if (shown.isNull()) {
            return;
        }
        QPainter painter(this);
        painter.drawPixmap(owner_->GlyphLeft(), owner_->GlyphTop(), shown);
    }

private:
    TBitBtn* owner_;
};

// The view gets `this` before the base class is constructed, so its constructor may only store the
// pointer.
TBitBtn::TBitBtn(TWinControl* parent, std::string name)
    : TButton(parent, std::move(name), new View(this, parent->ClientWidget())) {}

TBitBtn::~TBitBtn() = default;

void TBitBtn::SetGlyph(const TBitmap& glyph) {
    glyph_.Assign(glyph);
    auto* view = static_cast<View*>(Widget());
    if (glyph_.Empty()) {
        view->shown = QPixmap();
    } else {
        const QImage& image = glyph_.Image();
        const QRgb transparent = image.pixel(0, image.height() - 1);
        QPixmap pixmap = QPixmap::fromImage(image);
        pixmap.setMask(QBitmap::fromImage(image.createMaskFromColor(transparent, Qt::MaskInColor)));
        view->shown = pixmap;
    }
    view->update();
}

void TBitBtn::SetMargin(int margin) {
    margin_ = margin;
    Widget()->update();
}

int TBitBtn::GlyphLeft() const {
    // A 16-pixel glyph on a 75-pixel button with margin -1 starts at (75 - 16) / 2 = 29; margin 4
    // puts it at 2 + 4 = 6.
    if (margin_ < 0) {
        return (Width() - glyph_.Width()) / 2;
    }
    return kInnerEdge + margin_;
}

int TBitBtn::GlyphTop() const {
    return (Height() - glyph_.Height()) / 2;
}

}  // namespace toolkit
