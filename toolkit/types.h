// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Basic types shared by every component of the toolkit: colours, the root object and the event
// signature of the program's handlers.

#include <cstdint>
#include <functional>

namespace toolkit {

// A colour as 0x00RRGGBB. Values with the top byte set name a colour of the desktop's palette,
// resolved when the colour is used, so that the window follows the desktop's theme.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clNavy = 0x000080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0xFF0000;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0xFFFF00;
inline constexpr TColor clAqua = 0x00FFFF;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clBtnFace = 0xFF000001;     // face of buttons and dialogs
inline constexpr TColor clWindowText = 0xFF000002;  // text on windows

constexpr std::uint8_t RedOf(TColor c) {
    return static_cast<std::uint8_t>(c >> 16);
}
constexpr std::uint8_t GreenOf(TColor c) {
    return static_cast<std::uint8_t>(c >> 8);
}
constexpr std::uint8_t BlueOf(TColor c) {
    return static_cast<std::uint8_t>(c);
}

// The root of every object that can be the sender of an event.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

// A handler of a plain event; the sender is the object whose event fired.
using TNotifyEvent = std::function<void(TObject* Sender)>;

enum class TCursor { crDefault, crHandPoint };

}  // namespace toolkit
