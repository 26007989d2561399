// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/panel.h"

#include <QPainter>
#include <QWidget>

#include "toolkit/qtbridge.h"

namespace toolkit {

class TPanel::View : public QWidget {
public:
    View(TPanel* owner, QWidget* parent) : QWidget(parent), owner_(owner) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QPalette& pal = palette();
        painter.fillRect(rect(), ToQColor(owner_->color_, pal));
        QRect r = rect();
        for (TBevelCut cut : {owner_->outer_, owner_->inner_}) {
            if (cut == TBevelCut::bvNone) {
                continue;
            }
            // A raised edge is lit on its top and left; a lowered one on its bottom and right.
            const QColor light = pal.color(QPalette::Light);
            const QColor dark = pal.color(QPalette::Dark);
            const QColor& topLeft = cut == TBevelCut::bvRaised ? light : dark;
            const QColor& bottomRight = cut == TBevelCut::bvRaised ? dark : light;
            painter.setPen(topLeft);
            painter.drawLine(r.left(), r.top(), r.right() - 1, r.top());
            painter.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
            painter.setPen(bottomRight);
            painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
            painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
            r.adjust(1, 1, -1, -1);
        }
    }

private:
    TPanel* owner_;
};

TPanel::TPanel(TWinControl* parent, std::string name)
    : TWinControl(parent, std::move(name), new View(this, parent->ClientWidget())) {}

void TPanel::SetBevels(TBevelCut outer, TBevelCut inner) {
    outer_ = outer;
    inner_ = inner;
    Widget()->update();
}

void TPanel::SetColor(TColor color) {
    color_ = color;
    Widget()->update();
}

}  // namespace toolkit
