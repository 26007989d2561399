// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The logo's web link.

#include <cstring>
#include <string>

#include "platform/shellexec.h"
#include "shell/unit2.h"

namespace Unit2 {

namespace {

// The program's home page, stored without its scheme.
const char kHomePage[] = "vostrelle.sourceforge.io";

const char kScheme[] = "http://";

// The longest address the desktop is handed, as the fixed 256-character buffer of the original
// design holds it with its terminating zero.
constexpr std::size_t kMaxAddress = 255;

}  // namespace

bool openurl(std::string address) {
    // Only A to Z are lowered; every other character, accented letters included, stays as it is.
    std::string lower = address;
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    // An address is complete when it starts with the scheme; one that only holds it further on
    // (in a query, say) still needs it in front.
    const std::string working = lower.starts_with(kScheme) ? address : kScheme + address;
    // An address too long for the buffer is refused rather than cut short.
    if (working.size() > kMaxAddress) {
        return false;
    }
    return toolkit::ShellOpen(working);
}

void TForm1::onzorclick(TObject* /*Sender*/) {
    openurl(kHomePage);
}

}  // namespace Unit2
