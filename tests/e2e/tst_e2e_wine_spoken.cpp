// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The flight as a Windows screen reader hears it, under Wine: the deployed program in a Wine
// prefix of the test's own, whose UI Automation core is the stand-in built with the Windows
// build (tests/uia/), loaded by Qt from the prefix's system folder. The stand-in says that a
// client listens and writes down what the program raises; a small client asks for the window as
// a screen reader does (WM_GETOBJECT). Wine's own UI Automation client is never used: it
// deadlocks a Qt program whose window it walks.
//
// A flight is played with the pointer (a thrust with no satellite chosen, Sat 1 chosen, three
// thrusts, Start, the crash, "Efface orbites", "Réinitialisation") in French and in English, and
// each message is awaited as a notification of the window with its text, its kind and its
// processing; the same flight with no client asking expects none, and the stand-in not loaded.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "e2e_support.h"

using namespace e2e;

namespace {

constexpr int kWineStartTimeout = 60000;
constexpr int kWineFlightTimeout = 120000;
// How long a message may take to be raised once its cause is on the screen: a count waits for
// the second since the last one to be up.
constexpr int kToldTimeout = 10000;
constexpr QRect kComRaz{21, 256, 81, 33};

// What the flight says in each language, as patterns of the whole text. The English texts are
// the translation's (resources/translations/vostrelle_en.ts).
struct Texts {
    const char* choose;
    const char* count29;
    const char* count27;
    const char* launch;
    const char* crash;
    const char* clear;
    const char* reset;
    // The control tree: the orbit view's name and the start of its description.
    const char* view;
    const char* viewSays;
    const char* gauge;
};

const Texts kFrench = {
    "Aucun satellite n'est choisi\\. Depuis Start, la flèche droite choisit Sat 1, puis les "
    "flèches passent d'un satellite à l'autre\\.",
    "Sat 1, 29 unités de carburant\\.",
    "Sat 1, 27 unités de carburant\\.",
    "Sat 1 est lancé\\.",
    "Sat 1 s'est écrasé sur la Terre, (au-dessus|au-dessous|à gauche|à droite)( et à (gauche|"
    "droite))?\\.",
    "Les traces des orbites sont effacées\\.",
    "Réinitialisation\\. Les satellites attendent au point de départ, le carburant plein\\.",
    "Vue des orbites",
    "La Terre au centre, les satellites et les traces de leurs orbites\\.\\\\nSat 1 attend au "
    "point de départ",
    "Carburant du satellite 1",
};

const Texts kEnglish = {
    "No satellite is selected\\. From the Start button, press the Right arrow key to select "
    "Sat 1\\. The arrow keys then move from one satellite to the next\\.",
    "Sat 1, 29 units of fuel left\\.",
    "Sat 1, 27 units of fuel left\\.",
    "Sat 1 has been launched\\.",
    "Sat 1 has crashed into the Earth (at the top|at the bottom|on the left|on the right)"
    "( (left|right))?\\.",
    "The orbit trails have been cleared\\.",
    "Reset\\. The satellites are waiting at the launch point with full tanks\\.",
    "Orbit view",
    "The Earth at the centre, the satellites and the trails of their orbits\\.\\\\nSat 1 is "
    "waiting at the launch point",
    "Satellite 1 fuel",
};

// A notification as the stand-in wrote it down.
struct Told {
    QString element, kind, processing, text, activity;
};

// How each message is raised, whatever the language: on the window itself, of a kind and with a
// processing that fit it (Windows' numbers: kind 2 an action completed, 3 an action aborted, 4
// other; processing 0 important and all said, 1 important and the latest said, 2 all said, 4
// the current one ended and the latest said next).
struct Manner {
    const char* kind;
    const char* processing;
    const char* activity;
};
constexpr Manner kChoiceManner{"3", "4", "vostrelle.choice"};
// Raised by Qt, as it raises a value change that carries a text.
constexpr Manner kCountManner{"4", "1", ""};
constexpr Manner kLaunchManner{"2", "2", "vostrelle.launch"};
constexpr Manner kCrashManner{"4", "0", "vostrelle.crash"};
constexpr Manner kClearManner{"2", "2", "vostrelle.clear"};
constexpr Manner kResetManner{"2", "2", "vostrelle.reset"};

}  // namespace

