// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/spoken.h"

#include <cmath>
#include <cstdlib>

#include "orbit/state.h"
#include "orbit/step.h"

namespace Unit2 {

using namespace toolkit;

namespace {

// The gauge's position is itself the fuel count. SatGauge throws for k outside 1 to 3, so 0,
// meaning no satellite chosen, must not get here.
std::string Fuel(const TForm1& form, int k) {
    return Units(SatGauge(form, k)->Position()) + " de carburant";
}

}  // namespace

std::string Units(int units) {
    // French keeps the singular for zero as well: 0 gives "0 unité", 2 gives "2 unités".
    return std::to_string(units) + (units > 1 ? " unités" : " unité");
}

std::string SatName(int k) {
    return "Sat " + std::to_string(k);
}

int ChosenSatellite(const TForm1& form) {
    for (int k = 1; k <= 3; ++k) {
        if (SatRadio(form, k)->Checked()) {
            return k;
        }
    }
    return 0;
}

std::string SideOfEarth(std::int32_t x, std::int32_t y) {
    // Widened to 64 bits so that neither the subtraction nor the doubling below can overflow.
    const long long dx = static_cast<long long>(x) - cx;
    const long long dy = static_cast<long long>(y) - cy;
    // A side is named when the point lies more than half as far that way as the other.
    const bool vertical = 2 * std::llabs(dy) > std::llabs(dx);
    const bool horizontal = 2 * std::llabs(dx) > std::llabs(dy);
    // Canvas y grows downwards, so a negative dy lies above the Earth.
    const std::string above = dy < 0 ? "au-dessus" : "au-dessous";
    const std::string side = dx < 0 ? "à gauche" : "à droite";
    // With dx = 30 and dy = -20, 40 > 30 and 60 > 20 give "au-dessus et à droite"; with dy = -10,
    // 20 > 30 fails and "à droite" stands alone.
    if (vertical && horizontal) {
        return above + " et " + side;
    }
    if (vertical) {
        return above;
    }
    if (horizontal) {
        return side;
    }
    // Reached when both offsets are zero: for any other point at least one of the two tests holds.
    return "au centre";
}

bool InView(const TForm1& form, long long x, long long y) {
    return x >= 0 && y >= 0 && x < form.pic->Width() && y < form.pic->Height();
}

std::string SatelliteState(const TForm1& form, int k) {
    const std::int32_t x = orbit::CanvasX(k);
    const std::int32_t y = orbit::CanvasY(k);
    const double distance = std::hypot(static_cast<double>(x) - cx, static_cast<double>(y) - cy);
    const std::string where = "à " + std::to_string(std::lround(distance)) +
                              " pixels du centre de la Terre, " + SideOfEarth(x, y);
    std::string state;
    // Flight is tested first, so the crash distance counts just for a satellite no longer flying;
    // one neither flying nor crashed is waiting.
    if (actsat[k] == 1) {
        state = InView(form, x, y) ? " est en vol, " : " est en vol hors de la vue, ";
        state += where;
    } else if (orbit::Crashed(distsat[k])) {
        state = " s'est écrasé sur la Terre, " + SideOfEarth(x, y);
    } else {
        state = " attend au point de départ";
    }
    return SatName(k) + state + ", " + Fuel(form, k) + ".";
}

std::string FlightDescription(const TForm1& form) {
    std::string description = "La Terre au centre, les satellites et les traces de leurs orbites.";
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
    return "Aucun satellite n'est choisi. Depuis Start, la flèche droite choisit Sat 1, puis les "
           "flèches passent d'un satellite à l'autre.";
}

void Tell(TForm1& form, const char* kind, const std::string& text) {
    form.Announce(kind, text);
    // The view and the gauges build their descriptions when asked, so the flight's state must be
    // up to date before this call.
    form.pic->AccessibleDescriptionChanged();
    for (int k = 1; k <= 3; ++k) {
        SatGauge(form, k)->AccessibleDescriptionChanged();
    }
}

}  // namespace Unit2
