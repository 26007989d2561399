// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The clock's handler and one tick of the simulation: every satellite in flight takes one step and
// is tested for a crash; then all three slots, in flight or not, are plotted and their markers
// moved.

#include "orbit/state.h"
#include "orbit/step.h"
#include "platform/language.h"
#include "shell/spoken.h"
#include "shell/unit2.h"

namespace Unit2 {

using namespace toolkit;

namespace {

// Ticks since a screen reader was last told that the flight changed: about a second's worth.
constexpr int kTicksBetweenTellings = 1000;
int ticksUntold = 0;

}  // namespace

void TForm1::Timer1Timer(TObject* /*Sender*/) {
    mvtsat();
}

void TForm1::mvtsat() {
    bool flying = false;
    for (int k = 1; k <= 3; ++k) {
        if (actsat[k] == 1) {
            flying = true;
            if (orbit::StepSatellite(k)) {
                numcrash = k;
                crash(orbit::CanvasX(k), orbit::CanvasY(k));
            }
        }
    }

    // Higher-numbered slots are plotted last, so theirs is the colour left on a shared pixel.
    static constexpr TColor colours[] = {clYellow, clLime, clRed};
    TCanvas* canvas = pic->Canvas();
    for (int k = 1; k <= 3; ++k) {
        const std::int32_t x = orbit::CanvasX(k);
        const std::int32_t y = orbit::CanvasY(k);
        // Where the marker stood until now: the satellite's pixel of the tick before.
        TShape* marker = SatMarker(*this, k);
        const bool wasInView =
            InView(*this, marker->Left() + 2LL - pic->Left(), marker->Top() + 2LL - pic->Top());
        canvas->SetPixel(x, y, colours[k - 1]);
        // One move of the marker, its place and size told once.
        marker->SetBounds(orbit::AddSaturated(orbit::AddSaturated(x, -2), pic->Left()),
                          orbit::AddSaturated(orbit::AddSaturated(y, -2), pic->Top()),
                          marker->Width(), marker->Height());
        if (wasInView != InView(*this, x, y)) {
            std::string said;
            if (wasInView) {
                //: A satellite flies beyond the edges of the orbit view: %1 its name, %2 the
                //: side of the Earth it is on ("à droite de la Terre").
                said = Tr("Spoken", "%1 sort de la vue, %2.");
            } else {
                //: A satellite comes back within the orbit view: %1 its name, %2 the side of
                //: the Earth it is on ("à droite de la Terre").
                said = Tr("Spoken", "%1 revient dans la vue, %2.");
            }
            Tell(*this, kViewSaid, Fill(said, {SatName(k), SideOfTheEarth(x, y)}));
        }
    }
    // While something flies, what a screen reader is told of the flight is brought up to date
    // about once a second.
    if (flying && ++ticksUntold >= kTicksBetweenTellings) {
        ticksUntold = 0;
        pic->AccessibleDescriptionChanged();
    }
}

// The crash pixel's canvas coordinates serve as the marker's window coordinates: with the canvas
// at (8, 8) and the marker 17 pixels wide, the marker's centre falls on the crash pixel.
void TForm1::crash(std::int32_t left, std::int32_t top) {
    crashpic->SetLeft(left);
    crashpic->SetTop(top);
    crashpic->Show();
    actsat[numcrash] = 0;
    //: Said at a crash: %1 the satellite's name, %2 where it hit the Earth ("à droite").
    Tell(*this, kCrashSaid,
         Fill(Tr("Spoken", "%1 s'est écrasé sur la Terre, %2."),
              {SatName(numcrash), SideOfImpact(left, top)}));
}

}  // namespace Unit2
