// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shellexec.h"

#include <QDesktopServices>
#include <QUrl>

namespace toolkit {

// Tolerant parsing mends small slips such as a bare space; an empty or unreadable address returns
// false before the desktop is asked.
bool ShellOpen(const std::string& address) {
    const QUrl url(QString::fromStdString(address), QUrl::TolerantMode);
    if (!url.isValid()) {
        return false;
    }
    return QDesktopServices::openUrl(url);
}

}  // namespace toolkit
