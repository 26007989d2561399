// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's creation handler: it brings the simulation state and the scene to their launch
// condition. It runs once before the window is first shown and again at every reset.

#include "orbit/state.h"
#include "orbit/step.h"
#include "shell/unit2.h"
#include "toolkit/bitmap.h"

namespace Unit2 {

using namespace toolkit;

void TForm1::FormCreate(TObject* /*Sender*/) {
    // The Earth's centre is the middle of the orbit canvas: 316.5 and 268.5 round to even.
    cx = orbit::RoundToInt32(static_cast<Extended>(pic->Width()) / 2);
    cy = orbit::RoundToInt32(static_cast<Extended>(pic->Height()) / 2);

    for (int k = 1; k <= 3; ++k) {
        actsat[k] = 0;
    }

    // The field, outlined in the pen the canvas holds: black the first time, white (set below)
    // ever after.
    TCanvas* canvas = pic->Canvas();
    PaintField(canvas);

    dt = 0.005;
    gm = 100000;

    // The launch state: on the launch point above the centre, moving right and up.
    for (int k = 1; k <= 3; ++k) {
        vxsat[k] = 40;
        vysat[k] = -80;
        xsat[k] = 0;
        ysat[k] = -orbit::kLaunchDistance;
        distsat[k] = orbit::kLaunchDistance;
    }

    canvas->Pen.Color = clWhite;
    crashpic->Hide();

    // Each marker's centre pixel covers its satellite's canvas pixel.
    for (int k = 1; k <= 3; ++k) {
        SatMarker(*this, k)->SetLeft(orbit::CanvasX(k) - 2 + pic->Left());
        SatMarker(*this, k)->SetTop(orbit::CanvasY(k) - 2 + pic->Top());
    }
    for (int k = 1; k <= 3; ++k) {
        SatMarker(*this, k)->Show();
    }

    {
        // One working picture serves the four arrows and the Earth; each button keeps a copy.
        TBitmap picture;
        picture.LoadFromResourceName("up");
        comup->SetGlyph(picture);
        picture.LoadFromResourceName("down");
        comdown->SetGlyph(picture);
        picture.LoadFromResourceName("left");
        comleft->SetGlyph(picture);
        picture.LoadFromResourceName("right");
        comright->SetGlyph(picture);
        DrawEarth(canvas, picture);
    }
    {
        // The logo is one column wider than its 45 × 45 image: that column is cut off.
        TBitmap logo;
        logo.LoadFromResourceName("zorlin");
        Image1->Canvas()->Draw(0, 0, logo);
    }
}

void PaintField(TCanvas* canvas) {
    canvas->Brush.Color = clNavy;
    canvas->Rectangle(0, 0, 2 * cx, 2 * cy);
}

void DrawEarth(TCanvas* canvas, TBitmap& picture) {
    picture.LoadFromResourceName("terre");
    canvas->Draw(cx - picture.Width() / 2, cy - picture.Height() / 2, picture);
}

}  // namespace Unit2
