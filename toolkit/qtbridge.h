// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Conversions between the toolkit's values and Qt's, for the toolkit's own sources only.

#include <QColor>
#include <QFont>
#include <QPalette>

#include "toolkit/control.h"
#include "toolkit/types.h"

namespace toolkit {

// The widget that shows a control.
QWidget* WidgetOf(const TControl& control);

// The colour a TColor stands for; colours of the desktop's palette are looked up in it.
QColor ToQColor(TColor color, const QPalette& palette);
QColor ToQColor(TColor color);

// The Qt font for a TFont, at its pixel height, drawn with the built-in font of its face where one
// is registered (see toolkit/fonts.h).
QFont ToQFont(const TFont& font);

// Widget coordinates are kept within a range where Qt's own arithmetic on them cannot overflow; a
// control placed farther out is off every screen anyway.
int ClampToScreen(int coordinate);

}  // namespace toolkit
