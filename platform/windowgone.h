// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Notices that a top-level window was taken away by someone other than Qt: another X client may
// destroy any window, and Qt, which still believes in it, would run on with nothing on the screen.

#include <QAbstractNativeEventFilter>
#include <functional>
#include <memory>

class QWindow;

namespace toolkit {

// Calls `gone` from the event loop when the platform window of the window that `window` gives
// (asked each time, since a window may be given a new one, and null once the window is gone) is
// destroyed while Qt still holds it. Watches for as long as the returned object lives; nothing on
// platforms where no other client can destroy the program's windows.
std::unique_ptr<QAbstractNativeEventFilter> WatchWindowGone(std::function<const QWindow*()> window,
                                                            std::function<void()> gone);

}  // namespace toolkit
