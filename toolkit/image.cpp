// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/image.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "toolkit/shape.h"

namespace toolkit {

struct TImage::Picture {
    QImage image;
    std::unique_ptr<TCanvas> canvas;
    std::vector<QRect> dirty;  // painted since the widget was last told
};

class TImage::View : public QWidget {
public:
    View(TImage* owner, QWidget* parent) : QWidget(parent), owner_(owner) {
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        if (!owner_->picture_) {
            return;
        }
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const QImage& image = owner_->picture_->image;
        for (const QRect& r : event->region()) {
            painter.drawImage(r.topLeft(), image, r);
        }
        if (owner_->drawsShapes_) {
            // Over the picture, as their widgets would be, in their stacking order.
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            for (TShape* shape : owner_->Shapes()) {
                if (!shape->drawn_.isNull() && event->region().intersects(shape->drawn_)) {
                    painter.drawImage(shape->drawn_.topLeft(), shape->Picture());
                }
            }
        }
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            owner_->Click();
        }
    }

private:
    TImage* owner_;
};

TImage::TImage(TWinControl* parent, std::string name)
    : TGraphicControl(parent, std::move(name), new View(this, parent->ClientWidget())) {}

TImage::~TImage() = default;

TCanvas* TImage::Canvas() {
    if (!picture_) {
        picture_ = std::make_unique<Picture>();
        picture_->image = QImage(std::max(Width(), 1), std::max(Height(), 1), QImage::Format_RGB32);
        picture_->image.fill(Qt::white);
        picture_->canvas = std::make_unique<TCanvas>(picture_->image,
                                                     [this](const QRect& area) { Painted(area); });
        picture_->dirty.assign(1, picture_->image.rect());
        if (autoSize_) {
            SetBounds(Left(), Top(), picture_->image.width(), picture_->image.height());
        }
        Changed();
    }
    return picture_->canvas.get();
}

void TImage::SetAutoSize(bool on) {
    autoSize_ = on;
    if (on && picture_) {
        SetBounds(Left(), Top(), picture_->image.width(), picture_->image.height());
    }
}

// Areas painted close together become one rectangle: a satellite's pixels of one frame are a few
// neighbours, so a frame's changes stay a handful of small rectangles at the cost of a few
// comparisons per pixel, instead of a region that grows by one rectangle per pixel.
void TImage::Painted(const QRect& area) {
    constexpr int kNear = 8;
    constexpr std::size_t kMost = 16;
    auto& dirty = picture_->dirty;
    if (dirty.empty()) {
        ScheduleSync();  // the canvas tells its own changes to the change watch
    }
    for (QRect& r : dirty) {
        if (r.adjusted(-kNear, -kNear, kNear, kNear).intersects(area)) {
            r |= area;
            return;
        }
    }
    if (dirty.size() < kMost) {
        dirty.push_back(area);
    } else {
        dirty.back() |= area;
    }
}

std::vector<TShape*> TImage::Shapes() const {
    std::vector<TShape*> shapes;
    const auto& siblings = Parent()->Controls();
    auto at = std::find(siblings.begin(), siblings.end(), this);
    if (at == siblings.end()) {
        return shapes;
    }
    for (++at; at != siblings.end(); ++at) {
        auto* shape = dynamic_cast<TShape*>(*at);
        if (!shape) {
            break;
        }
        shapes.push_back(shape);
    }
    return shapes;
}

bool TImage::DrawsShapes() const {
    if (!picture_ || !Visible() || picture_->image.size() != QSize(Width(), Height())) {
        return false;
    }
    const QRect box(Left(), Top(), Width(), Height());
    for (const TShape* shape : Shapes()) {
        const long right = static_cast<long>(shape->Left()) + shape->Width();
        const long bottom = static_cast<long>(shape->Top()) + shape->Height();
        if (shape->Visible() &&
            (shape->Left() < box.left() || shape->Top() < box.top() ||
             right > box.left() + box.width() || bottom > box.top() + box.height())) {
            return false;
        }
    }
    return true;
}

void TImage::DrawShapes(bool on) {
    if (on == drawsShapes_) {
        return;
    }
    drawsShapes_ = on;
    for (TShape* shape : Shapes()) {
        shape->Sync();
    }
}

void TImage::Sync() {
    TControl::Sync();
    // A picture of the widget's own size covers every pixel of it: nothing beneath needs painting.
    Widget()->setAttribute(Qt::WA_OpaquePaintEvent,
                           picture_ && picture_->image.size() == Widget()->size());
    DrawShapes(DrawsShapes());
    if (picture_ && !picture_->dirty.empty()) {
        for (const QRect& r : picture_->dirty) {
            Widget()->update(r);
        }
        picture_->dirty.clear();
    }
}

}  // namespace toolkit
