#include "toolkit/image.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>

namespace toolkit {

struct TImage::Picture {
    QImage image;
    std::unique_ptr<TCanvas> canvas;
    QRegion dirty;  // painted since the widget was last told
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

bool TImage::HasPicture() const {
    return picture_ != nullptr;
}

TCanvas* TImage::Canvas() {
    if (!picture_) {
        picture_ = std::make_unique<Picture>();
        picture_->image = QImage(std::max(Width(), 1), std::max(Height(), 1), QImage::Format_RGB32);
        picture_->image.fill(Qt::white);
        picture_->canvas = std::make_unique<TCanvas>(picture_->image,
                                                     [this](const QRect& area) { Painted(area); });
        picture_->dirty = QRegion(picture_->image.rect());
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

void TImage::Painted(const QRect& area) {
    if (picture_->dirty.isEmpty()) {
        Changed();
    }
    picture_->dirty += area;
}

void TImage::Sync() {
    TControl::Sync();
    if (picture_ && !picture_->dirty.isEmpty()) {
        Widget()->update(picture_->dirty);
        picture_->dirty = QRegion();
    }
}

}  // namespace toolkit
