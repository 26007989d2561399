// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/label.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include "toolkit/accessible.h"
#include "toolkit/qtbridge.h"

namespace toolkit {

class TLabel::View : public QWidget {
public:
    View(TLabel* owner, QWidget* parent) : QWidget(parent), owner_(owner) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        int flags = Qt::AlignTop | Qt::TextSingleLine;
        switch (owner_->alignment_) {
            case TAlignment::taLeftJustify:
                flags |= Qt::AlignLeft;
                break;
            case TAlignment::taCenter:
                flags |= Qt::AlignHCenter;
                break;
            case TAlignment::taRightJustify:
                flags |= Qt::AlignRight;
                break;
        }
        painter.drawText(rect(), flags, QString::fromStdString(owner_->caption_));
    }

private:
    TLabel* owner_;
};

TLabel::TLabel(TWinControl* parent, std::string name)
    : TGraphicControl(parent, std::move(name), new View(this, parent->ClientWidget())) {}

void TLabel::SetCaption(const std::string& caption) {
    const std::string before = caption_;
    caption_ = caption;
    Widget()->update();
    Fit();
    if (caption_ != before) {
        Accessibility::TextChanged(this, before, caption_);
    }
}

void TLabel::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    Widget()->update();
}

void TLabel::SetAutoSize(bool on) {
    autoSize_ = on;
    Fit();
}

TAccessibleState TLabel::AccessibleState() const {
    TAccessibleState state = TGraphicControl::AccessibleState();
    state.ReadOnly = true;
    return state;
}

// The caption, from where its alignment puts it within the label.
std::optional<TAccessibleText> TLabel::AccessibleText() const {
    const QFontMetrics metrics(ToQFont(Font()));
    const int spare = Width() - metrics.horizontalAdvance(QString::fromStdString(caption_));
    int left = 0;
    switch (alignment_) {
        case TAlignment::taLeftJustify:
            break;
        case TAlignment::taCenter:
            left = spare / 2;
            break;
        case TAlignment::taRightJustify:
            left = spare;
            break;
    }
    return TAccessibleText{caption_, left};
}

void TLabel::FontChanged() {
    Fit();
}

void TLabel::Fit() {
    if (!autoSize_) {
        return;
    }
    const QFontMetrics metrics(ToQFont(Font()));
    SetBounds(Left(), Top(), metrics.horizontalAdvance(QString::fromStdString(caption_)),
              metrics.height());
}

}  // namespace toolkit
