// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/program.h"

#include "platform/language.h"
#include "programfacts.h"
#include "shell/unit2.h"

namespace Unit2 {

void BuildProgram(toolkit::TApplication& application) {
    // The texts are in the user's language, and screen readers are told which.
    application.SetIdentity({facts::kName, facts::kVersion, facts::kDesktopId, facts::kIcon,
                             toolkit::UserLanguage().Tag});
    // The layout names the faces of its design; the program draws them with the metric-compatible
    // Liberation fonts it carries, so that its texts are the same pixels on every machine.
    application.BuiltInFace(facts::kWindowFace, {facts::kSansRegular, facts::kSansBold});
    application.BuiltInFace(facts::kLabelFace, {facts::kSerifItalic});
    application.Initialize();
    // Qt's own words too (a scroll bar's menu, the error box's buttons), before any window exists.
    toolkit::UseQtTranslation(toolkit::UserLanguage().Translation);
    application.SetTitle(toolkit::Tr("TForm1", "Vostrelle", "the program's title"));
    application.CreateForm(Form1);
}

}  // namespace Unit2
