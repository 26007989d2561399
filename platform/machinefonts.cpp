// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/machinefonts.h"

#ifdef VOSTRELLE_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace toolkit {

void HideMachineFonts() {
#ifdef VOSTRELLE_HAVE_FONTCONFIG
    static const bool hidden = [] {
        FcConfig* own = FcConfigCreate();
        // The library keeps a reference of its own to the configuration it makes current.
        const bool current = own && FcConfigSetCurrent(own);
        if (own) {
            FcConfigDestroy(own);
        }
        return current;
    }();
    (void)hidden;
#endif
}

}  // namespace toolkit
