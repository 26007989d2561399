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
    // The circle is drawn pixel by pixel once into a picture of the box, transparent outside the
    // circle, and the picture is what each repaint copies; it is drawn again only when the box's
    // size or the fill colour changes.
    void paintEvent(QPaintEvent*) override {
        const QRgb fill = ToQColor(owner_->brushColor_, palette()).rgba();
        if (shown_.size() != size() || fill != shownFill_) {
            shown_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
            shown_.fill(Qt::transparent);
            for (int y = 0; y < height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(shown_.scanLine(y));
                for (int x = 0; x < width(); ++x) {
                    if (owner_->Covers(x, y)) {
                        line[x] = owner_->OnOutline(x, y) ? qRgb(0, 0, 0) : fill;
                    }
                }
            }
            shownFill_ = fill;
        }
        QPainter painter(this);
        painter.drawImage(0, 0, shown_);
    }

private:
    TShape* owner_;
    QImage shown_;
    QRgb shownFill_ = 0;
};

TShape::TShape(TWinControl* parent, std::string name)
    : TGraphicControl(parent, std::move(name), new View(this, parent->ClientWidget())) {}

void TShape::SetBrushColor(TColor color) {
    brushColor_ = color;
    Widget()->update();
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
