// The clock's handler and one tick of the simulation: every satellite in flight takes one step and
// is tested for a crash; then all three slots, in flight or not, are plotted and their markers
// moved.

#include "orbit/state.h"
#include "orbit/step.h"
#include "shell/unit2.h"

namespace Unit2 {

using namespace toolkit;

void TForm1::Timer1Timer(TObject* /*Sender*/) {
    mvtsat();
}

void TForm1::mvtsat() {
    for (int k = 1; k <= 3; ++k) {
        if (actsat[k] == 1 && orbit::StepSatellite(k)) {
            numcrash = k;
            crash(orbit::CanvasX(k), orbit::CanvasY(k));
        }
    }

    // Higher-numbered slots are plotted last, so theirs is the colour left on a shared pixel.
    static constexpr TColor colours[] = {clYellow, clLime, clRed};
    TShape* const markers[] = {sat1, sat2, sat3};
    TCanvas* canvas = pic->Canvas();
    for (int k = 1; k <= 3; ++k) {
        const std::int32_t x = orbit::CanvasX(k);
        const std::int32_t y = orbit::CanvasY(k);
        canvas->SetPixel(x, y, colours[k - 1]);
        markers[k - 1]->SetLeft(orbit::AddSaturated(orbit::AddSaturated(x, -2), pic->Left()));
        markers[k - 1]->SetTop(orbit::AddSaturated(orbit::AddSaturated(y, -2), pic->Top()));
    }
}

// The crash pixel's canvas coordinates serve as the marker's window coordinates: with the canvas
// at (8, 8) and the marker 17 pixels wide, the marker's centre falls on the crash pixel.
void TForm1::crash(std::int32_t left, std::int32_t top) {
    crashpic->SetLeft(left);
    crashpic->SetTop(top);
    crashpic->Show();
    actsat[numcrash] = 0;
}

}  // namespace Unit2
