// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture held in memory, loaded from the pictures built into the program.

#include <memory>
#include <string>

#include "toolkit/types.h"

class QImage;

namespace toolkit {

class TBitmap : public TObject {
public:
    TBitmap();
    ~TBitmap() override;

    // Loads the built-in picture of that name; the name's case is ignored. Raises EResNotFound
    // when the program holds no picture of that name.
    void LoadFromResourceName(const std::string& name);

    int Width() const;
    int Height() const;
    bool Empty() const;
    TColor Pixel(int x, int y) const;

    // Copies another picture into this one.
    void Assign(const TBitmap& other);

    // The picture itself, 32 bits a pixel; for the toolkit.
    const QImage& Image() const { return *image_; }

private:
    std::unique_ptr<QImage> image_;
};

}  // namespace toolkit
