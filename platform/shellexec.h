// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's "open" action for a web address.

#include <functional>
#include <string>

namespace toolkit {

// Asks the desktop to open the address with the user's default handler (a web browser), without
// a shell or a command line in between; true when the desktop reports success.
bool ShellOpen(const std::string& address);

}  // namespace toolkit
