// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The control panel's commands: thrust, launch, selection, clearing the trails and reset. Fuel
// and selection live in the panel's controls and are read from them each time.

#include "orbit/state.h"
#include "platform/language.h"
#include "shell/spoken.h"
#include "shell/unit2.h"
#include "toolkit/bitmap.h"

namespace Unit2 {

using namespace toolkit;

namespace {

// One thrust of 1 on a velocity component of the selected satellite, for as long as its gauge
// holds fuel. The radio buttons form one group, so at most one satellite is changed. A screen
// reader is told the fuel left, or why nothing changed.
void Thrust(TForm1& form, SatArray<Extended>& velocity, int change) {
    bool chosen = false;
    for (int k = 1; k <= 3; ++k) {
        if (SatRadio(form, k)->Checked() != true) {
            continue;
        }
        chosen = true;
        TProgressBar* gauge = SatGauge(form, k);
        if (!(gauge->Position() > 0)) {
            //: Said when a thrust finds the selected satellite's fuel used up.
            Tell(form, kFuelSaid, Fill(Tr("Spoken", "%1 n'a plus de carburant."), {SatName(k)}));
            continue;
        }
        velocity[k] = velocity[k] + change;
        gauge->SetPosition(gauge->Position() - 1);
        //: Said after a thrust: %1 the satellite's name, %2 the fuel it has left ("29 unités de
        //: carburant").
        Tell(form, kFuelSaid,
             Fill(Tr("Spoken", "%1, %2."), {SatName(k), FuelUnits(gauge->Position())}));
    }
    if (!chosen) {
        Tell(form, kChoiceSaid, HowToChoose());
    }
}

}  // namespace

void TForm1::comupClick(TObject* /*Sender*/) {
    Thrust(*this, vysat, -1);
}
void TForm1::comdownClick(TObject* /*Sender*/) {
    Thrust(*this, vysat, +1);
}
void TForm1::comleftClick(TObject* /*Sender*/) {
    Thrust(*this, vxsat, -1);
}
void TForm1::comrightClick(TObject* /*Sender*/) {
    Thrust(*this, vxsat, +1);
}

// Puts the selected satellite in flight. It never clears a flag, so satellites started earlier fly
// on; once on, the clock stays on.
void TForm1::comstartClick(TObject* /*Sender*/) {
    crashpic->Hide();
    const int chosen = ChosenSatellite(*this);
    const bool flewAlready = chosen && actsat[chosen] == 1;
    if (sat1rad->Checked() == true) {
        actsat[1] = 1;
    }
    if (sat2rad->Checked() == true) {
        actsat[2] = 1;
    }
    if (sat3rad->Checked() == true) {
        actsat[3] = 1;
    }
    Timer1->SetEnabled(true);
    if (!chosen) {
        Tell(*this, kChoiceSaid, HowToChoose());
    } else if (flewAlready) {
        //: Said when Start is pressed for a satellite that is flying already.
        Tell(*this, kLaunchSaid, Fill(Tr("Spoken", "%1 est déjà en vol."), {SatName(chosen)}));
    } else {
        //: Said when Start has put the selected satellite in flight.
        Tell(*this, kLaunchSaid, Fill(Tr("Spoken", "%1 est lancé."), {SatName(chosen)}));
    }
}

void TForm1::sat1radClick(TObject* /*Sender*/) {
    sondsat();
}
void TForm1::sat2radClick(TObject* /*Sender*/) {
    sondsat();
}
void TForm1::sat3radClick(TObject* /*Sender*/) {
    sondsat();
}

void TForm1::sondsat() {
    if (sat1rad->Checked() == true) {
        etiqsat->SetCaption(Tr("TForm1", "Sat 1", "the label"));
    }
    if (sat2rad->Checked() == true) {
        etiqsat->SetCaption(Tr("TForm1", "Sat 2", "the label"));
    }
    if (sat3rad->Checked() == true) {
        etiqsat->SetCaption(Tr("TForm1", "Sat 3", "the label"));
    }
}

// Repaints the field and the Earth without the trails; every satellite keeps its state.
void TForm1::comclsClick(TObject* /*Sender*/) {
    PaintField(pic->Canvas());
    crashpic->Hide();
    TBitmap earth;
    DrawEarth(pic->Canvas(), earth);
    //: Said when the "Efface orbites" button has cleared the trails.
    Tell(*this, kClearSaid, Tr("Spoken", "Les traces des orbites sont effacées."));
}

// The launch state again, with full fuel; the clock, the selection and the label stay.
void TForm1::comrazClick(TObject* Sender) {
    FormCreate(Sender);
    for (int k = 1; k <= 3; ++k) {
        SatGauge(*this, k)->SetPosition(kFuelCapacity);
    }
    //: Said when the "Réinitialisation" button has returned everything to the launch state.
    Tell(*this, kResetSaid,
         Tr("Spoken",
            "Réinitialisation. Les satellites attendent au point de départ, le carburant plein."));
}

}  // namespace Unit2
