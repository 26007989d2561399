// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/changewatch.h"

#include "toolkit/canvas.h"

namespace toolkit {
namespace {

// The open watch, if any.
ChangeWatch* current = nullptr;

// A run that overwrites more pixels than this is taken as a change without comparing them.
constexpr std::size_t kMostPixels = 64;

}  // namespace

ChangeWatch::ChangeWatch() {
    if (!current) {
        current = this;
        open_ = true;
        pixels_.reserve(kMostPixels);
    }
}

ChangeWatch::~ChangeWatch() {
    if (open_) {
        current = nullptr;
    }
}

bool ChangeWatch::Changed() const {
    if (!open_ || changed_) {
        return true;
    }
    for (const Pixel& p : pixels_) {
        if (p.canvas->Pixel(p.x, p.y) != p.before) {
            return true;
        }
    }
    return false;
}

void ChangeWatch::PixelWritten(const TCanvas* canvas, int x, int y, TColor before) {
    if (!current || current->changed_) {
        return;
    }
    for (const Pixel& p : current->pixels_) {
        if (p.canvas == canvas && p.x == x && p.y == y) {
            return;  // its first value is what counts
        }
    }
    if (current->pixels_.size() == kMostPixels) {
        current->changed_ = true;
        return;
    }
    current->pixels_.push_back({canvas, x, y, before});
}

void ChangeWatch::Note() {
    if (current) {
        current->changed_ = true;
    }
}

}  // namespace toolkit
