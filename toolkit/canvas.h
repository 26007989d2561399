// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawing surface on an off-screen picture. Every operation writes exact pixels: no smoothing,
// no blending, so that what the program draws is what the picture holds.

#include <functional>

#include "toolkit/types.h"

class QImage;
class QRect;

namespace toolkit {

class TBitmap;

struct TPen {
    TColor Color = clBlack;  // 1 pixel wide, solid
};

struct TBrush {
    TColor Color = clWhite;
};

class TCanvas {
public:
    // Draws on `image`; `changed` is told every rectangle of it that an operation has painted.
    TCanvas(QImage& image, std::function<void(const QRect&)> changed);

    TPen Pen;
    TBrush Brush;

    int Width() const;
    int Height() const;

    // The rectangle covers columns x1 to x2 − 1 and rows y1 to y2 − 1: its outline in the pen
    // colour and its inside in the brush colour. What falls outside the picture is left out.
    void Rectangle(int x1, int y1, int x2, int y2);

    // Copies a picture opaquely at its own size with its top-left corner at (x, y), clipped at
    // the edges.
    void Draw(int x, int y, const TBitmap& picture);

    // Sets one pixel; a pixel outside the picture is not drawn and is no error.
    void SetPixel(int x, int y, TColor color);
    TColor Pixel(int x, int y) const;

private:
    void Fill(int x1, int y1, int x2, int y2, TColor color);  // [x1, x2) × [y1, y2), clipped

    QImage& image_;
    std::function<void(const QRect&)> changed_;
};

}  // namespace toolkit
