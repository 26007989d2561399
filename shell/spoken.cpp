// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/spoken.h"

#include <QtGlobal>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "orbit/state.h"
#include "orbit/step.h"
#include "platform/language.h"

namespace Unit2 {

using namespace toolkit;

// Every language, French included, takes the form for the number from its own translation.
std::string FuelUnits(int units) {
    //: A satellite's fuel; each thrust uses one unit.
    return Tr("Spoken", "%n unité(s) de carburant", nullptr, units);
}

std::string SatName(int k) {
    //: A satellite's name in the sentences spoken; %1 is its number. The label under the radio
    //: buttons shows the same name.
    return Fill(Tr("Spoken", "Sat %1"), {std::to_string(k)});
}

int ChosenSatellite(const TForm1& form) {
    for (int k = 1; k <= 3; ++k) {
        if (SatRadio(form, k)->Checked()) {
            return k;
        }
    }
    return 0;
}

Side SideOf(std::int32_t x, std::int32_t y) {
    const long long dx = static_cast<long long>(x) - cx;
    const long long dy = static_cast<long long>(y) - cy;
    // A side is named when the point lies more than half as far that way as the other.
    const bool vertical = 2 * std::llabs(dy) > std::llabs(dx);
    const bool horizontal = 2 * std::llabs(dx) > std::llabs(dy);
    if (vertical && horizontal) {
        return dy < 0 ? (dx < 0 ? Side::AboveLeft : Side::AboveRight)
                      : (dx < 0 ? Side::BelowLeft : Side::BelowRight);
    }
    if (vertical) {
        return dy < 0 ? Side::Above : Side::Below;
    }
    if (horizontal) {
        return dx < 0 ? Side::Left : Side::Right;
    }
    return Side::Centre;
}

namespace {

// A side's words in each of the three ways a sentence uses them, in the order of `Side`. The
// same French words are three messages, told apart by how they are used, since other languages
// word them differently after a distance, for a place of impact and before "the Earth".
struct Words {
    const char* source;
    const char* disambiguation;
};
constexpr Words kAfterDistance[] = {
    QT_TRANSLATE_NOOP3("Spoken", "au centre", "where from the Earth"),
    QT_TRANSLATE_NOOP3("Spoken", "au-dessus", "where from the Earth"),
    QT_TRANSLATE_NOOP3("Spoken", "au-dessous", "where from the Earth"),
    QT_TRANSLATE_NOOP3("Spoken", "à gauche", "where from the Earth"),
    QT_TRANSLATE_NOOP3("Spoken", "à droite", "where from the Earth"),
    QT_TRANSLATE_NOOP3("Spoken", "au-dessus et à gauche", "where from the Earth"),
    QT_TRANSLATE_NOOP3("Spoken", "au-dessus et à droite", "where from the Earth"),
    QT_TRANSLATE_NOOP3("Spoken", "au-dessous et à gauche", "where from the Earth"),
    QT_TRANSLATE_NOOP3("Spoken", "au-dessous et à droite", "where from the Earth"),
};
constexpr Words kImpact[] = {
    QT_TRANSLATE_NOOP3("Spoken", "au centre", "where it hit the Earth"),
    QT_TRANSLATE_NOOP3("Spoken", "au-dessus", "where it hit the Earth"),
    QT_TRANSLATE_NOOP3("Spoken", "au-dessous", "where it hit the Earth"),
    QT_TRANSLATE_NOOP3("Spoken", "à gauche", "where it hit the Earth"),
    QT_TRANSLATE_NOOP3("Spoken", "à droite", "where it hit the Earth"),
    QT_TRANSLATE_NOOP3("Spoken", "au-dessus et à gauche", "where it hit the Earth"),
    QT_TRANSLATE_NOOP3("Spoken", "au-dessus et à droite", "where it hit the Earth"),
    QT_TRANSLATE_NOOP3("Spoken", "au-dessous et à gauche", "where it hit the Earth"),
    QT_TRANSLATE_NOOP3("Spoken", "au-dessous et à droite", "where it hit the Earth"),
};
constexpr const char* kOfTheEarth[] = {
    QT_TRANSLATE_NOOP("Spoken", "au centre de la Terre"),
    QT_TRANSLATE_NOOP("Spoken", "au-dessus de la Terre"),
    QT_TRANSLATE_NOOP("Spoken", "au-dessous de la Terre"),
    QT_TRANSLATE_NOOP("Spoken", "à gauche de la Terre"),
    QT_TRANSLATE_NOOP("Spoken", "à droite de la Terre"),
    QT_TRANSLATE_NOOP("Spoken", "au-dessus et à gauche de la Terre"),
    QT_TRANSLATE_NOOP("Spoken", "au-dessus et à droite de la Terre"),
    QT_TRANSLATE_NOOP("Spoken", "au-dessous et à gauche de la Terre"),
    QT_TRANSLATE_NOOP("Spoken", "au-dessous et à droite de la Terre"),
};
constexpr std::size_t kSides = static_cast<std::size_t>(Side::BelowRight) + 1;
static_assert(std::size(kAfterDistance) == kSides && std::size(kImpact) == kSides &&
              std::size(kOfTheEarth) == kSides);

std::string Said(const Words (&words)[kSides], std::int32_t x, std::int32_t y) {
    const Words& w = words[static_cast<std::size_t>(SideOf(x, y))];
    return Tr("Spoken", w.source, w.disambiguation);
}

}  // namespace

std::string SideOfEarth(std::int32_t x, std::int32_t y) {
    return Said(kAfterDistance, x, y);
}

std::string SideOfImpact(std::int32_t x, std::int32_t y) {
    return Said(kImpact, x, y);
}

std::string SideOfTheEarth(std::int32_t x, std::int32_t y) {
    return Tr("Spoken", kOfTheEarth[static_cast<std::size_t>(SideOf(x, y))]);
}

bool InView(const TForm1& form, long long x, long long y) {
    return x >= 0 && y >= 0 && x < form.pic->Width() && y < form.pic->Height();
}

std::string SatelliteState(const TForm1& form, int k) {
    const std::int32_t x = orbit::CanvasX(k);
    const std::int32_t y = orbit::CanvasY(k);
    const std::string fuel = FuelUnits(SatGauge(form, k)->Position());
    if (actsat[k] == 1) {
        const double distance =
            std::hypot(static_cast<double>(x) - cx, static_cast<double>(y) - cy);
        const long long count = std::llround(distance);
        std::string pattern;
        if (InView(form, x, y)) {
            //: A satellite's state: %1 its name, %n its distance, %2 the side of the Earth it is
            //: on ("au-dessus et à droite"), %3 its fuel ("30 unités de carburant").
            pattern = Tr("Spoken", "%1 est en vol, à %n pixel(s) du centre de la Terre, %2, %3.",
                         nullptr, count);
        } else {
            //: The same, for a satellite that has flown beyond the edges of the orbit view.
            pattern = Tr("Spoken",
                         "%1 est en vol hors de la vue, à %n pixel(s) du centre de la Terre, %2, "
                         "%3.",
                         nullptr, count);
        }
        return Fill(pattern, {SatName(k), SideOfEarth(x, y), fuel});
    }
    if (orbit::Crashed(distsat[k])) {
        //: A satellite's state: %1 its name, %2 where it hit the Earth ("à droite"), %3 its fuel.
        return Fill(Tr("Spoken", "%1 s'est écrasé sur la Terre, %2, %3."),
                    {SatName(k), SideOfImpact(x, y), fuel});
    }
    //: A satellite's state before its launch: %1 its name, %2 its fuel ("30 unités de carburant").
    return Fill(Tr("Spoken", "%1 attend au point de départ, %2."), {SatName(k), fuel});
}

std::string FlightDescription(const TForm1& form) {
    //: The orbit view's description, followed by one sentence for each satellite.
    std::string description =
        Tr("Spoken", "La Terre au centre, les satellites et les traces de leurs orbites.");
    for (int k = 1; k <= 3; ++k) {
        description += "\n" + SatelliteState(form, k);
    }
    return description;
}

std::string ChosenState(const TForm1& form) {
    const int k = ChosenSatellite(form);
    // Satellites count from 1, so 0 can stand for no choice and never reaches SatelliteState.
    return k ? SatelliteState(form, k) : HowToChoose();
}

std::string HowToChoose() {
    //: Said when Start or a thrust finds no satellite selected. "Start" and "Sat 1" are the
    //: button's and the satellite's names as the window shows them.
    return Tr("Spoken",
              "Aucun satellite n'est choisi. Depuis Start, la flèche droite choisit Sat 1, puis "
              "les flèches passent d'un satellite à l'autre.");
}

void Tell(TForm1& form, const toolkit::TAnnouncementKind& kind, const std::string& text) {
    form.Announce(kind, text);
    form.pic->AccessibleDescriptionChanged();
    for (int k = 1; k <= 3; ++k) {
        SatGauge(form, k)->AccessibleDescriptionChanged();
    }
}

}  // namespace Unit2
