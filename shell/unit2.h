// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: its components, in declaration order, and the handlers and methods that give
// it its behaviour. The layout lives in unit2.cpp; the set-up and the tick in orbit/, the panel's
// commands in controls/, the web link in weblink.cpp.

#include <cstdint>
#include <string>

#include "toolkit/bitbtn.h"
#include "toolkit/button.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/progressbar.h"
#include "toolkit/radiobutton.h"
#include "toolkit/shape.h"
#include "toolkit/timer.h"

namespace toolkit {
class TBitmap;
}

namespace Unit2 {

using toolkit::TObject;

// A full fuel gauge: the thrusts a satellite has before its tank is empty.
inline constexpr int kFuelCapacity = 30;

class TForm1 : public toolkit::TForm {
public:
    toolkit::TImage* pic = nullptr;  // the orbit view
    toolkit::TPanel* Panel1 = nullptr;
    toolkit::TBitBtn* comup = nullptr;
    toolkit::TBitBtn* comdown = nullptr;
    toolkit::TBitBtn* comleft = nullptr;
    toolkit::TBitBtn* comright = nullptr;
    toolkit::TTimer* Timer1 = nullptr;
    toolkit::TShape* sat1 = nullptr;      // marker of satellite 1
    toolkit::TShape* crashpic = nullptr;  // crash marker
    toolkit::TButton* comstart = nullptr;
    toolkit::TRadioButton* sat1rad = nullptr;
    toolkit::TRadioButton* sat2rad = nullptr;
    toolkit::TRadioButton* sat3rad = nullptr;
    toolkit::TShape* Shape1 = nullptr;  // colour keys of the three satellites
    toolkit::TShape* Shape2 = nullptr;
    toolkit::TShape* Shape3 = nullptr;
    toolkit::TShape* sat2 = nullptr;
    toolkit::TShape* sat3 = nullptr;
    toolkit::TLabel* etiqsat = nullptr;  // names the selected satellite
    toolkit::TButton* comcls = nullptr;
    toolkit::TButton* comraz = nullptr;
    toolkit::TImage* Image1 = nullptr;      // the logo
    toolkit::TProgressBar* pow1 = nullptr;  // fuel of satellites 1 to 3
    toolkit::TProgressBar* pow2 = nullptr;
    toolkit::TProgressBar* pow3 = nullptr;

    void FormCreate(TObject* Sender);
    void comupClick(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void mvtsat();
    void sondsat();
    void crash(std::int32_t left, std::int32_t top);
    void comdownClick(TObject* Sender);
    void comrightClick(TObject* Sender);
    void comleftClick(TObject* Sender);
    void comstartClick(TObject* Sender);
    void sat1radClick(TObject* Sender);
    void sat2radClick(TObject* Sender);
    void sat3radClick(TObject* Sender);
    void comclsClick(TObject* Sender);
    void comrazClick(TObject* Sender);
    void onzorclick(TObject* Sender);

    // Builds every component of the layout, in creation order, and binds their events.
    void CreateLayout();
};

// The program's one window.
extern TForm1* Form1;

// Satellite k's controls, for k from 1 to 3: its radio button, its fuel gauge and its marker on
// the orbit view.
toolkit::TRadioButton* SatRadio(const TForm1& form, int k);
toolkit::TProgressBar* SatGauge(const TForm1& form, int k);
toolkit::TShape* SatMarker(const TForm1& form, int k);

// The orbit view without its trails, in two parts, which the set-up paints at different steps
// and the clearing of the trails paints again (orbit/formcreate.cpp). The field: a navy rectangle
// outlined in the pen the canvas holds, which leaves the canvas's last column and row alone.
void PaintField(toolkit::TCanvas* canvas);
// The Earth's picture, loaded into `picture`, drawn centred on the Earth's centre.
void DrawEarth(toolkit::TCanvas* canvas, toolkit::TBitmap& picture);

// Hands a web address to the desktop's "open" action, with "http://" in front unless the address
// holds it already; true when the desktop reports success.
bool openurl(std::string address);

}  // namespace Unit2
