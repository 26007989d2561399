// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What Qt 6.4's AT-SPI bridge has to be told when the desktop's accessibility status turns on,
// and the only place where the program reaches into Qt's private parts (Qt 6.4 on Linux alone;
// later Qt follows the status itself). The bridge asks the status when the accessibility bus
// appears on the session bus and never again. Where the bus is announced on the X display (the
// root window's AT_SPI_BUS, which X11 desktops set), Qt connects to it at start and takes itself
// for enabled, but says so to its bridge before the bridge listens: the bridge stays off, and
// asking the status again changes nothing for it.

namespace toolkit {

// Brings Qt's bridge on, once the current event is done: has it join the accessibility bus it is
// connected to already, or otherwise ask the status again and join the bus if the status says
// "enabled", as it does when the bus appears. Nothing if it is on. False where there is no such
// bridge (another window system, no accessibility) or what it is told is not found.
bool BringQtBridgeOn();

}  // namespace toolkit
