// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Off Windows there is no UI Automation: screen readers hear the notifications through Qt's own
// bridge (AT-SPI on Linux).
#include "platform/uianotification.h"

namespace platform {

bool RaiseUiaNotification(quintptr, UiaNotificationKind, UiaNotificationProcessing, const QString&,
                          const QString&) {
    return false;
}

}  // namespace platform
