// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qtbridge.h"

#include <QApplication>
#include <algorithm>

#include "toolkit/fonts.h"

namespace toolkit {

QWidget* WidgetOf(const TControl& control) {
    return control.Widget();
}

QColor ToQColor(TColor color, const QPalette& palette) {
    switch (color) {
        case clBtnFace:
            return palette.color(QPalette::Button);
        case clWindowText:
            return palette.color(QPalette::WindowText);
        default:
            return QColor(RedOf(color), GreenOf(color), BlueOf(color));
    }
}

QColor ToQColor(TColor color) {
    return ToQColor(color, QApplication::palette());
}

QFont ToQFont(const TFont& font) {
    QFont f(FamilyFor(font.Name));
    f.setPixelSize(font.Height);
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    // The glyphs are rendered the same way whatever the desktop's font settings say: greyscale
    // antialiasing, and hinting along the vertical only (what fontconfig's "slight" gives), so
    // that the built-in fonts give the same pixels on every machine. The captions are plain
    // Latin text, set glyph by glyph without the font's ligatures: no shaping engine is needed.
    f.setHintingPreference(QFont::PreferVerticalHinting);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias |
                                            QFont::PreferNoShaping));
    return f;
}

int ClampToScreen(int coordinate) {
    constexpr int limit = 1 << 24;
    return std::clamp(coordinate, -limit, limit);
}

}  // namespace toolkit
