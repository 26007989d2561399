// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program in the user's language: the language chosen from the user's settings as Qt reads
// them (each case a program of its own, started with those settings), the window's captions,
// names, descriptions and what is said of a flight in that language, each caption of each
// built-in language within its control at every scale, every translation complete with the
// arguments of its source, and no text the user meets that bypasses the translations.

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>
#include <cstdio>
#include <map>
#include <set>

#include "orbit/state.h"
#include "platform/language.h"
#include "platform/scalesettings.h"
#include "platform/startcheck.h"
#include "shell/spoken.h"
#include "tests/program.h"
#include "tests/testsdir.h"
#include "toolkit/exception.h"

using namespace toolkit;
using namespace Unit2;
using testing::Program;

namespace {

// The part a child runs, and the scale it checks the captions at.
const char kChild[] = "VOSTRELLE_LANGUAGES_CHILD";

// --- What the window says, gathered in one program -----------------------------------------

QStringList* heard = nullptr;

void Listen(QAccessibleEvent* event) {
    if (heard && event->type() == QAccessible::ObjectShow && event->accessibleInterface() &&
        event->accessibleInterface()->role() == QAccessible::Notification) {
        *heard << event->accessibleInterface()->text(QAccessible::Name);
    }
}

void Walk(QAccessibleInterface* node, QStringList& lines) {
    if (!node) {
        return;
    }
    lines << "name\t" + node->text(QAccessible::Name);
    if (const QString d = node->text(QAccessible::Description); !d.isEmpty()) {
        lines << "description\t" + d;
    }
    if (QAccessibleTextInterface* text = node->textInterface()) {
        lines << "text\t" + text->text(0, text->characterCount());
    }
    for (int i = 0; i < node->childCount(); ++i) {
        Walk(node->child(i), lines);
    }
}

// The window's captions, its accessible tree's names, descriptions and texts (with no satellite
// chosen, with satellite 1 chosen and in flight, and once it has crashed), and what is said as
// satellite 1 is chosen, steered, launched and flown until it crashes, then as the trails are
// cleared and the scene reset. Gathered in the program's own language, whichever it is.
QStringList WhatTheWindowSays() {
    QStringList lines;
    QStringList said;
    heard = &said;
    QAccessible::installUpdateHandler(Listen);
    TestAccess::ListenAsScreenReader(Listen);
    {
        Program p(false);
        p.show();
        TForm1& f = p.form();
        lines << "caption\tForm1\t" + QString::fromStdString(f.Caption());
        lines << "title\t" + QString::fromStdString(p.app().Title());
        for (TButton* b : {f.comstart, f.comcls, f.comraz}) {
            lines << "caption\t" + QString::fromStdString(b->Name()) + '\t' +
                         QString::fromStdString(b->Caption());
        }
        for (TRadioButton* r : {f.sat1rad, f.sat2rad, f.sat3rad}) {
            lines << "caption\t" + QString::fromStdString(r->Name()) + '\t' +
                         QString::fromStdString(r->Caption());
        }
        lines << "caption\tetiqsat\t" + QString::fromStdString(f.etiqsat->Caption());
        Walk(QAccessible::queryAccessibleInterface(TestAccess::Widget(f)), lines);
        f.comup->Press();  // none chosen
        f.sat1rad->UserCheck();
        lines << "caption\tetiqsat\t" + QString::fromStdString(f.etiqsat->Caption());
        f.comright->Press();
        f.comstart->Press();
        p.tick(10);
        Walk(QAccessible::queryAccessibleInterface(TestAccess::Widget(f)), lines);
        for (int i = 0; i < 200000 && actsat[1] == 1; ++i) {
            p.tick();
        }
        Walk(QAccessible::queryAccessibleInterface(TestAccess::Widget(f)), lines);
        f.comcls->Press();
        f.comraz->Press();
        p.refresh();
    }
    TestAccess::ListenAsScreenReader(nullptr);
    QAccessible::installUpdateHandler(nullptr);
    heard = nullptr;
    for (const QString& s : said) {
        lines << "said\t" + s;
    }
    for (QString& line : lines) {
        line.replace('\n', QLatin1String("\\n"));
    }
    return lines;
}

// --- Whether each caption fits its control --------------------------------------------------

// Each caption of the window that does not fit the room its control's style gives its text.
QStringList Misfits(TForm1& f, const QString& language) {
    QStringList misfits;
    const auto check = [&](TControl* control, const std::string& caption, QStyle::SubElement room) {
        QWidget* w = TestAccess::Widget(*control);
        QStyleOptionButton option;
        option.initFrom(w);
        option.text = QString::fromStdString(caption);
        const QRect inside = w->style()->subElementRect(room, &option, w);
        const QFontMetrics metrics(w->font(), w);
        const int width = metrics.horizontalAdvance(option.text);
        if (width > inside.width() || metrics.height() > inside.height()) {
            misfits << QStringLiteral("%1: %2 \"%3\" needs %4 x %5, has %6 x %7")
                           .arg(language, QString::fromStdString(control->Name()), option.text)
                           .arg(width)
                           .arg(metrics.height())
                           .arg(inside.width())
                           .arg(inside.height());
        }
    };
    for (TButton* b : {f.comstart, f.comcls, f.comraz}) {
        check(b, b->Caption(), QStyle::SE_PushButtonContents);
    }
    for (TRadioButton* r : {f.sat1rad, f.sat2rad, f.sat3rad}) {
        check(r, r->Caption(), QStyle::SE_RadioButtonContents);
    }
    // The label takes the width of its text: it must stay within the panel's bevels.
    for (const char* name : {"Sat 1", "Sat 2", "Sat 3", "No Sat"}) {
        f.etiqsat->SetCaption(Tr("TForm1", name, "the label"));
        if (f.etiqsat->Left() + f.etiqsat->Width() > f.Panel1->Width() - 2) {
            misfits << QStringLiteral("%1: etiqsat \"%2\" reaches %3 of the panel's %4")
                           .arg(language, QString::fromStdString(f.etiqsat->Caption()))
                           .arg(f.etiqsat->Left() + f.etiqsat->Width())
                           .arg(f.Panel1->Width() - 2);
        }
    }
    return misfits;
}

// Every built-in language, French first, with each caption that does not fit.
QStringList MisfitsOfEveryLanguage() {
    QStringList misfits;
    QStringList languages = BuiltInTranslations();
    languages.prepend(QString());
    for (const QString& language : languages) {
        QTranslator translator;
        if (!language.isEmpty() && !translator.load(":/i18n/vostrelle_" + language + ".qm")) {
            misfits << language + ": cannot be loaded";
            continue;
        }
        UseTranslationForTests(language.isEmpty() ? nullptr : &translator,
                               language.isEmpty() ? "fr-FR" : language.toStdString());
        Program p(false);
        p.show();
        const QString name = language.isEmpty() ? QStringLiteral("fr") : language;
        misfits << Misfits(p.form(), name);
        // To look at: VOSTRELLE_LANGUAGES_SHOTS names a folder for a picture of each window.
        if (const QString shots = qEnvironmentVariable("VOSTRELLE_LANGUAGES_SHOTS");
            !shots.isEmpty()) {
            TestAccess::Widget(p.form())->grab().save(
                shots + '/' + name + '-' + qEnvironmentVariable("QT_SCALE_FACTOR", "1") + ".png");
        }
    }
    UseTranslationForTests(nullptr, "fr-FR");
    return misfits;
}

// --- Qt's own texts ----------------------------------------------------------------------------

// The languages whose Qt texts are checked: French, the program's own (empty), and every other
// built-in translation but English, whose Qt texts are Qt's own.
QStringList LanguagesWithQtTexts() {
    QStringList languages{QString()};
    for (const QString& language : BuiltInTranslations()) {
        if (language != QLatin1String("en")) {
            languages << language;
        }
    }
    return languages;
}

// Whether Qt's translations folder holds Qt's own translations: on Linux Debian's
// qt6-translations-l10n does (tools/deps.sh --test installs it); the Qt for Windows that the
// tests run with under Wine has none, which the deployed program carries beside it instead.
bool QtTranslationsHere() {
#ifdef Q_OS_LINUX
    return true;
#else
    return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_fr.qm");
#endif
}

// `source` of Qt's `context` as Qt's translation for `language` (empty for French) says it, read
// here from Qt's own file; as it stands for English.
QString QtSays(const QString& language, const char* context, const char* source) {
    if (language == QLatin1String("en")) {
        return QString::fromUtf8(source);
    }
    QTranslator qt;
    if (!qt.load(QLocale(language.isEmpty() ? QStringLiteral("fr") : language),
                 QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return QStringLiteral("(no Qt translation for %1 in %2)")
            .arg(language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    return qt.translate(context, source);
}

// The texts of the menu that `widget` opens for a right click in its middle, closed as it opens.
QStringList ContextMenuOf(QWidget* widget) {
    QStringList texts;
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* action : menu->actions()) {
                if (!action->isSeparator()) {
                    texts << action->text();
                }
            }
            menu->close();
        }
    });
    closer.start();
    const QPoint middle = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, middle, widget->mapToGlobal(middle));
    QApplication::sendEvent(widget, &event);
    return texts;
}

