#include "toolkit/shape.h"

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
        const QColor fill = ToQColor(owner_->brushColor_, palette());
        const QColor outline = Qt::black;
        for (int y = 0; y < height(); ++y) {
            for (int x = 0; x < width(); ++x) {
                if (owner_->Covers(x, y)) {
                    painter.setPen(owner_->OnOutline(x, y) ? outline : fill);
                    painter.drawPoint(x, y);
                }
            }
        }
    }

private:
    TShape* owner_;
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
