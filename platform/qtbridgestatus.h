// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one step that Qt 6.4's AT-SPI bridge has to be told to take, and the only place where the
// program reaches into Qt's private parts (Qt 6.4 on Linux alone; later Qt follows the
// accessibility status itself). The bridge asks the desktop's accessibility status when the
// accessibility bus appears on the session bus and never again; asked again, it takes the same
// step: it joins the bus if the status says "enabled", and otherwise takes note that it is not.

namespace toolkit {

// Has Qt's bridge ask the accessibility status again, once the current event is done. False where
// there is no such bridge (another window system, no accessibility) or its step is not found.
bool AskQtBridgeForStatus();

// Whether Qt's bridge is connected to the accessibility bus without having joined it. Qt 6.4 is
// left so when it finds the bus announced on the X display at start while the status says "not
// enabled": the bridge then counts itself as enabled but never comes on, and a later "enabled"
// changes nothing for it until it has been asked once more.
bool QtBridgeConnectedButOff();

}  // namespace toolkit
