// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The machine's installed fonts, kept out of the program's sight.

namespace toolkit {

// From here on the font system knows the fonts registered with it and none of the machine's: it
// reads no font configuration and lists no installed font, which on a desktop with many fonts is
// much of the program's start-up. A font that names a face not registered is then drawn with the
// registered font closest to it. Where Qt does not draw through fontconfig, nothing changes.
// Once per process; later calls do nothing.
void HideMachineFonts();

}  // namespace toolkit