// The menu of the vertical scroll bar of `p`'s window made smaller than its layout.
QStringList ScrollBarMenu(Program& p) {
    p.show();
    QWidget* w = TestAccess::Widget(p.form());
    w->resize(300, 200);
    p.refresh();
    auto* scroll = w->findChild<QAbstractScrollArea*>();
    if (!scroll || !scroll->verticalScrollBar()->isVisible()) {
        return {"no scroll bar"};
    }
    return ContextMenuOf(scroll->verticalScrollBar());
}

// That menu as Qt's translation for `language` says it.
QStringList QtScrollBarMenu(const QString& language) {
    QStringList menu;
    for (const char* source :
         {"Scroll here", "Top", "Bottom", "Page up", "Page down", "Scroll up", "Scroll down"}) {
        menu << QtSays(language, "QScrollBar", source);
    }
    return menu;
}

int Child(const QByteArray& part, int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList lines;
    if (part == "texts") {
        lines =
            QStringList{"tag\t" + QString::fromStdString(UserLanguage().Tag)} + WhatTheWindowSays();
    } else if (part == "qt") {
        Program p(false);
        lines = ScrollBarMenu(p);
    } else {
        lines = MisfitsOfEveryLanguage();
    }
    for (const QString& line : lines) {
        std::fputs((line + '\n').toUtf8().constData(), stdout);
    }
    return 0;
}

