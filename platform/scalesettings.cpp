// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/scalesettings.h"

#include "platform/language.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <algorithm>
#include <cstdlib>

namespace toolkit {
namespace {

// A scale factor as text: a number from kMinScale to kMaxScale.
bool UsableScale(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return *end == '\0' && value >= kMinScale && value <= kMaxScale;
}

// QT_SCREEN_SCALE_FACTORS: factors separated by ";", each perhaps named for its screen
// ("HDMI-1=2").
bool UsableScreenFactors(const std::string& text) {
    const QStringList entries = QString::fromStdString(text).split(';', Qt::SkipEmptyParts);
    return !entries.isEmpty() && std::all_of(entries.begin(), entries.end(), [](const QString& e) {
        return UsableScale(e.section('=', -1).toStdString());
    });
}

// QT_FONT_DPI: the dots per inch that Qt takes for the screen, and scales by against 96.
bool UsableFontDpi(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos ||
        text.size() > 6) {
        return false;
    }
    const long dpi = std::strtol(text.c_str(), nullptr, 10);
    return dpi >= static_cast<long>(96 * kMinScale) && dpi <= static_cast<long>(96 * kMaxScale);
}

}  // namespace

std::vector<std::string> DropUnusableScaleSettings() {
    // The rules are put in words only for a setting that breaks them.
    const struct {
        const char* name;
        bool (*usable)(const std::string&);
        std::string (*rule)();
    } settings[] = {
        {"QT_SCALE_FACTOR", UsableScale,
         [] {
             //: What a scale setting must be; it ends the warning below, as its %3.
             return Fill(Tr("ScaleSettings", "un nombre de %1 à %2"),
                         {Number(kMinScale), Number(kMaxScale)});
         }},
        {"QT_SCREEN_SCALE_FACTORS", UsableScreenFactors,
         [] {
             return Fill(Tr("ScaleSettings",
                            "des facteurs de %1 à %2, séparés par « ; », chacun peut-être après "
                            "un nom d'écran et « = »"),
                         {Number(kMinScale), Number(kMaxScale)});
         }},
        {"QT_FONT_DPI", UsableFontDpi,
         [] {
             return Fill(Tr("ScaleSettings", "un nombre entier de points par pouce de %1 à %2"),
                         {Number(96 * kMinScale), Number(96 * kMaxScale)});
         }},
    };
    std::vector<std::string> warnings;
    for (const auto& s : settings) {
        // An empty setting is no setting, to Qt as here.
        const char* value = std::getenv(s.name);
        if (value && *value && !s.usable(value)) {
            //: Printed on the terminal after "vostrelle: ": %1 the variable's name, %2 its value,
            //: %3 what it must be ("un nombre de 0,125 à 8").
            warnings.push_back(Fill(Tr("ScaleSettings", "%1=\"%2\" ignoré : ce doit être %3"),
                                    {s.name, value, s.rule()}));
            qunsetenv(s.name);
        }
    }
    return warnings;
}

std::string UnusableScreenScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return {};
    }
    const qreal ratio = screen->devicePixelRatio();
    if (ratio >= kMinScale && ratio <= kMaxScale) {
        return {};
    }
    //: Printed on the terminal after "vostrelle: " before the program ends: %1 the window's
    //: pixels in screen pixels, %2 and %3 the smallest and largest the window supports.
    return Fill(Tr("ScaleSettings",
                   "les réglages d'échelle font ensemble chaque pixel large de %1 pixels de "
                   "l'écran ; la fenêtre en supporte de %2 à %3"),
                {Number(ratio), Number(kMinScale), Number(kMaxScale)});
}

}  // namespace toolkit
