// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/unit2.h"

#include <array>
#include <string>
#include <utility>

#include "orbit/state.h"
#include "platform/language.h"
#include "programfacts.h"
#include "shell/spoken.h"

namespace Unit2 {

TForm1* Form1 = nullptr;

using namespace toolkit;

TRadioButton* SatRadio(const TForm1& form, int k) {
    return std::array{form.sat1rad, form.sat2rad, form.sat3rad}.at(k - 1);
}

TProgressBar* SatGauge(const TForm1& form, int k) {
    return std::array{form.pow1, form.pow2, form.pow3}.at(k - 1);
}

TShape* SatMarker(const TForm1& form, int k) {
    return std::array{form.sat1, form.sat2, form.sat3}.at(k - 1);
}

namespace {

// The fonts of the design, in the faces the program's facts name (and draws with built-in fonts).
const TFont kWindowFont{facts::kWindowFace, 11, false, false, clWindowText};
const TFont kStartFont{facts::kWindowFace, 11, true, false, clRed};
const TFont kLabelFont{facts::kLabelFace, 15, false, true, clWindowText};

template <class C>
C* Place(C* control, int left, int top, int width, int height) {
    control->SetBounds(left, top, width, height);
    return control;
}

TShape* Circle(TWinControl* parent, const char* name, int left, int top, int width, int height,
               TColor fill, bool visible) {
    TShape* shape = Place(parent->Add<TShape>(name), left, top, width, height);
    shape->SetBrushColor(fill);
    shape->SetVisible(visible);
    return shape;
}

TBitBtn* Arrow(TWinControl* parent, const char* name, int left, int top, int width, int height,
               int tabOrder) {
    TBitBtn* button = Place(parent->Add<TBitBtn>(name), left, top, width, height);
    button->SetMargin(0);
    button->SetTabOrder(tabOrder);
    return button;
}

TRadioButton* Radio(TWinControl* parent, const char* name, int left, int top, int width,
                    const std::string& caption, int tabOrder) {
    TRadioButton* radio = Place(parent->Add<TRadioButton>(name), left, top, width, 17);
    radio->SetCaption(caption);
    radio->SetTabOrder(tabOrder);
    return radio;
}

TProgressBar* Gauge(TWinControl* parent, const char* name, int left, int top, int tabOrder) {
    TProgressBar* gauge = Place(parent->Add<TProgressBar>(name), left, top, 39, 11);
    gauge->SetRange(0, kFuelCapacity);
    gauge->SetPosition(kFuelCapacity);
    gauge->SetTabOrder(tabOrder);
    return gauge;
}

TButton* Command(TWinControl* parent, const char* name, int left, int top,
                 const std::string& caption, int tabOrder) {
    TButton* button = Place(parent->Add<TButton>(name), left, top, 81, 33);
    button->SetCaption(caption);
    button->SetTabOrder(tabOrder);
    return button;
}

}  // namespace

void TForm1::CreateLayout() {
    SetCaption(Tr("TForm1", "Vostrelle", "the window's caption"));
    SetBounds(192, 101, 780, 580);  // outer size; placed at the screen's centre when shown
    SetColor(clBtnFace);
    SetFormFont(kWindowFont);

    // The window's own controls, in creation order, which is also their stacking order.
    pic = Place(Add<TImage>("pic"), 8, 8, 633, 537);
    pic->SetIncrementalDisplay(true);
    sat1 = Circle(this, "sat1", 560, 32, 5, 5, clYellow, false);
    crashpic = Circle(this, "crashpic", 600, 264, 17, 17, clRed, false);
    sat2 = Circle(this, "sat2", 568, 40, 5, 5, clLime, false);
    sat3 = Circle(this, "sat3", 576, 48, 5, 5, clRed, false);
    // The orbit view paints the markers over its trails, in this order, while they are all in it.
    pic->PaintsOver({sat1, crashpic, sat2, sat3});
    Image1 = Place(Add<TImage>("Image1"), 720, 496, 45, 45);
    Image1->SetAutoSize(true);
    Image1->SetCursor(TCursor::crHandPoint);

    Panel1 = Place(Add<TPanel>("Panel1"), 648, 8, 121, 305);
    Panel1->SetBevels(TBevelCut::bvLowered, TBevelCut::bvRaised);
    Panel1->SetColor(clBtnFace);
    Panel1->SetTabOrder(0);

    // The control panel.
    Shape1 = Circle(Panel1, "Shape1", 64, 94, 9, 5, clYellow, true);
    Shape2 = Circle(Panel1, "Shape2", 64, 118, 9, 5, clLime, true);
    Shape3 = Circle(Panel1, "Shape3", 64, 142, 9, 5, clRed, true);
    etiqsat = Panel1->Add<TLabel>("etiqsat");
    etiqsat->SetBounds(40, 168, 42, 17);
    etiqsat->SetAlignment(TAlignment::taCenter);
    etiqsat->SetFont(kLabelFont);
    etiqsat->SetAutoSize(true);
    //: The label under the radio buttons before any satellite is selected; it stays "No Sat",
    //: as the satellites' captions stay.
    etiqsat->SetCaption(Tr("TForm1", "No Sat", "the label"));
    comup = Arrow(Panel1, "comup", 45, 8, 33, 25, 0);
    comdown = Arrow(Panel1, "comdown", 45, 48, 33, 25, 1);
    comleft = Arrow(Panel1, "comleft", 20, 24, 25, 33, 2);
    comright = Arrow(Panel1, "comright", 78, 24, 25, 33, 3);
    comstart = Place(Panel1->Add<TButton>("comstart"), 45, 32, 33, 17);
    //: The launch button's caption, on a button of five letters' width; it stays "Start", which
    //: the spoken help names.
    comstart->SetCaption(Tr("TForm1", "Start"));
    comstart->SetDefault(true);
    comstart->SetFont(kStartFont);
    comstart->SetTabOrder(4);
    //: The satellites' radio buttons keep these captions in every language.
    sat1rad = Radio(Panel1, "sat1rad", 16, 88, 49, Tr("TForm1", "Sat 1", "a radio button"), 5);
    sat2rad = Radio(Panel1, "sat2rad", 16, 112, 49, Tr("TForm1", "Sat2", "a radio button"), 6);
    sat3rad = Radio(Panel1, "sat3rad", 16, 136, 41, Tr("TForm1", "sat3", "a radio button"), 7);
    //: A button's caption: it clears the orbit trails. About twelve letters fit.
    comcls = Command(Panel1, "comcls", 21, 216, Tr("TForm1", "Efface orbites"), 8);
    //: A button's caption: it returns everything to the launch state. About twelve letters fit.
    comraz = Command(Panel1, "comraz", 21, 256, Tr("TForm1", "Réinitialisation"), 9);
    pow1 = Gauge(Panel1, "pow1", 76, 91, 10);
    pow2 = Gauge(Panel1, "pow2", 77, 115, 11);
    pow3 = Gauge(Panel1, "pow3", 77, 139, 12);

    Timer1 = AddComponent<TTimer>();
    Timer1->SetEnabled(false);
    Timer1->SetInterval(1);

    // Names for screen readers, for the controls that show no text of their own.
    //: The name of the picture where the orbits are drawn.
    pic->SetAccessibleName(Tr("TForm1", "Vue des orbites"));
    //: The name of the logo, a link to the program's web page.
    Image1->SetAccessibleName(Tr("TForm1", "Site web de Vostrelle"));
    comup->SetAccessibleName(Tr("TForm1", "Poussée vers le haut"));
    comdown->SetAccessibleName(Tr("TForm1", "Poussée vers le bas"));
    comleft->SetAccessibleName(Tr("TForm1", "Poussée vers la gauche"));
    comright->SetAccessibleName(Tr("TForm1", "Poussée vers la droite"));
    //: The names of the coloured dots beside the radio buttons.
    Shape1->SetAccessibleName(Tr("TForm1", "Couleur du satellite 1 : jaune"));
    Shape2->SetAccessibleName(Tr("TForm1", "Couleur du satellite 2 : vert"));
    Shape3->SetAccessibleName(Tr("TForm1", "Couleur du satellite 3 : rouge"));
    //: The names of the fuel gauges.
    pow1->SetAccessibleName(Tr("TForm1", "Carburant du satellite 1"));
    pow2->SetAccessibleName(Tr("TForm1", "Carburant du satellite 2"));
    pow3->SetAccessibleName(Tr("TForm1", "Carburant du satellite 3"));
    // What the controls do, where their names alone do not say.
    const std::pair<TControl*, std::string> descriptions[] = {
        {Image1, Tr("TForm1", "Ouvre la page web du programme dans le navigateur.")},
        //: The description of the label that names the selected satellite.
        {etiqsat, Tr("TForm1", "Satellite choisi.")},
        //: The radio buttons' descriptions.
        {sat1rad, Tr("TForm1", "Choisit le satellite 1, en jaune.")},
        {sat2rad, Tr("TForm1", "Choisit le satellite 2, en vert.")},
        {sat3rad, Tr("TForm1", "Choisit le satellite 3, en rouge.")},
        {comcls,
         Tr("TForm1", "Efface les traces des orbites, les satellites restent où ils sont.")},
        {comraz, Tr("TForm1",
                    "Ramène tous les satellites au point de départ, hors vol, et remplit leur "
                    "carburant.")},
    };
    for (const auto& [control, description] : descriptions) {
        control->SetAccessibleDescription(description);
    }
    // The commands that act on the chosen satellite say what they do and how it stands.
    const std::pair<TControl*, std::string> commands[] = {
        //: What the thrust buttons do; a screen reader hears the selected satellite's state after
        //: it.
        {comup, Tr("TForm1",
                   "Donne au satellite choisi une unité de vitesse vers le haut, pour une unité "
                   "de son carburant.")},
        {comdown, Tr("TForm1",
                     "Donne au satellite choisi une unité de vitesse vers le bas, pour une unité "
                     "de son carburant.")},
        {comleft, Tr("TForm1",
                     "Donne au satellite choisi une unité de vitesse vers la gauche, pour une "
                     "unité de son carburant.")},
        {comright, Tr("TForm1",
                      "Donne au satellite choisi une unité de vitesse vers la droite, pour une "
                      "unité de son carburant.")},
        //: What Start does; a screen reader hears the selected satellite's state after it.
        {comstart, Tr("TForm1", "Met en vol le satellite choisi.")},
    };
    for (const auto& [control, does] : commands) {
        control->SetAccessibleDescription([this, does = does] {
            return Fill(
                Tr("Spoken", "%1 %2", "what a command does, then how the chosen satellite stands"),
                {does, ChosenState(*this)});
        });
    }
    // The orbit view tells each satellite's state, as its description and as its text.
    pic->SetAccessibleDescription([this] { return FlightDescription(*this); });
    pic->SetAccessibleText([this] { return FlightDescription(*this); });
    // The gauges count their fuel in units.
    for (TProgressBar* gauge : {pow1, pow2, pow3}) {
        gauge->SetAccessibleDescription([gauge] {
            //: A fuel gauge's description: %n units left, %1 the units of a full tank.
            return Fill(
                Tr("Spoken", "%n unité(s) qui restent, %1 au plein. Chaque poussée en prend une.",
                   nullptr, gauge->Position()),
                {std::to_string(kFuelCapacity)});
        });
        gauge->SetAccessibleText([gauge] { return FuelUnits(gauge->Position()); });
    }
    //: The name of the control panel.
    Panel1->SetAccessibleName(Tr("TForm1", "Commandes"));
    //: The name of the group of the three radio buttons.
    Panel1->SetRadioGroupName(Tr("TForm1", "Choix du satellite"));
    // The logo is a link to the program's web page; the markers on the orbit view are decoration,
    // which the view's description covers.
    Image1->SetAccessibleRole(TAccessibleRole::Link);
    for (TShape* marker : {sat1, crashpic, sat2, sat3}) {
        marker->SetAccessibleRole(TAccessibleRole::Decoration);
    }

    // Events.
    OnCreate = [this](TObject* s) { FormCreate(s); };
    comup->OnClick = [this](TObject* s) { comupClick(s); };
    comdown->OnClick = [this](TObject* s) { comdownClick(s); };
    comleft->OnClick = [this](TObject* s) { comleftClick(s); };
    comright->OnClick = [this](TObject* s) { comrightClick(s); };
    comstart->OnClick = [this](TObject* s) { comstartClick(s); };
    sat1rad->OnClick = [this](TObject* s) { sat1radClick(s); };
    sat2rad->OnClick = [this](TObject* s) { sat2radClick(s); };
    sat3rad->OnClick = [this](TObject* s) { sat3radClick(s); };
    comcls->OnClick = [this](TObject* s) { comclsClick(s); };
    comraz->OnClick = [this](TObject* s) { comrazClick(s); };
    Image1->OnClick = [this](TObject* s) { onzorclick(s); };
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
    // With no satellite in flight a tick only plots the three slots where they stand: once such a
    // tick has changed nothing, the next would change nothing either.
    Timer1->Steady = [] { return !(actsat[1] == 1 || actsat[2] == 1 || actsat[3] == 1); };
}

}  // namespace Unit2