// Runs this program's `part` with the language settings cleared and then `settings` given;
// its lines.
QStringList RunChild(const QByteArray& part, const QStringList& settings) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        env.remove(name);
    }
    env.insert(kChild, part);
    for (const QString& setting : settings) {
        env.insert(setting.section('=', 0, 0), setting.section('=', 1));
    }
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForFinished(300000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0) {
        child.kill();
        return {"the child failed"};
    }
    return QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// French left in a text: a letter of French's own or one of its common short words.
bool HasFrench(const QString& text) {
    static const QRegularExpression french(
        QStringLiteral("[àâçéèêëîïôûùüÿœÀÂÇÉÈÊÎÔÛ]|\\b(le|la|les|de|du|des|est|et|une|un|au|aux|"
                       "vol|vue|Terre|unité|unités|carburant|choisi|Aucun|Efface|Poussée)\\b"));
    return french.match(text).hasMatch();
}

// The lines the window says in `language` (patterns of whole lines): its captions, some of its
// names and descriptions, and what it says of a flight from the launch to the crash.
QStringList SaidIn(const QString& language) {
    const auto exact = [](const QStringList& lines) {
        QStringList patterns;
        for (const QString& line : lines) {
            patterns << QRegularExpression::escape(line);
        }
        return patterns;
    };
    const QStringList everywhere =
        exact({"caption\tcomstart\tStart", "caption\tetiqsat\tNo Sat", "caption\tetiqsat\tSat 1",
               "caption\tsat2rad\tSat2", "caption\tsat3rad\tsat3"});
    if (language == "en") {
        return everywhere +
               exact({"caption\tcomcls\tClear orbits", "caption\tcomraz\tReset", "name\tThrust up",
                      "name\tSatellite 1 fuel", "name\tSatellite 1 colour: yellow",
                      "name\tSatellite selection", "description\tSelects satellite 1 (yellow).",
                      "text\t30 units of fuel",
                      "said\tNo satellite is selected. From the Start button, press the Right "
                      "arrow key to select Sat 1. The arrow keys then move from one satellite to "
                      "the next.",
                      "said\tSat 1 has been launched.", "said\tThe orbit trails have been cleared.",
                      "said\tReset. The satellites are waiting at the launch point with full "
                      "tanks.",
                      "description\t29 units left, 30 when full. Each thrust uses one."}) +
               QStringList{
                   "said\tSat 1 has crashed into the Earth (at|on) the [a-z ]+\\.",
                   "description\tThe Earth at the centre, the satellites and the trails of their "
                   "orbits\\.\\\\nSat 1 has crashed into the Earth .*",
                   "description\tGives the selected satellite one unit of speed to the right, "
                   "using one unit of its fuel\\. Sat 1 is in flight, .*",
                   "description\tThe Earth at the centre, the satellites and the trails of their "
                   "orbits\\.\\\\nSat 1 is in flight, [0-9,]+ pixels from the centre of the "
                   "Earth, [a-z ]+, with 29 units of fuel\\.\\\\nSat 2 is waiting at the launch "
                   "point with 30 units of fuel\\..*"};
    }
    if (language == "de") {
        return everywhere +
               exact({"caption\tcomcls\tBahnen löschen", "caption\tcomraz\tZurücksetzen",
                      "name\tSchub nach oben", "name\tTreibstoff von Satellit 1",
                      "name\tSatellitenauswahl", "description\tWählt Satellit 1 (gelb) aus.",
                      "text\t30 Einheiten Treibstoff",
                      "said\tKein Satellit ausgewählt. Von der Schaltfläche Start aus wählt die "
                      "Pfeiltaste nach rechts Sat 1. Danach wechseln die Pfeiltasten von einem "
                      "Satelliten zum nächsten.",
                      "said\tSat 1 wurde gestartet.", "said\tDie Bahnspuren wurden gelöscht.",
                      "said\tZurückgesetzt. Die Satelliten warten vollgetankt am Startpunkt.",
                      "description\tNoch 29 Einheiten, 30 bei vollem Tank. Jeder Schub "
                      "verbraucht eine."}) +
               QStringList{"said\tSat 1 ist [a-z ]+ auf der Erde aufgeschlagen\\.",
                           "description\tDie Erde in der Mitte, die Satelliten und die Spuren "
                           "ihrer Bahnen\\.\\\\nSat 1 ist im Flug, [0-9.]+ Pixel vom "
                           "Erdmittelpunkt entfernt, [a-z ]+, mit 29 Einheiten Treibstoff\\."
                           "\\\\nSat 2 wartet mit 30 Einheiten Treibstoff am Startpunkt\\..*"};
    }
    if (language == "es") {
        return everywhere +
               exact({"caption\tcomcls\tBorrar órbitas", "caption\tcomraz\tReiniciar",
                      "name\tImpulso hacia arriba", "name\tCombustible del satélite 1",
                      "name\tSelección de satélite",
                      "description\tSelecciona el satélite 1 (amarillo).",
                      "text\t30 unidades de combustible",
                      "said\tNo hay ningún satélite seleccionado. Desde el botón Start, pulse la "
                      "tecla de flecha derecha para seleccionar Sat 1. Después, las flechas pasan "
                      "de un satélite a otro.",
                      "said\tSe ha lanzado Sat 1.",
                      "said\tSe han borrado los rastros de las órbitas.",
                      "said\tReinicio. Los satélites esperan en el punto de lanzamiento con el "
                      "depósito lleno.",
                      "description\tQuedan 29 unidades, 30 con el depósito lleno. Cada impulso "
                      "gasta una."}) +
               QStringList{"said\tSat 1 se ha estrellado contra la Tierra (por|en) [a-z ]+\\.",
                           "description\tLa Tierra en el centro, los satélites y los rastros de "
                           "sus órbitas\\.\\\\nSat 1 está en vuelo, a [0-9.]+ píxeles del centro "
                           "de la Tierra, [a-z ]+, con 29 unidades de combustible\\.\\\\nSat 2 "
                           "espera en el punto de lanzamiento con 30 unidades de combustible\\..*"};
    }
    if (language == "it") {
        return everywhere +
               exact({"caption\tcomcls\tCancella orbite", "caption\tcomraz\tRipristina",
                      "name\tSpinta verso l'alto", "name\tCarburante del satellite 1",
                      "name\tSelezione del satellite",
                      "description\tSeleziona il satellite 1 (giallo).",
                      "text\t30 unità di carburante",
                      "said\tNessun satellite selezionato. Dal pulsante Start, premi il tasto "
                      "freccia destra per selezionare Sat 1. Poi le frecce passano da un "
                      "satellite all'altro.",
                      "said\tSat 1 è stato lanciato.",
                      "said\tLe scie delle orbite sono state cancellate.",
                      "said\tRipristino. I satelliti attendono al punto di lancio con il "
                      "serbatoio pieno.",
                      "description\tRestano 29 unità, 30 con il serbatoio pieno. Ogni spinta ne "
                      "consuma una."}) +
               QStringList{"said\tSat 1 si è schiantato sulla Terra [a-z ]+\\.",
                           "description\tLa Terra al centro, i satelliti e le scie delle loro "
                           "orbite\\.\\\\nSat 1 è in volo, a [0-9.]+ pixel dal centro della "
                           "Terra, [a-z ]+, con 29 unità di carburante\\.\\\\nSat 2 attende al "
                           "punto di lancio con 30 unità di carburante\\..*"};
    }
    return {};
}

