// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scale settings of the environment (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, QT_FONT_DPI).
// Qt meets scale settings that are not usable numbers with a process that has no window; these
// checks leave such a setting out with one clear line, and refuse settings that together scale
// the window beyond what it can carry.

#include <string>
#include <vector>

namespace toolkit {

// The scale factors taken. Real screens go to about 4 device pixels per pixel; beyond 8 the
// window's backing store alone runs to hundreds of megabytes, soon past what X11 can make (32767
// pixels a side). Below 1/8 the window is a speck, and soon it has no pixel at all.
constexpr double kMinScale = 0.125;
constexpr double kMaxScale = 8.0;

// Removes each scale setting of the environment that is not a usable number, before Qt reads it;
// returns one warning for each.
std::vector<std::string> DropUnusableScaleSettings();

// Once the application exists: why the primary screen's scale, as every setting together makes
// it, cannot carry the window. Empty when it can.
std::string UnusableScreenScale();

}  // namespace toolkit
