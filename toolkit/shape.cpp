// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/shape.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "toolkit/qtbridge.h"

namespace toolkit {

class TShape::View : public QWidget {
public:
    View(TShape* owner, QWidget* parent) : QWidget(parent), owner_(owner) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, owner_->Picture());
    }

private:
    TShape* owner_;
};

TShape::TShape(TWinControl* parent, std::string name)
    : TGraphicControl(parent, std::move(name), new View(this, parent->ClientWidget())) {}

void TShape::SetBrushColor(TColor color) {
    brushColor_ = color;
    Widget()->update();
    Changed();  // a host paints it again
}

// The circle is drawn pixel by pixel once into a picture of the box, transparent outside the
// circle, and the picture is what each repaint copies.
const QImage& TShape::Picture() {
    const QRgb fill = ToQColor(brushColor_, Widget()->palette()).rgba();
    const QSize size(Width(), Height());
    if (picture_.size() != size || fill != pictureFill_) {
        picture_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
        picture_.fill(Qt::transparent);
        for (int y = 0; y < size.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(picture_.scanLine(y));
            for (int x = 0; x < size.width(); ++x) {
                if (Covers(x, y)) {
                    line[x] = OnOutline(x, y) ? qRgb(0, 0, 0) : fill;
                }
            }
        }
        pictureFill_ = fill;
    }
    return picture_;
}

void TShape::Sync() {
    if (!ShownByHost()) {
        TControl::Sync();
        return;
    }
    // The widget keeps the control's place, hidden, for whoever asks where the shape is.
    QWidget* w = Widget();
    w->setGeometry(ClampToScreen(Left()), ClampToScreen(Top()), Width(), Height());
    w->setVisible(false);
}

// The circle of diameter d = min(width, height) is centred in the box; a pixel belongs to it when
// its centre lies within d/2 of the circle's centre. Working in doubled coordinates keeps the
// test in integers: the pixel centre is at 2x + 1, the circle's centre at 2·offset + d.
bool TShape::Covers(int x, int y) const {
    const int d = std::min(Width(), Height());
    if (d <= 0) {
        return false;
    }
    const int ox = (Width() - d) / 2, oy = (Height() - d) / 2;
    const long dx = 2L * (x - ox) + 1 - d, dy = 2L * (y - oy) + 1 - d;
    return dx * dx + dy * dy <= static_cast<long>(d) * d;
}

bool TShape::OnOutline(int x, int y) const {
    return Covers(x, y) &&
           !(Covers(x - 1, y) && Covers(x + 1, y) && Covers(x, y - 1) && Covers(x, y + 1));
}

}  // namespace toolkit