// --- The translations as files ----------------------------------------------------------------

struct Message {
    QString context, source, comment;
    bool numerus = false;
    QString type;       // the translation's type: "" when finished
    QStringList forms;  // the translation, or its plural forms
    bool operator<(const Message& o) const {
        return std::tie(context, source, comment) < std::tie(o.context, o.source, o.comment);
    }
};

std::vector<Message> ReadTs(const QString& path, QString& error) {
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = "cannot read " + path;
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Message m;
            m.context = context;
            m.numerus = xml.attributes().value("numerus") == QLatin1String("yes");
            while (!(xml.isEndElement() && xml.name() == QLatin1String("message")) &&
                   !xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement()) {
                    continue;
                }
                if (xml.name() == QLatin1String("source")) {
                    m.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("comment")) {
                    m.comment = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    m.type = xml.attributes().value("type").toString();
                    if (!m.numerus) {
                        m.forms << xml.readElementText();
                    }
                } else if (xml.name() == QLatin1String("numerusform")) {
                    m.forms << xml.readElementText();
                }
            }
            messages.push_back(m);
        }
    }
    if (xml.hasError()) {
        error = path + ": " + xml.errorString();
    }
    return messages;
}

QString TranslationsDir() {
    return QString::fromUtf8(testing::kTestsDir) + "/../resources/translations";
}

// The words of `text`, letters alone, as a set.
QSet<QString> Words(const QString& text) {
    QSet<QString> words;
    static const QRegularExpression word(QStringLiteral("\\p{L}+"));
    for (auto it = word.globalMatch(text); it.hasNext();) {
        words.insert(it.next().captured());
    }
    return words;
}

// The words of the French sources and of the English translation that `language`'s own
// translation never uses: a line of that language holding one of them holds French or English.
QSet<QString> ForeignWords(const QString& language, QString& error) {
    QSet<QString> foreign;
    QSet<QString> own;
    for (const Message& m : ReadTs(TranslationsDir() + "/vostrelle_en.ts", error)) {
        foreign += Words(m.source);
        for (const QString& form : m.forms) {
            foreign += Words(form);
        }
    }
    for (const Message& m : ReadTs(TranslationsDir() + "/vostrelle_" + language + ".ts", error)) {
        for (const QString& form : m.forms) {
            own += Words(form);
        }
    }
    return foreign - own;
}

// The arguments a text takes: "%1" to "%9", and "%n" (which a translation may write "%Ln").
QStringList Placeholders(QString text) {
    text.replace(QLatin1String("%Ln"), QLatin1String("%n"));
    QStringList found;
    static const QRegularExpression arg(QStringLiteral("%[1-9n]"));
    for (auto it = arg.globalMatch(text); it.hasNext();) {
        found << it.next().captured();
    }
    found.sort();
    return found;
}

// --- A translation that marks every text it is asked for --------------------------------------

