// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/timersource.h"

namespace toolkit {

// Without a kernel clock of its own, the platform's wakeups come from a precise Qt timer.
std::unique_ptr<TimerSource> MakeTimerSource(std::function<void()> wake) {
    return MakeQtTimerSource(std::move(wake));
}

}  // namespace toolkit
