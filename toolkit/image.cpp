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
        const QRegion& region = event->region();
        for (const QRect& r : region) {
            painter.drawImage(r.topLeft(), image, r);
        }
        // Over the picture, as their widgets would be, each over those before it.
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        for (const Overlay& o : owner_->overlays_) {
            if (!o.drawn.isNull() && region.intersects(o.drawn)) {
                painter.drawImage(o.drawn.topLeft(), o.shape->Picture());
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

TImage::~TImage() {
    const std::vector<Overlay> overlays = std::move(overlays_);
    overlays_.clear();
    for (const Overlay& o : overlays) {
        SetHost(*o.shape, nullptr);
    }
}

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

void TImage::PaintsOver(const std::vector<TShape*>& shapes) {
    const std::vector<Overlay> before = std::move(overlays_);
    overlays_.clear();
    for (const Overlay& o : before) {
        Widget()->update(o.drawn);
        SetHost(*o.shape, nullptr);
    }
    for (TShape* shape : shapes) {
        if (shape && shape->Parent() == Parent()) {
            overlays_.push_back({shape, QRect(), 0});
            SetHost(*shape, this);
        }
    }
    Changed();
}

void TImage::OverlayGone(TControl* overlay) {
    for (auto o = overlays_.begin(); o != overlays_.end(); ++o) {
        if (o->shape == overlay) {
            Widget()->update(o->drawn);
            overlays_.erase(o);
            return;
        }
    }
}

namespace {

// Areas close together become one rectangle: a satellite's pixels of one frame and its marker's
// places are a few neighbours, so a frame's changes stay a handful of small rectangles at the cost
// of a few comparisons each, instead of a region that grows by one rectangle per pixel.
void AddArea(std::vector<QRect>& areas, const QRect& area) {
    constexpr int kNear = 8;
    constexpr std::size_t kMost = 16;
    for (QRect& r : areas) {
        if (r.adjusted(-kNear, -kNear, kNear, kNear).intersects(area)) {
            r |= area;
            return;
        }
    }
    if (areas.size() < kMost) {
        areas.push_back(area);
    } else {
        areas.back() |= area;
    }
}

}  // namespace

void TImage::Painted(const QRect& area) {
    if (picture_->dirty.empty()) {
        ScheduleSync();  // the canvas tells its own changes to the change watch
    }
    AddArea(picture_->dirty, area);
}

// The widget can paint the shapes while it shows a picture of its own size and every visible one
// of them lies within it.
bool TImage::ShowsOverlays() const {
    if (!picture_ || !Visible() || picture_->image.size() != QSize(Width(), Height())) {
        return false;
    }
    const long right = static_cast<long>(Left()) + Width();
    const long bottom = static_cast<long>(Top()) + Height();
    for (const Overlay& o : overlays_) {
        const TShape& shape = *o.shape;
        if (shape.Visible() && (shape.Left() < Left() || shape.Top() < Top() ||
                                static_cast<long>(shape.Left()) + shape.Width() > right ||
                                static_cast<long>(shape.Top()) + shape.Height() > bottom)) {
            return false;
        }
    }
    return true;
}

// One refresh of the widget a frame: the picture's changed areas and, for each shape it paints,
// where it was and where it is now if it moved, showed, hid or changed colour, merged into a few
// rectangles, painted in one paint.
void TImage::Sync() {
    TControl::Sync();
    QWidget* w = Widget();
    // A picture of the widget's own size covers every pixel of it: nothing beneath needs painting.
    w->setAttribute(Qt::WA_OpaquePaintEvent, picture_ && picture_->image.size() == w->size());
    const bool shows = ShowsOverlays();
    if (shows != showsOverlays_) {
        showsOverlays_ = shows;
        for (const Overlay& o : overlays_) {
            ScheduleSyncOf(*o.shape);  // shows or hides its own widget
        }
    }
    if (!picture_) {
        return;  // nothing is painted over a widget with no picture
    }
    std::vector<QRect>& changed = picture_->dirty;
    for (Overlay& o : overlays_) {
        TShape& shape = *o.shape;
        const QRect now =
            shows && shape.Visible()
                ? QRect(shape.Left() - Left(), shape.Top() - Top(), shape.Width(), shape.Height())
                : QRect();
        const qint64 look = now.isNull() ? 0 : shape.Picture().cacheKey();
        if (now != o.drawn || look != o.look) {
            for (const QRect& r : {o.drawn, now}) {
                if (!r.isNull()) {
                    AddArea(changed, r);
                }
            }
            o.drawn = now;
            o.look = look;
        }
    }
    // Painted now, as the refresh runs once a frame already: a later update would cost the loop
    // another event and another turn for each frame.
    if (!changed.empty()) {
        QRegion region;
        for (const QRect& r : changed) {
            region += r;
        }
        changed.clear();
        w->repaint(region);
    }
}

}  // namespace toolkit
