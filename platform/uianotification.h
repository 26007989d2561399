// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A UI Automation notification raised on a window, for a Windows screen reader (Narrator, NVDA,
// JAWS) to speak. The platform's call is looked up at run time in the UI Automation core that Qt
// has already loaded for a screen reader: the program loads nothing for it, and starts where the
// call is missing.

#include <QString>
#include <QtGlobal>

namespace platform {

// A notification's kind and the way a screen reader should process it beside others, numbered as
// Windows numbers them.
enum class UiaNotificationKind {
    ItemAdded = 0,
    ItemRemoved,
    ActionCompleted,
    ActionAborted,
    Other
};
enum class UiaNotificationProcessing {
    ImportantAll = 0,  // each one said, none dropped for a later one
    ImportantMostRecent,
    All,
    MostRecent,
    CurrentThenMostRecent,
};

// Raises the notification `text` from the top-level native window `window` (the window's own
// element), under `activity`, which names its kind to the screen reader. Does nothing where no
// screen reader has asked for a window of the process (UI Automation is not loaded), where none
// listens now, where Windows lacks the call (before Windows 10 1709), and off Windows. Whether
// it was raised.
bool RaiseUiaNotification(quintptr window, UiaNotificationKind kind,
                          UiaNotificationProcessing processing, const QString& text,
                          const QString& activity);

}  // namespace platform
