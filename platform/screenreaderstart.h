// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lets a screen reader that starts after the program read it. Qt 6.4 shows the program to screen
// readers only if the desktop's accessibility status says "enabled" when the program starts, and
// does not follow that status afterwards; the watch follows it for Qt, so that the program can be
// read from the moment a screen reader turns the status on, on a desktop that announces the
// accessibility bus on the X display too. With no screen reader, it costs one subscription to the
// session bus's signal and one look at the status at start, and nothing after.

#include <QObject>
#include <memory>

namespace toolkit {

// Watches for as long as the returned object lives; nothing where Qt follows the status itself
// or has no accessibility bus.
std::unique_ptr<QObject> WatchScreenReaderStart();

}  // namespace toolkit
