// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/screenreaderstart.h"

namespace toolkit {

// Where Qt follows the accessibility status itself, or there is none to follow.
std::unique_ptr<QObject> WatchScreenReaderStart() {
    return nullptr;
}

}  // namespace toolkit
