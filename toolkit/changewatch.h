// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tells whether one run of a handler changed what the window shows. While a watch is open, the
// canvases note the value of each pixel before they first overwrite it, and the controls note any
// change of their place, size or visibility, and a canvas any operation other than setting pixels.
// At its end the watch compares the noted pixels with what they hold, so that a pixel painted over
// and back within the run, or set to the colour it had, counts as unchanged.

#include <vector>

#include "toolkit/types.h"

namespace toolkit {

class TCanvas;

class ChangeWatch {
public:
    ChangeWatch();  // one watch at a time; a second one opened inside the first sees nothing
    ~ChangeWatch();
    ChangeWatch(const ChangeWatch&) = delete;
    ChangeWatch& operator=(const ChangeWatch&) = delete;

    // Whether anything noted since the watch opened has changed in the net.
    bool Changed() const;

    // For the components: a pixel of `canvas` at (x, y) that held `before` is being overwritten.
    static void PixelWritten(const TCanvas* canvas, int x, int y, TColor before);
    // For the components: something else changed.
    static void Note();

private:
    struct Pixel {
        const TCanvas* canvas;
        int x, y;
        TColor before;
    };
    bool open_ = false;
    bool changed_ = false;
    std::vector<Pixel> pixels_;
};

}  // namespace toolkit
