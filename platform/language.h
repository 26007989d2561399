// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the program speaks to its user, chosen as Qt programs choose it, and the texts in
// it. The program's own texts are French; every other language is a translation built into the
// program (":/i18n/vostrelle_<language>.qm"), so that nothing is looked up on disk. The user's
// languages are Qt's: LANGUAGE, then LC_ALL, LC_MESSAGES and LANG on Linux, the display
// languages on Windows. The first of them that the program speaks wins; where none does (C and
// POSIX among them), French stands. Under French only the French plural forms are loaded
// (":/i18n/vostrelle_fr.qm", the forms of the texts that count something).
//
// The texts may be asked for before any Qt application exists (the messages of the start),
// so they are looked up in the loaded translation itself, not through QCoreApplication.

#include <QStringList>
#include <string>

class QTranslator;

namespace toolkit {

// The language chosen and its translation.
struct TLanguage {
    std::string Translation;  // the translation's name ("en"); empty for French, the source
    std::string Tag;          // the language tag that screen readers are told ("en-GB", "fr-FR")
};

// The language of the user's list `preferred` (tags such as "en-GB", or "C") that comes first
// among French and the `translations` (names such as "en"): a tag matches a translation by its
// full name or by the name cut at its last '-' or '_', step by step ("en-Latn-GB", "en-Latn",
// "en").
TLanguage ChooseLanguage(const QStringList& preferred, const QStringList& translations);

// The translations built into the program, by name ("en"); French, the source, is not one.
QStringList BuiltInTranslations();

// The user's language, chosen once, and its translation loaded at the same time.
const TLanguage& UserLanguage();

// `source`, a text of the program's in French, in the user's language: the translation found
// under `context` (and `disambiguation`), else the source itself. With `n` not negative the
// translation's plural form for n is taken (the form of the largest int beyond it) and "%n" is
// replaced by n ("%Ln" by n as the language writes numbers). lupdate reads every call as
// QCoreApplication::translate.
QString Translate(const char* context, const char* source, const char* disambiguation = nullptr,
                  long long n = -1);
// The same, as UTF-8.
std::string Tr(const char* context, const char* source, const char* disambiguation = nullptr,
               long long n = -1);

// `pattern` with its "%1" to "%9" replaced by `args`, in one pass, so that an argument's own
// "%2" stays as it is.
std::string Fill(const std::string& pattern, std::initializer_list<std::string> args);

// A number as the user's language writes it ("0.125", "0,125").
std::string Number(double value);

// Qt's own texts (a scroll bar's menu, the error box's buttons, what screen readers are told of
// a control's role and actions) in the language of `translation` (a translation's name, as in
// TLanguage; empty for French): Qt's translation for that language, read from Qt's translations
// folder, is installed in the Qt application in place of the one an earlier call installed.
// English, Qt's own language, needs none; a language Qt has no file for keeps Qt's English. Called
// once a Qt application exists, before its windows are made.
void UseQtTranslation(const std::string& translation);

// For tests: the translation `translator` (null for French, with its plural forms) stands for
// the user's own, with `tag`, until it is called again; the translator stays the caller's.
void UseTranslationForTests(const QTranslator* translator, const std::string& tag);

}  // namespace toolkit