class TestE2EWineSpoken : public QObject, private Session {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void flightIsSpoken_data();
    void flightIsSpoken();
    void nothingWithoutAClient();

private:
    // Starts the program in the test's prefix, in `language` ("fr_FR" or "en_US").
    void startIn(const QString& language);
    // The program's window asked for its element, as a screen reader asks.
    void askForTheWindow();
    // Plays the flight, running `midway` once the satellite is launched; after each of its four
    // steps, while `told` is given, waits for what it says of the step (empty when all that is
    // awaited has been told).
    void fly(const std::function<void()>& midway = {},
             const std::function<QString(int)>& told = {});
    // The controls as the stand-in read them at the last request for the window, each row by its
    // type and name.
    QHash<QString, QStringList> lastTree() const;
    QStringList logLines() const;
    QList<Told> notifications() const;
    void runWine(const QString& program, const QStringList& arguments, int timeout);

    QTemporaryDir prefix_;
    QString log_;
};

void TestE2EWineSpoken::initTestCase() {
    for (const char* file :
         {VOSTRELLE_WINDOWS_PROGRAM, VOSTRELLE_UIA_STANDIN, VOSTRELLE_UIA_CLIENT}) {
        QVERIFY2(QFileInfo::exists(file),
                 qPrintable(QString("no %1 (tools/windows.sh makes it)").arg(file)));
    }
    QVERIFY(prefix_.isValid());
    log_ = prefix_.filePath("uia.log");
    Launch launch;
    launch.program = VOSTRELLE_WINE;
    launch.arguments = {VOSTRELLE_WINDOWS_PROGRAM};
    launch.hiddenCaption = true;
    launch.startTimeout = kWineStartTimeout;
    launch.flightTimeout = kWineFlightTimeout;
    Prepare(launch);

    // The test's own prefix, made afresh, with the stand-in in its system folder in place of
    // Wine's core.
    QProcess boot;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("WINEPREFIX", prefix_.filePath("wine"));
    env.insert("WINEDEBUG", "-all");
    env.insert("WINEDLLOVERRIDES", "winemenubuilder.exe=d;mscoree,mshtml=");
    boot.setProcessEnvironment(env);
    boot.start(VOSTRELLE_WINEBOOT, {"--init"});
    QVERIFY(boot.waitForFinished(kWineStartTimeout * 2));
    boot.start(VOSTRELLE_WINESERVER, {"--wait"});
    QVERIFY(boot.waitForFinished(kWineStartTimeout));
    const QString core = prefix_.filePath("wine/drive_c/windows/system32/uiautomationcore.dll");
    QVERIFY2(QFile::exists(core), "the prefix has no UI Automation core of Wine's to stand in for");
    QVERIFY(QFile::remove(core));
    QVERIFY(QFile::copy(VOSTRELLE_UIA_STANDIN, core));
}

void TestE2EWineSpoken::cleanup() {
    stopProgram();
    QFile::remove(log_);
}

void TestE2EWineSpoken::cleanupTestCase() {
    QProcess server;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("WINEPREFIX", prefix_.filePath("wine"));
    server.setProcessEnvironment(env);
    server.start(VOSTRELLE_WINESERVER, {"--kill"});
    server.waitForFinished(kWineStartTimeout);
}

void TestE2EWineSpoken::startIn(const QString& language) {
    // No search path: the program finds everything in its own folder. Qt takes the stand-in for
    // the UI Automation core (a native DLL, loaded from the system folder).
    launch_.environment = {"WINEPREFIX=" + prefix_.filePath("wine"),
                           "WINEDEBUG=-all",
                           "WINEDLLOVERRIDES=winemenubuilder.exe=d;mscoree,mshtml=;"
                           "uiautomationcore=n",
                           "WINEPATH=",
                           "LC_ALL=" + language + ".UTF-8",
                           "LANGUAGE=",
                           "VOSTRELLE_UIA_LOG=Z:" + log_};
    Start();
}

void TestE2EWineSpoken::runWine(const QString& program, const QStringList& arguments, int timeout) {
    QProcess wine;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& setting : launch_.environment) {
        const qsizetype equals = setting.indexOf('=');
        env.insert(setting.left(equals), setting.mid(equals + 1));
    }
    wine.setProcessEnvironment(env);
    wine.setProcessChannelMode(QProcess::ForwardedChannels);
    wine.start(VOSTRELLE_WINE, QStringList{program} + arguments);
    QVERIFY2(wine.waitForFinished(timeout), qPrintable(program + " did not end"));
    QCOMPARE(wine.exitCode(), 0);
}

