// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window tells a screen reader of the flight, in short sentences in the user's language:
// each satellite's state, the messages spoken as things happen, and the satellite chosen. Each
// sentence is translated whole, its parts given as arguments.

#include <cstdint>
#include <string>

#include "shell/unit2.h"

namespace Unit2 {

// The kinds of message, each spoken at most once a second: a crash must be heard whatever comes
// after it; of the fuel left after thrusts, of how to choose a satellite and of the satellites
// leaving the view and coming back, the latest counts.
inline constexpr toolkit::TAnnouncementKind kLaunchSaid{"launch", toolkit::TAnnouncement::Done};
inline constexpr toolkit::TAnnouncementKind kCrashSaid{"crash", toolkit::TAnnouncement::Event};
inline constexpr toolkit::TAnnouncementKind kViewSaid{"view", toolkit::TAnnouncement::Change};
inline constexpr toolkit::TAnnouncementKind kChoiceSaid{"choice", toolkit::TAnnouncement::Refused};
inline constexpr toolkit::TAnnouncementKind kFuelSaid{"fuel", toolkit::TAnnouncement::Count};
inline constexpr toolkit::TAnnouncementKind kClearSaid{"clear", toolkit::TAnnouncement::Done};
inline constexpr toolkit::TAnnouncementKind kResetSaid{"reset", toolkit::TAnnouncement::Done};

// "24 unités de carburant", "1 unité de carburant".
std::string FuelUnits(int units);

// "Sat 1", "Sat 2", "Sat 3": the satellite as the label names it.
std::string SatName(int k);

// The satellite whose radio button is checked; 0 when none is.
int ChosenSatellite(const TForm1& form);

// Where the canvas pixel (x, y) lies from the Earth's centre.
enum class Side { Centre, Above, Below, Left, Right, AboveLeft, AboveRight, BelowLeft, BelowRight };
Side SideOf(std::int32_t x, std::int32_t y);

// A side in words, as it follows a distance from the Earth's centre: "au-dessus et à droite".
std::string SideOfEarth(std::int32_t x, std::int32_t y);
// A side in words, as it tells where a satellite hit the Earth: "au-dessus et à droite".
std::string SideOfImpact(std::int32_t x, std::int32_t y);
// A side in words, of the Earth: "au-dessus et à droite de la Terre".
std::string SideOfTheEarth(std::int32_t x, std::int32_t y);

// Whether the canvas pixel (x, y) lies within the orbit view.
bool InView(const TForm1& form, long long x, long long y);

// Satellite k's state: waiting at the launch point, in flight (within the view or outside it) or
// crashed, where it is from the Earth, and its fuel.
std::string SatelliteState(const TForm1& form, int k);

// The orbit view as a screen reader describes it: what it shows, then each satellite's state,
// one sentence a line.
std::string FlightDescription(const TForm1& form);

// What a command acts on: the chosen satellite's state, or how to choose one.
std::string ChosenState(const TForm1& form);

// Said when Start or a thrust finds no satellite chosen.
std::string HowToChoose();

// Speaks `text` as a message of `kind`, and tells screen readers that the states described
// have changed.
void Tell(TForm1& form, const toolkit::TAnnouncementKind& kind, const std::string& text);

}  // namespace Unit2
