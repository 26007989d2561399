// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/scalesettings.h"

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
    const struct {
        const char* name;
        bool (*usable)(const std::string&);
        const char* rule;
    } settings[] = {
        {"QT_SCALE_FACTOR", UsableScale, "a number from 0.125 to 8"},
        {"QT_SCREEN_SCALE_FACTORS", UsableScreenFactors,
         "factors from 0.125 to 8, separated by \";\", each perhaps after a screen name "
         "and \"=\""},
        {"QT_FONT_DPI", UsableFontDpi, "a whole number of dots per inch from 12 to 768"},
    };
    std::vector<std::string> warnings;
    for (const auto& s : settings) {
        // An empty setting is no setting, to Qt as here.
        const char* value = std::getenv(s.name);
        if (value && *value && !s.usable(value)) {
            warnings.push_back(std::string(s.name) + "=\"" + value + "\" ignored: it must be " +
                               s.rule);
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
    return "the scale settings together make each pixel " + QString::number(ratio).toStdString() +
           " device pixels wide on the screen; from " + QString::number(kMinScale).toStdString() +
           " to " + QString::number(kMaxScale).toStdString() + " can carry the window";
}

}  // namespace toolkit