void TestE2EWineSpoken::askForTheWindow() {
    runWine(VOSTRELLE_UIA_CLIENT, {}, kWineStartTimeout);
}

QStringList TestE2EWineSpoken::logLines() const {
    QFile file(log_);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

QList<Told> TestE2EWineSpoken::notifications() const {
    QList<Told> told;
    for (const QString& line : logLines()) {
        const QStringList f = line.split('\t');
        if (f.size() == 6 && f[0] == "notification") {
            told.append({f[1], f[2], f[3], f[4], f[5]});
        }
    }
    return told;
}

namespace {

bool Matches(const char* pattern, const QString& text) {
    return QRegularExpression(QRegularExpression::anchoredPattern(QString::fromUtf8(pattern)))
        .match(text)
        .hasMatch();
}

// Where `told` is not the message `pattern` raised on the window in `manner`; empty if it is.
QString Differs(const Told& told, const char* pattern, const Manner& manner) {
    if (!Matches(pattern, told.text)) {
        return QString("\"%1\" is not \"%2\"").arg(told.text, QString::fromUtf8(pattern));
    }
    if (told.element != "window" || told.kind != manner.kind ||
        told.processing != manner.processing || told.activity != manner.activity) {
        return QString("\"%1\" raised on %2, kind %3, processing %4, activity \"%5\"")
            .arg(told.text, told.element, told.kind, told.processing, told.activity);
    }
    return {};
}

QString Describe(const QList<Told>& told) {
    QStringList lines;
    for (const Told& t : told) {
        lines
            << QString("%1 %2/%3 %4: %5").arg(t.element, t.kind, t.processing, t.activity, t.text);
    }
    return lines.join("\n    ");
}

}  // namespace

QHash<QString, QStringList> TestE2EWineSpoken::lastTree() const {
    QHash<QString, QStringList> rows;
    for (const QString& line : logLines()) {
        const QStringList f = line.split('\t');
        if (f[0] == "element") {
            rows.clear();
        } else if (f.size() == 7 && f[0] == "tree") {
            rows.insert(f[2] + " " + f[3], f);
        }
    }
    return rows;
}

void TestE2EWineSpoken::fly(const std::function<void()>& midway,
                            const std::function<QString(int)>& told) {
    int step = 0;
    const auto awaitTold = [&](const char* what) {
        if (!told) {
            return;
        }
        QString wrong;
        QElapsedTimer clock;
        clock.start();
        do {
            wrong = told(step);
            if (wrong.isEmpty()) {
                ++step;
                return;
            }
            QTest::qWait(kPollInterval * 5);
        } while (clock.elapsed() < kToldTimeout);
        QFAIL(qPrintable(QString("%1: %2\n    %3").arg(what, wrong, Describe(notifications()))));
    };
    click(InPanel(kComLeft).center());
    awaitTold("a thrust with no satellite chosen");
    if (QTest::currentTestFailed()) {
        return;
    }
    clickRadio(1);
    click(InPanel(kComRight).center());
    click(InPanel(kComRight).center());
    click(InPanel(kComUp).center());
    click(InPanel(kComStart).center());
    awaitTold("the thrusts and the launch");
    if (midway) {
        midway();
    }
    if (QTest::currentTestFailed()) {
        return;
    }
    QImage s;
    const QString crashed = waitForCrash(SteeredFlight(2, 0, 1, 0), 1, kBlack, &s);
    QVERIFY2(crashed.isEmpty(), qPrintable(crashed));
    awaitTold("the crash");
    if (QTest::currentTestFailed()) {
        return;
    }
    click(InPanel(kComCls).center());
    click(InPanel(kComRaz).center());
    awaitTold("the trails cleared and the reset");
}

void TestE2EWineSpoken::flightIsSpoken_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<const Texts*>("texts");
    QTest::newRow("French") << QString("fr_FR") << &kFrench;
    QTest::newRow("English") << QString("en_US") << &kEnglish;
}

