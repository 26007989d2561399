// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QResource>
#include <QTranslator>
#include <algorithm>
#include <climits>
#include <memory>

namespace toolkit {
namespace {

// Where the build puts the translations, and how it names them.
const QString kFolder = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("vostrelle_");
const QString kSuffix = QStringLiteral(".qm");
// The language of the program's own texts, and the tag it is told by when no language of the
// user's matched.
const QString kSource = QStringLiteral("fr");
const char kSourceTag[] = "fr-FR";

struct Chosen {
    TLanguage language;
    std::unique_ptr<QTranslator> own;   // the translation loaded for the user's language
    const QTranslator* used = nullptr;  // the translation the texts come from
};

// The built-in translation `name`, read straight from the program's resource memory, which the
// build leaves uncompressed; null when it is not there.
std::unique_ptr<QTranslator> Load(const QString& name) {
    const QResource qm(kFolder + '/' + kPrefix + name + kSuffix);
    auto translator = std::make_unique<QTranslator>();
    if (qm.isValid() && qm.compressionAlgorithm() == QResource::NoCompression &&
        translator->load(qm.data(), static_cast<int>(qm.size()))) {
        return translator;
    }
    return nullptr;
}

// The French plural forms of the texts that count something ("1 unité", "2 unités"): French
// is the source, so this file holds those texts alone, and every other French text is its
// source as it stands.
const QTranslator* FrenchPlurals() {
    static const std::unique_ptr<QTranslator> plurals = Load(kSource);
    return plurals.get();
}

Chosen Choose() {
    Chosen chosen;
    chosen.language = ChooseLanguage(QLocale::system().uiLanguages(), BuiltInTranslations());
    if (!chosen.language.Translation.empty()) {
        chosen.own = Load(QString::fromStdString(chosen.language.Translation));
        if (!chosen.own) {
            chosen.language = {{}, kSourceTag};
        }
    }
    chosen.used = chosen.own ? chosen.own.get() : FrenchPlurals();
    return chosen;
}

Chosen& Current() {
    static Chosen chosen = Choose();
    return chosen;
}

// "%n" and "%Ln" in `text` replaced by `n`.
QString WithCount(const QString& text, long long n, const QLocale& locale) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += QString::number(n);
            ++i;
        } else if (text[i] == '%' && i + 2 < text.size() && text[i + 1] == 'L' &&
                   text[i + 2] == 'n') {
            out += locale.toString(static_cast<qlonglong>(n));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

TLanguage ChooseLanguage(const QStringList& preferred, const QStringList& translations) {
    for (const QString& tag : preferred) {
        QString name = tag.toLower().replace('-', '_');
        while (!name.isEmpty()) {
            if (name == kSource) {
                return {{}, tag.toStdString()};
            }
            if (translations.contains(name)) {
                return {name.toStdString(), tag.toStdString()};
            }
            const qsizetype cut = name.lastIndexOf('_');
            name.truncate(cut < 0 ? 0 : cut);
        }
    }
    return {{}, kSourceTag};
}

QStringList BuiltInTranslations() {
    // Read from the resources' own listing, without a name filter (which QDir matches with a
    // regular expression, a cost at every start).
    // The French file, the source's plural forms, is no translation.
    QStringList names;
    for (const QString& file : QDir(kFolder).entryList(QDir::Files, QDir::NoSort)) {
        if (file.startsWith(kPrefix) && file.endsWith(kSuffix)) {
            const QString name =
                file.mid(kPrefix.size(), file.size() - kPrefix.size() - kSuffix.size()).toLower();
            if (name != kSource) {
                names << name;
            }
        }
    }
    return names;
}

const TLanguage& UserLanguage() {
    return Current().language;
}

QString Translate(const char* context, const char* source, const char* disambiguation,
                  long long n) {
    const Chosen& chosen = Current();
    QString text;
    if (chosen.used) {
        const int form = n < 0 ? -1 : static_cast<int>(std::min<long long>(n, INT_MAX));
        text = chosen.used->translate(context, source, disambiguation, form);
    }
    if (text.isNull()) {
        text = QString::fromUtf8(source);
    }
    if (n >= 0) {
        text = WithCount(text, n, QLocale(QString::fromStdString(chosen.language.Tag)));
    }
    return text;
}

std::string Tr(const char* context, const char* source, const char* disambiguation, long long n) {
    if (Current().language.Translation.empty() && n < 0) {
        return source;  // French, the source, as it stands
    }
    return Translate(context, source, disambiguation, n).toStdString();
}

std::string Fill(const std::string& pattern, std::initializer_list<std::string> args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < args.size()) {
            out += *(args.begin() + (next - '1'));
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string Number(double value) {
    return QLocale(QString::fromStdString(UserLanguage().Tag)).toString(value).toStdString();
}

void UseQtTranslation(const std::string& translation) {
    // The one installed, owned by the application and gone with it; deleted, it leaves the
    // application's translations.
    static QPointer<QTranslator> installed;
    delete installed;
    const QLocale language(translation.empty() ? kSource : QString::fromStdString(translation));
    if (language.language() == QLocale::English || !QCoreApplication::instance()) {
        return;
    }
    // qtbase_<language>.qm, as Qt's own programs find it: the language's full name first
    // ("pt_BR"), then its first part ("pt"). On Windows the folder is the one beside the program.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator)) {
        installed = translator;
    } else {
        delete translator;
    }
}

void UseTranslationForTests(const QTranslator* translator, const std::string& tag) {
    Chosen& chosen = Current();
    chosen.used = translator ? translator : FrenchPlurals();
    chosen.language = {translator ? std::string("test") : std::string(), tag};
}

}  // namespace toolkit