// A language's translation (or French's plural forms) with each text it gives marked, the
// source where it has none.
class Marker : public QTranslator {
public:
    explicit Marker(const QTranslator& language) : language_(language) {}
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        QString text = language_.translate(context, source, disambiguation, n);
        if (text.isNull()) {
            text = QString::fromUtf8(source);
        }
        return QStringLiteral("⟦") + text + QStringLiteral("⟧");
    }
    bool isEmpty() const override { return false; }

private:
    const QTranslator& language_;
};

// The letters of `text` outside every mark.
QString Unmarked(const QString& text) {
    QString outside;
    int depth = 0;
    for (const QChar c : text) {
        if (c == QChar(0x27E6)) {
            ++depth;
        } else if (c == QChar(0x27E7)) {
            --depth;
        } else if (depth == 0 && c.isLetter()) {
            outside += c;
        }
    }
    return outside;
}

}  // namespace

class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    // The user's languages in Qt's order against the built-in translations.
    void languageIsChosenFromTheUsersList_data() {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("tag");
        const QStringList gb{"en-GB", "en-Latn-GB"};
        QTest::newRow("C") << QStringList{"C"} << ""
                           << "fr-FR";
        QTest::newRow("nothing at all") << QStringList{} << ""
                                        << "fr-FR";
        QTest::newRow("French") << QStringList{"fr-FR", "fr-Latn-FR", "fr"} << ""
                                << "fr-FR";
        QTest::newRow("Canadian French") << QStringList{"fr-CA", "fr-Latn-CA"} << ""
                                         << "fr-CA";
        QTest::newRow("English, United States") << QStringList{"en-US", "en-Latn-US", "en"} << "en"
                                                << "en-US";
        QTest::newRow("English, United Kingdom, cut to English") << gb << "en"
                                                                 << "en-GB";
        QTest::newRow("German alone") << QStringList{"de-DE", "de-Latn-DE", "de"} << "de"
                                      << "de-DE";
        QTest::newRow("Austrian German, cut to German")
            << QStringList{"de-AT", "de-Latn-AT"} << "de"
            << "de-AT";
        QTest::newRow("Mexican Spanish, cut to Spanish")
            << QStringList{"es-MX", "es-Latn-MX"} << "es"
            << "es-MX";
        QTest::newRow("Swiss Italian, cut to Italian") << QStringList{"it-CH", "it-Latn-CH"} << "it"
                                                       << "it-CH";
        QTest::newRow("Polish alone") << QStringList{"pl-PL", "pl-Latn-PL", "pl"} << ""
                                      << "fr-FR";
        QTest::newRow("Polish, then Italian")
            << QStringList{"pl", "pl-Latn-PL", "pl-PL", "it", "it-Latn-IT", "it-IT"} << "it"
            << "it";
        QTest::newRow("German, then English")
            << QStringList{"de", "de-Latn-DE", "de-DE", "en", "en-Latn-US", "en-US"} << "de"
            << "de";
        QTest::newRow("French before English")
            << QStringList{"fr", "fr-Latn-FR", "fr-FR", "en", "en-Latn-US", "en-US"} << ""
            << "fr";
        QTest::newRow("case and underscores") << QStringList{"EN_gb"} << "en"
                                              << "EN_gb";
        QTest::newRow("a name that only begins like one") << QStringList{"eng"} << ""
                                                          << "fr-FR";
    }
    void languageIsChosenFromTheUsersList() {
        QFETCH(QStringList, preferred);
        QFETCH(QString, translation);
        QFETCH(QString, tag);
        const TLanguage chosen = ChooseLanguage(preferred, {"de", "en", "es", "it"});
        QCOMPARE(QString::fromStdString(chosen.Translation), translation);
        QCOMPARE(QString::fromStdString(chosen.Tag), tag);
    }

    // The French plural file is no translation of its own: French is the source.
    void frenchIsNotABuiltInTranslation() {
        const QStringList built = BuiltInTranslations();
        QVERIFY2(!built.contains("fr"), qPrintable(built.join(' ')));
        for (const char* language : {"de", "en", "es", "it"}) {
            QVERIFY2(built.contains(language), language);
        }
    }

    // The program started with each setting of the environment speaks the language expected,
    // and only that one.
    void windowSpeaksTheUsersLanguage_data() {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("tag");
        QTest::newRow("C") << QStringList{"LANG=C"} << "fr"
                           << "fr-FR";
        QTest::newRow("POSIX") << QStringList{"LC_ALL=POSIX"} << "fr"
                               << "fr-FR";
        QTest::newRow("fr_FR.UTF-8") << QStringList{"LANG=fr_FR.UTF-8"} << "fr"
                                     << "fr-FR";
        QTest::newRow("en_US.UTF-8") << QStringList{"LANG=en_US.UTF-8"} << "en"
                                     << "en-US";
        QTest::newRow("en_GB.UTF-8") << QStringList{"LANG=en_GB.UTF-8"} << "en"
                                     << "en-GB";
        QTest::newRow("de_DE.UTF-8") << QStringList{"LANG=de_DE.UTF-8"} << "de"
                                     << "de-DE";
        QTest::newRow("es_ES.UTF-8") << QStringList{"LANG=es_ES.UTF-8"} << "es"
                                     << "es-ES";
        QTest::newRow("it_IT.UTF-8") << QStringList{"LANG=it_IT.UTF-8"} << "it"
                                     << "it-IT";
        QTest::newRow("pl_PL.UTF-8, not shipped") << QStringList{"LANG=pl_PL.UTF-8"} << "fr"
                                                  << "fr-FR";
        QTest::newRow("LANGUAGE=pl:en") << QStringList{"LANGUAGE=pl:en", "LANG=pl_PL.UTF-8"} << "en"
                                        << "en";
        QTest::newRow("LANGUAGE=de:en") << QStringList{"LANGUAGE=de:en", "LANG=en_US.UTF-8"} << "de"
                                        << "de";
        QTest::newRow("LANGUAGE=fr:en") << QStringList{"LANGUAGE=fr:en", "LANG=en_US.UTF-8"} << "fr"
                                        << "fr";
        QTest::newRow("LC_ALL over LANG")
            << QStringList{"LC_ALL=en_US.UTF-8", "LANG=fr_FR.UTF-8"} << "en"
            << "en-US";
        QTest::newRow("LC_MESSAGES over LANG")
            << QStringList{"LC_MESSAGES=es_ES.UTF-8", "LANG=it_IT.UTF-8"} << "es"
            << "es-ES";
    }
    void windowSpeaksTheUsersLanguage() {
#ifndef Q_OS_LINUX
        QSKIP("the user's languages come from the environment on Linux only");
#endif
        QFETCH(QStringList, settings);
        QFETCH(QString, language);
        QFETCH(QString, tag);
        QStringList lines = RunChild("texts", settings);
        QVERIFY2(!lines.isEmpty() && lines.front().startsWith("tag\t"),
                 qPrintable(lines.join('\n')));
        QCOMPARE(lines.takeFirst(), "tag\t" + tag);
        if (language == "fr") {
            // The French of today, whatever else the setting says.
            if (french_.isEmpty()) {
                french_ = RunChild("texts", {"LC_ALL=C"});
                french_.removeFirst();
            }
            QCOMPARE(lines, french_);
            QVERIFY(lines.contains("caption\tcomcls\tEfface orbites"));
            QVERIFY(lines.contains("said\tSat 1 est lancé."));
            return;
        }
        // What the window says in the language, each as a whole line.
        const QStringList expected = SaidIn(language);
        QVERIFY2(!expected.isEmpty(), qPrintable("nothing expected in " + language));
        for (const QString& pattern : expected) {
            const QRegularExpression line(QRegularExpression::anchoredPattern(pattern));
            QVERIFY2(line.isValid(), qPrintable(pattern));
            QVERIFY2(std::any_of(lines.begin(), lines.end(),
                                 [&line](const QString& l) { return line.match(l).hasMatch(); }),
                     qPrintable(pattern));
        }
        // Nothing left in French, nor, in the other languages, in English.
        QString error;
        const QSet<QString> foreign = ForeignWords(language, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (const QString& line : lines) {
            const QString text = line.section('\t', line.startsWith("caption") ? 2 : 1);
            if (language == "en") {
                QVERIFY2(!HasFrench(line), qPrintable(line));
            } else {
                const QSet<QString> left = Words(text) & foreign;
                QVERIFY2(left.isEmpty(),
                         qPrintable(line + " (" + QStringList(left.values()).join(' ') + ')'));
            }
            // Descriptions are read as sentences, with no punctuation read aloud.
            if (line.startsWith("description\t")) {
                QVERIFY2(!text.contains(';') && !text.contains(':'), qPrintable(line));
            }
        }
    }

    // Plural forms and numbers as each language says them, French's from its own plural file.
    void countsAreSaidAsTheLanguageSaysThem_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("units");
        QTest::addColumn<QString>("fuel");
        QTest::addColumn<QString>("gauge");
        const auto row = [](const char* name, const char* language, int units, const char* fuel,
                            const char* gauge) {
            QTest::newRow(name) << language << units << fuel << gauge;
        };
        row("fr 0", "", 0, "0 unité de carburant", "0 unité qui reste");
        row("fr 1", "", 1, "1 unité de carburant", "1 unité qui reste");
        row("fr 2", "", 2, "2 unités de carburant", "2 unités qui restent");
        row("en 0", "en", 0, "0 units of fuel", "0 units left");
        row("en 1", "en", 1, "1 unit of fuel", "1 unit left");
        row("en 30", "en", 30, "30 units of fuel", "30 units left");
        row("de 0", "de", 0, "0 Einheiten Treibstoff", "Noch 0 Einheiten");
        row("de 1", "de", 1, "1 Einheit Treibstoff", "Noch 1 Einheit,");
        row("de 2", "de", 2, "2 Einheiten Treibstoff", "Noch 2 Einheiten");
        row("es 0", "es", 0, "0 unidades de combustible", "Quedan 0 unidades");
        row("es 1", "es", 1, "1 unidad de combustible", "Queda 1 unidad,");
        row("es 2", "es", 2, "2 unidades de combustible", "Quedan 2 unidades");
        row("it 0", "it", 0, "0 unità di carburante", "Restano 0 unità");
        row("it 1", "it", 1, "1 unità di carburante", "Resta 1 unità");
        row("it 2", "it", 2, "2 unità di carburante", "Restano 2 unità");
    }
    void countsAreSaidAsTheLanguageSaysThem() {
        QFETCH(QString, language);
        QFETCH(int, units);
        QFETCH(QString, fuel);
        QFETCH(QString, gauge);
        QTranslator translator;
        QVERIFY(language.isEmpty() || translator.load(":/i18n/vostrelle_" + language + ".qm"));
        UseTranslationForTests(language.isEmpty() ? nullptr : &translator,
                               language.isEmpty() ? "fr-FR" : language.toStdString());
        const QString got = QString::fromStdString(FuelUnits(units));
        const QString gauged = Translate(
            "Spoken", "%n unité(s) qui restent, %1 au plein. Chaque poussée en prend une.", nullptr,
            units);
        UseTranslationForTests(nullptr, "fr-FR");
        QCOMPARE(got, fuel);
        QVERIFY2(gauged.startsWith(gauge), qPrintable(gauged));
    }

    // A distance far out is written as English writes numbers, and as French wrote it.
    void distancesAreWrittenAsTheLanguageWritesThem() {
        QTranslator translator;
        QVERIFY(translator.load(":/i18n/vostrelle_en.qm"));
        const char pattern[] =
            "%1 est en vol hors de la vue, à %n pixel(s) du centre de la Terre, "
            "%2, %3.";
        UseTranslationForTests(&translator, "en-GB");
        const QString english = Translate("Spoken", pattern, nullptr, 1234567);
        UseTranslationForTests(nullptr, "fr-FR");
        const QString french = Translate("Spoken", pattern, nullptr, 1234567);
        QVERIFY2(english.contains("1,234,567 pixels from"), qPrintable(english));
        QVERIFY2(french.contains("à 1234567 pixels du"), qPrintable(french));
    }

    // Each caption of each built-in language fits its control at each scale the program takes.
    void captionsFitTheirControls_data() {
        QTest::addColumn<QString>("scale");
        for (const char* scale :
             {"0.125", "0.5", "1", "1.25", "1.5", "1.75", "2", "2.5", "3", "4", "8"}) {
            QTest::newRow(scale) << scale;
        }
    }
    void captionsFitTheirControls() {
        QFETCH(QString, scale);
        const QStringList misfits = RunChild("fit", {"QT_SCALE_FACTOR=" + scale});
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join('\n')));
    }

    // Every translation has every message of the sources, each finished, with the arguments of
    // its source in each of its forms.
    void translationsAreComplete() {
        const QStringList files = QDir(TranslationsDir()).entryList({"*.ts"}, QDir::Files);
        QVERIFY(!files.isEmpty());
        std::set<Message> extracted;
#ifdef VOSTRELLE_LUPDATE
        // The messages of the sources as lupdate finds them, as the build's update does.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString out = dir.filePath("all.ts");
        QStringList arguments;
        for (const char* room : {"platform", "toolkit", "shell", "orbit", "controls"}) {
            arguments << QString::fromUtf8(testing::kTestsDir) + "/../" + room;
        }
        arguments << "-tr-function-alias"
                  << "translate+=Tr,translate+=Translate"
                  << "-locations"
                  << "none"
                  << "-source-language"
                  << "fr_FR"
                  << "-silent"
                  << "-ts" << out;
        QProcess lupdate;
        lupdate.start(VOSTRELLE_LUPDATE, arguments);
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);
        QString failure;
        for (const Message& m : ReadTs(out, failure)) {
            extracted.insert(m);
        }
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(extracted.size() > 50);
#endif
        for (const QString& file : files) {
            QString error;
            const std::vector<Message> messages = ReadTs(TranslationsDir() + '/' + file, error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            // Each file is built into the program.
            QVERIFY2(QFile::exists(":/i18n/" + QFileInfo(file).completeBaseName() + ".qm"),
                     qPrintable(file + " is not built into the program"));
            // The French file gives the plural forms of French, the source, and nothing else.
            const bool pluralsOnly = file == QLatin1String("vostrelle_fr.ts");
            std::set<Message> held;
            for (const Message& m : messages) {
                const QString where = file + ": " + m.context + ": " + m.source;
                QVERIFY2(m.type.isEmpty(), qPrintable(where + " is " + m.type));
                QVERIFY2(!m.forms.isEmpty(), qPrintable(where + " has no translation"));
                for (const QString& form : m.forms) {
                    QVERIFY2(!form.trimmed().isEmpty(), qPrintable(where + " has an empty form"));
                    QVERIFY2(Placeholders(form) == Placeholders(m.source),
                             qPrintable(where + " -> " + form));
                }
                QVERIFY2(!pluralsOnly || m.numerus, qPrintable(where + " counts nothing"));
                held.insert(m);
            }
            for (const Message& m : extracted) {
                QVERIFY2(held.count(m) || (pluralsOnly && !m.numerus),
                         qPrintable(file + " lacks " + m.context + ": " + m.source +
                                    " (build the target update_translations and translate it)"));
            }
        }
    }

    // Every text of the window, of what it says, of its error box and of its messages on standard
    // error comes through the translations: with one that marks each text it gives, no letter
    // stays unmarked.
    void noTextBypassesTheTranslations_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("fr") << "fr";
        for (const QString& language : BuiltInTranslations()) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }
    void noTextBypassesTheTranslations() {
        QFETCH(QString, language);
        QTranslator translation;
        QVERIFY(translation.load(":/i18n/vostrelle_" + language + ".qm"));
        Marker marker(translation);
        UseTranslationForTests(&marker, language == "fr" ? "fr-FR" : language.toStdString());
        const QStringList lines = WhatTheWindowSays();
        QStringList messages{QString::fromUtf8(EResNotFound("up").what())};
        qputenv("QT_SCALE_FACTOR", "none");
        for (const std::string& warning : DropUnusableScaleSettings()) {
            messages << QString::fromStdString(warning);
        }
#ifdef Q_OS_LINUX
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        const bool hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("QT_QPA_PLATFORM", "wayland");
        qunsetenv("XDG_RUNTIME_DIR");
        messages << QString::fromStdString(UnnamedWaylandSocket());
        qputenv("QT_QPA_PLATFORM", platform);
        if (hadRuntime) {
            qputenv("XDG_RUNTIME_DIR", runtime);
        }
#endif
        UseTranslationForTests(nullptr, "fr-FR");
        QVERIFY(lines.size() > 40);
        for (const QString& message : messages) {
            QVERIFY(!message.isEmpty());
        }
        for (const QString& line : lines + messages) {
            const QString text = line.section('\t', line.startsWith("caption") ? 2 : 1)
                                     .replace(QLatin1String("\\n"), QLatin1String(" "));
            QVERIFY2(Unmarked(text).isEmpty(), qPrintable(line));
        }
    }

    // Qt's own texts are in the program's language: the menu of the scroll bar of a window made
    // smaller than its layout, in French and in every other language the program speaks, as Qt's
    // translation for that language says them; in English, and in a language that Qt has no
    // translation for, as Qt itself says them.
    void qtsOwnTextsAreInTheProgramsLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");  // whose Qt texts they are
        for (const QString& language : LanguagesWithQtTexts()) {
            QTest::newRow(qPrintable(language.isEmpty() ? QStringLiteral("fr") : language))
                << language << language;
        }
        QTest::newRow("en") << "en"
                            << "en";
        QTest::newRow("a language Qt has no file for") << "eo"
                                                       << "en";
    }
    void qtsOwnTextsAreInTheProgramsLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, expected);
        if (expected != QLatin1String("en") && !QtTranslationsHere()) {
            QSKIP("this Qt has no translations of its own texts");
        }
        Program p;
        UseQtTranslation(language.toStdString());
        QCOMPARE(ScrollBarMenu(p), QtScrollBarMenu(expected));
    }

    // And the program puts them in the language it chose from the user's settings, French
    // included where that is chosen for want of another.
    void qtsOwnTextsFollowTheUsersSettings_data() {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("expected");
        QTest::newRow("C") << QStringList{"LANG=C"} << "";
        QTest::newRow("fr_FR.UTF-8") << QStringList{"LANG=fr_FR.UTF-8"} << "";
        QTest::newRow("de_DE.UTF-8") << QStringList{"LANG=de_DE.UTF-8"} << "de";
        QTest::newRow("es_ES.UTF-8") << QStringList{"LANG=es_ES.UTF-8"} << "es";
        QTest::newRow("it_IT.UTF-8") << QStringList{"LANG=it_IT.UTF-8"} << "it";
        QTest::newRow("pl_PL.UTF-8, which gets French") << QStringList{"LANG=pl_PL.UTF-8"} << "";
        QTest::newRow("en_US.UTF-8") << QStringList{"LANG=en_US.UTF-8"} << "en";
    }
    void qtsOwnTextsFollowTheUsersSettings() {
#ifndef Q_OS_LINUX
        QSKIP("the user's languages come from the environment on Linux only");
#endif
        QFETCH(QStringList, settings);
        QFETCH(QString, expected);
        // Qt's file for the language is there: its menu is not Qt's English.
        QVERIFY(expected == QLatin1String("en") ||
                QtScrollBarMenu(expected) != QtScrollBarMenu("en"));
        QCOMPARE(RunChild("qt", settings), QtScrollBarMenu(expected));
    }

    // The error box's button says "OK" in the program's language as Qt's translation says it
    // (Spanish's word differs from Qt's English).
    void errorBoxButtonIsInTheProgramsLanguage_data() {
        QTest::addColumn<QString>("language");
        QStringList languages = LanguagesWithQtTexts();
        languages << "en";
        for (const QString& language : languages) {
            QTest::newRow(qPrintable(language.isEmpty() ? QStringLiteral("fr") : language))
                << language;
        }
    }
    void errorBoxButtonIsInTheProgramsLanguage() {
        QFETCH(QString, language);
        if (language != QLatin1String("en") && !QtTranslationsHere()) {
            QSKIP("this Qt has no translations of its own texts");
        }
        Program p;
        UseQtTranslation(language.toStdString());
        p.show();
        testing::ErrorBoxes boxes;
        TApplication::Dispatch([](TObject*) { throw Exception("panne"); }, nullptr);
        QCOMPARE(boxes.boxes.size(), size_t(1));
        QCOMPARE(boxes.boxes.front().labels, QStringList{QtSays(language, "QPlatformTheme", "OK")});
        if (language == QLatin1String("es")) {
            QCOMPARE(boxes.boxes.front().labels, QStringList{"Aceptar"});
        }
    }

private:
    QStringList french_;
};

int main(int argc, char** argv) {
    if (const QByteArray part = qgetenv(kChild); !part.isEmpty()) {
        return Child(part, argc, argv);
    }
    QApplication app(argc, argv);
    TestLanguages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_languages.moc"