// Every message of the flight, in the order raised, each once: the thrusts' counts said at most
// once a second, the second one the latest count (27, not 28) when the second is up, which may
// come before or after the launch.
void TestE2EWineSpoken::flightIsSpoken() {
    QFETCH(QString, language);
    QFETCH(const Texts*, texts);
    startIn(language);
    askForTheWindow();

    // The window as a screen reader reads it: its element, each control with its type, name and
    // help text (which Narrator and JAWS read as its description; NVDA reads the full
    // description, the same), and the patterns a reader uses: the buttons' invoke action, the
    // radio buttons' selection, the gauges' range and value.
    const QStringList before = logLines();
    QVERIFY2(before.size() > 2 && before[0] == "loaded" && before[1] == "element\twindow",
             qPrintable(before.join('\n')));
    QHash<QString, QStringList> rows = lastTree();
    for (const QStringList& row : std::as_const(rows)) {
        QCOMPARE(row[4], row[5]);  // the help text is the description
    }
    QCOMPARE(rows.value("window Vostrelle").value(1), QString("0"));
    const QStringList view = rows.value(QString("image ") + texts->view);
    QVERIFY2(!view.isEmpty(), qPrintable(before.join('\n')));
    QVERIFY2(QRegularExpression("^" + QString::fromUtf8(texts->viewSays)).match(view[4]).hasMatch(),
             qPrintable(view[4]));
    const QString gauge = QString("progressbar ") + texts->gauge;
    const struct {
        QString row;
        const char* state;
    } states[] = {{"button Start", "enabled invoke"},
                  {"radiobutton Sat 1", "enabled invoke unselected toggle"},
                  {gauge, "enabled invoke value=30/0..30"}};
    for (const auto& [row, state] : states) {
        QCOMPARE(rows.value(row).value(6), QString(state));
    }
    // Once Sat 1 is chosen and three thrusts have taken its fuel, asked for again midway.
    const auto midway = [&] {
        askForTheWindow();
        rows = lastTree();
        QCOMPARE(rows.value("radiobutton Sat 1").value(6),
                 QString("enabled invoke selected toggle"));
        QCOMPARE(rows.value("radiobutton Sat2").value(6),
                 QString("enabled invoke unselected toggle"));
        QCOMPARE(rows.value(gauge).value(6), QString("enabled invoke value=27/0..30"));
    };

    // Told after each step of the flight, in order, besides the second count.
    const struct {
        const char* text;
        Manner manner;
    } expected[] = {{texts->choose, kChoiceManner}, {texts->count29, kCountManner},
                    {texts->launch, kLaunchManner}, {texts->crash, kCrashManner},
                    {texts->clear, kClearManner},   {texts->reset, kResetManner}};
    constexpr qsizetype kToldBy[] = {1, 3, 4, 6};
    fly(midway, [&](int step) -> QString {
        QList<Told> told = notifications();
        qsizetype second = -1;
        for (qsizetype i = 0; i < told.size(); ++i) {
            if (Matches(texts->count27, told[i].text)) {
                if (second >= 0) {
                    return "the second count told twice";
                }
                second = i;
            }
        }
        if (second >= 0) {
            const QString wrong = Differs(told[second], texts->count27, kCountManner);
            if (!wrong.isEmpty()) {
                return wrong;
            }
            told.removeAt(second);
        } else if (step > 0) {
            return "the second count is not told";
        }
        if (told.size() != kToldBy[step]) {
            return QString("%1 messages told, %2 awaited").arg(told.size()).arg(kToldBy[step]);
        }
        for (qsizetype i = 0; i < told.size(); ++i) {
            const QString wrong = Differs(told[i], expected[i].text, expected[i].manner);
            if (!wrong.isEmpty()) {
                return wrong;
            }
        }
        return {};
    });
}

// With the stand-in in place and no client asking for the window, the flight raises nothing and
// loads nothing: Qt loads the UI Automation core only when a client asks.
void TestE2EWineSpoken::nothingWithoutAClient() {
    startIn("fr_FR");
    fly();
    // The reset is on the screen (satellite 1's gauge full again, as the others), its message
    // raised by then if ever.
    const QString reset = waitForScreen(
        [](const QImage& shot) {
            const int first = BarLength(shot, InPanel(kGauges[0]));
            const int full = BarLength(shot, InPanel(kGauges[1]));
            return first > 0 && first == full
                       ? QString()
                       : QString("gauge 1's bar is %1 pixels, a full one's %2")
                             .arg(first)
                             .arg(full);
        },
        kPictureTimeout);
    QVERIFY2(reset.isEmpty(), qPrintable(reset));
    QCOMPARE(logLines(), QStringList());
    QVERIFY2(!QFile::exists(log_), "the UI Automation core was loaded");
}

QTEST_MAIN(TestE2EWineSpoken)
#include "tst_e2e_wine_spoken.moc"
