// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/program.h"

#include "programfacts.h"
#include "shell/unit2.h"

namespace Unit2 {

void BuildProgram(toolkit::TApplication& application) {
    application.SetIdentity(
        {facts::kName, facts::kVersion, facts::kDesktopId, facts::kIcon, "fr-FR"});
    // The layout names the faces of its design; the program draws them with the metric-compatible
    // Liberation fonts it carries, so that its texts are the same pixels on every machine.
    application.BuiltInFace(facts::kWindowFace, {facts::kSansRegular, facts::kSansBold});
    application.BuiltInFace(facts::kLabelFace, {facts::kSerifItalic});
    application.Initialize();
    application.SetTitle("Vostrelle");
    application.CreateForm(Form1);
}

}  // namespace Unit2
