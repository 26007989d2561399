// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/canvas.h"

#include <QImage>
#include <QRect>
#include <algorithm>

#include "toolkit/bitmap.h"
#include "toolkit/changewatch.h"
#include "toolkit/qtbridge.h"

namespace toolkit {

TCanvas::TCanvas(QImage& image, std::function<void(const QRect&)> changed)
    : image_(image), changed_(std::move(changed)) {}

int TCanvas::Width() const {
    return image_.width();
}
int TCanvas::Height() const {
    return image_.height();
}

void TCanvas::Fill(int x1, int y1, int x2, int y2, TColor color) {
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, image_.width());
    y2 = std::min(y2, image_.height());
    if (x1 >= x2 || y1 >= y2) {
        return;
    }
    ChangeWatch::Note();
    const QRgb value = ToQColor(color).rgb();
    for (int y = y1; y < y2; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::fill(line + x1, line + x2, value);
    }
    changed_(QRect(x1, y1, x2 - x1, y2 - y1));
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 < x1) {
        std::swap(x1, x2);
    }
    if (y2 < y1) {
        std::swap(y1, y2);
    }
    if (x1 == x2 || y1 == y2) {
        return;
    }
    Fill(x1 + 1, y1 + 1, x2 - 1, y2 - 1, Brush.Color);
    Fill(x1, y1, x2, y1 + 1, Pen.Color);          // top
    Fill(x1, y2 - 1, x2, y2, Pen.Color);          // bottom
    Fill(x1, y1 + 1, x1 + 1, y2 - 1, Pen.Color);  // left
    Fill(x2 - 1, y1 + 1, x2, y2 - 1, Pen.Color);  // right
}

void TCanvas::Draw(int x, int y, const TBitmap& picture) {
    const QImage& source = picture.Image();
    const QRect target = QRect(x, y, source.width(), source.height()) & image_.rect();
    if (target.isEmpty()) {
        return;
    }
    ChangeWatch::Note();
    for (int row = target.top(); row <= target.bottom(); ++row) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(row - y));
        auto* to = reinterpret_cast<QRgb*>(image_.scanLine(row));
        std::copy(from + (target.left() - x), from + (target.right() + 1 - x), to + target.left());
    }
    changed_(target);
}

void TCanvas::SetPixel(int x, int y, TColor color) {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) {
        return;
    }
    const QRgb value = (color >> 24) ? ToQColor(color).rgb() : (0xFF000000u | color);
    // A pixel set to the colour it holds is no change: nothing to show again. It is read without
    // making the picture's data its own (a clock's ticks mostly plot pixels already plotted).
    const QRgb before = reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x];
    if (before == value) {
        return;
    }
    ChangeWatch::PixelWritten(this, x, y, before & 0xFFFFFF);
    reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = value;
    changed_(QRect(x, y, 1, 1));
}

TColor TCanvas::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) {
        return clBlack;
    }
    return reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x] & 0xFFFFFF;
}

}  // namespace toolkit
