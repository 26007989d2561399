// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The watch over Qt as it starts on a window system. Each case starts this program again as a
// child that starts Qt under the watch, or feeds the watch what Qt says, and looks at what the
// child prints and how it ends: what is missing told in one line with status 1, Qt's own words
// where they tell of nothing missing, what the environment makes Qt end on let out at once, and
// what Qt said held back until it has started. The end-to-end tests try the program itself on
// real and missing X servers and Wayland displays.

#include <QGuiApplication>
#include <QProcess>
#include <QtTest>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/startcheck.h"

namespace {

// The child's part, and what it is given to do.
const char kChild[] = "VOSTRELLE_START_CHILD";

// What decides where Qt starts, cleared for each case.
const char* const kSettings[] = {"QT_QPA_PLATFORM",   "DISPLAY",           "WAYLAND_DISPLAY",
                                 "XDG_SESSION_TYPE",  "XDG_RUNTIME_DIR",   "WAYLAND_SOCKET",
                                 "QT_FATAL_WARNINGS", "QT_FATAL_CRITICALS"};

const char kComplaint[] = "child: ";

Q_LOGGING_CATEGORY(qpaPlugin, "qt.qpa.plugin")

// Qt's last word when no platform would start, as Qt 6.4 gives it.
const char kQtGivesUp[] =
    "This application failed to start because no Qt platform plugin could be initialized. "
    "Reinstalling the application may fix this problem.\n\n"
    "Available platform plugins are: minimal, offscreen, xcb.\n";

// The child: starts Qt under the watch ("start"), or says to the watch what Qt says of a plugin
// that gives up for a reason of its own ("unexplained") or of a plugin that ends the process
// itself after one that is missing ("plugin ends it"), or gives it a message that the environment
// makes Qt end on ("ends here").
int Child(const QByteArray& part, int argc, char** argv) {
    std::unique_ptr<QGuiApplication> app;
    {
        const toolkit::StartWatch watch([](const std::string& why) {
            std::fprintf(stderr, "%s%s\n", kComplaint, why.c_str());
        });
        if (part == "start") {
            app = std::make_unique<QGuiApplication>(argc, argv);
        } else if (part == "unexplained") {
            qCInfo(qpaPlugin, "the xcb plugin's own words");
            qCInfo(
                qpaPlugin,
                "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.");
            qFatal("%s", kQtGivesUp);
        } else if (part == "plugin ends it") {
            qCWarning(qpaPlugin, "Could not find the Qt platform plugin \"nonexistent\" in \"\"");
            qCInfo(qpaPlugin, "the eglfs plugin's own words");
            qFatal("Could not find DRM device!");
        } else if (part == "ends here") {
            qInfo("held before");
            qWarning("a warning");
            qCritical("a critical message");
        }
    }
    std::printf("started on %s\n", app ? qPrintable(QGuiApplication::platformName()) : "nothing");
    return 0;
}

// What the handler given back receives: each message as its category and text.
QStringList received;
void Receive(QtMsgType, const QMessageLogContext& context, const QString& text) {
    received << QString::fromLatin1(context.category ? context.category : "(none)") + ": " + text;
}

}  // namespace

class TestStartCheck : public QObject {
    Q_OBJECT

private slots:
    void heldUntilQtHasStarted();
    void qtStartsOrSaysWhatIsMissing_data();
    void qtStartsOrSaysWhatIsMissing();
    void qtsOwnWordsWhereNothingIsMissing_data();
    void qtsOwnWordsWhereNothingIsMissing();
    void whatTheEnvironmentEndsOnGoesOutAtOnce_data();
    void whatTheEnvironmentEndsOnGoesOutAtOnce();
    void unnamedWaylandSocket_data();
    void unnamedWaylandSocket();

private:
    // Runs the child's `part` with the settings cleared and then `changes` (name=value, or a
    // name alone to leave it unset); its standard error in `errors`.
    bool runChild(const QByteArray& part, const QStringList& changes, QProcess& child,
                  QStringList& errors);
};

bool TestStartCheck::runChild(const QByteArray& part, const QStringList& changes, QProcess& child,
                              QStringList& errors) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : kSettings) {
        env.remove(name);
    }
    env.insert(kChild, part);
    for (const QString& change : changes) {
        const qsizetype eq = change.indexOf('=');
        if (eq > 0) {
            env.insert(change.left(eq), change.mid(eq + 1));
        }
    }
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForFinished(60000)) {
        child.kill();
        return false;
    }
    // Line by line, whatever the line ends: a Windows program ends its lines with "\r\n".
    errors = QString::fromLocal8Bit(child.readAllStandardError())
                 .remove(QLatin1Char('\r'))
                 .split('\n', Qt::SkipEmptyParts);
    return true;
}

// What Qt says while it starts reaches the handler given back, in its order and with its
// category, once the watch ends; nothing of it before.
void TestStartCheck::heldUntilQtHasStarted() {
    received.clear();
    const QtMessageHandler before = qInstallMessageHandler(Receive);
    {
        const toolkit::StartWatch watch([](const std::string&) { QFAIL("a complaint"); });
        qCWarning(qpaPlugin, "Could not find the Qt platform plugin \"nonexistent\" in \"\"");
        qInfo("and then");
        QVERIFY(received.isEmpty());
    }
    qInfo("after the watch");
    qInstallMessageHandler(before);
    QCOMPARE(
        received,
        (QStringList{"qt.qpa.plugin: Could not find the Qt platform plugin \"nonexistent\" in \"\"",
                     "default: and then", "default: after the watch"}));
}

void TestStartCheck::qtStartsOrSaysWhatIsMissing_data() {
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("startsOn");  // the platform; empty when Qt cannot start
    QTest::addColumn<QString>("said");      // what the one line says, or what Qt said first
    QTest::newRow("offscreen") << QStringList{"QT_QPA_PLATFORM=offscreen"} << "offscreen"
                               << QString();
    QTest::newRow("any case and options")
        << QStringList{"QT_QPA_PLATFORM=OffScreen:fontconfig"} << "offscreen" << QString();
    QTest::newRow("unknown") << QStringList{"QT_QPA_PLATFORM=nonexistent"} << QString()
                             << "no window system plugin \"nonexistent\" (from QT_QPA_PLATFORM); "
                                "available plugins: ";
    QTest::newRow("unknown, then one that can be had")
        << QStringList{"QT_QPA_PLATFORM=nonexistent;offscreen"} << "offscreen"
        << "Could not find the Qt platform plugin \"nonexistent\"";
#ifndef Q_OS_WIN
    // Qt for Windows has no X11 plugin, and its default platform is Windows' own.
    QTest::newRow("X11 without DISPLAY") << QStringList{"QT_QPA_PLATFORM=xcb"} << QString()
                                         << "cannot open the X display: DISPLAY is not set";
    QTest::newRow("X11 at a malformed display")
        << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=no display"} << QString()
        << "cannot open the X display \"no display\": not a valid display name";
    QTest::newRow("X11 where no server is")
        << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=:987"} << QString()
        << "cannot open the X display \":987\": no X server is running there, or it refused the "
           "connection";
    QTest::newRow("X11 at a screen past the first")
        << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=:987.3"} << QString()
        << "cannot open the X display \":987.3\": no X server is running there, or it refused "
           "the connection, or it has no screen 3";
    QTest::newRow("default without DISPLAY")
        << QStringList{} << QString() << "cannot open the X display: DISPLAY is not set";
    QTest::newRow("unknown, then X11 without DISPLAY")
        << QStringList{"QT_QPA_PLATFORM=nonexistent;xcb"} << QString()
        << "no window system plugin \"nonexistent\"";
#endif
}

// Qt starts where it can, and what it said meanwhile is passed on; where it cannot, the child
// ends with status 1 and one line that says what is missing.
void TestStartCheck::qtStartsOrSaysWhatIsMissing() {
    QFETCH(QStringList, changes);
    QFETCH(QString, startsOn);
    QFETCH(QString, said);
    QProcess child;
    QStringList errors;
    QVERIFY(runChild("start", changes, child, errors));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    if (!startsOn.isEmpty()) {
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(QString(child.readAllStandardOutput()).trimmed(), "started on " + startsOn);
        QVERIFY2(errors.filter(kComplaint).isEmpty(), qPrintable(errors.join('\n')));
        QVERIFY2(said.isEmpty() || !errors.filter(said).isEmpty(), qPrintable(errors.join('\n')));
    } else {
        QCOMPARE(child.exitCode(), 1);
        QVERIFY2(errors.size() == 1 && errors.front().startsWith(kComplaint + said),
                 qPrintable(errors.join('\n')));
    }
}

void TestStartCheck::qtsOwnWordsWhereNothingIsMissing_data() {
    QTest::addColumn<QByteArray>("part");
    QTest::addColumn<QStringList>("said");  // what goes out, in its order
    QTest::newRow("a plugin that gives up for a reason of its own")
        << QByteArray("unexplained")
        << QStringList{"the xcb plugin's own words", "Could not load the Qt platform",
                       "This application failed to start"};
    QTest::newRow("a plugin that ends the process itself after a missing one")
        << QByteArray("plugin ends it")
        << QStringList{"Could not find the Qt platform plugin \"nonexistent\"",
                       "the eglfs plugin's own words", "Could not find DRM device!"};
}

// A plugin that gives up for a reason the watch cannot name, or ends the process itself: Qt's own
// words go out, all of them in their order, and Qt ends the process as it does.
void TestStartCheck::qtsOwnWordsWhereNothingIsMissing() {
    QFETCH(QByteArray, part);
    QFETCH(QStringList, said);
    QProcess child;
    QStringList errors;
    QVERIFY(runChild(part, {}, child, errors));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QVERIFY2(errors.filter(kComplaint).isEmpty(), qPrintable(errors.join('\n')));
    qsizetype at = -1;
    for (const QString& words : said) {
        const qsizetype next = errors.indexOf(
            QRegularExpression(".*" + QRegularExpression::escape(words) + ".*"), at + 1);
        QVERIFY2(next > at, qPrintable(words + " is not next in: " + errors.join('\n')));
        at = next;
    }
}

void TestStartCheck::whatTheEnvironmentEndsOnGoesOutAtOnce_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("last");  // the message Qt ends on
    QTest::newRow("QT_FATAL_WARNINGS") << "QT_FATAL_WARNINGS=1"
                                       << "a warning";
    QTest::newRow("QT_FATAL_CRITICALS") << "QT_FATAL_CRITICALS=1"
                                        << "a critical message";
}

// Where the environment makes Qt end on a warning or a critical message, that message goes out
// at once, after what was held before it, and Qt ends the process there.
void TestStartCheck::whatTheEnvironmentEndsOnGoesOutAtOnce() {
    QFETCH(QString, setting);
    QFETCH(QString, last);
    QProcess child;
    QStringList errors;
    QVERIFY(runChild("ends here", {setting}, child, errors));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    const qsizetype held = errors.indexOf(QRegularExpression(".*held before"));
    const qsizetype ending = errors.indexOf(QRegularExpression(".*" + last));
    QVERIFY2(held >= 0 && held < ending, qPrintable(errors.join('\n')));
    QVERIFY2(errors.filter(kComplaint).isEmpty(), qPrintable(errors.join('\n')));
}

void TestStartCheck::unnamedWaylandSocket_data() {
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("why");
    QTest::newRow("no choice") << QStringList{} << QString();
    QTest::newRow("X11") << QStringList{"QT_QPA_PLATFORM=xcb"} << QString();
#ifdef Q_OS_LINUX
    QTest::newRow("Wayland without XDG_RUNTIME_DIR")
        << QStringList{"QT_QPA_PLATFORM=wayland"}
        << "cannot reach the Wayland display \"wayland-0\": XDG_RUNTIME_DIR is not set";
    QTest::newRow("two Wayland choices")
        << QStringList{"QT_QPA_PLATFORM=wayland-egl;wayland", "WAYLAND_DISPLAY=w-1"}
        << "cannot reach the Wayland display \"w-1\": XDG_RUNTIME_DIR is not set; cannot reach "
           "the Wayland display \"w-1\": XDG_RUNTIME_DIR is not set";
#endif
    QTest::newRow("Wayland, then X11") << QStringList{"QT_QPA_PLATFORM=wayland;xcb"} << QString();
    QTest::newRow("Wayland at a path of its own")
        << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=/run/w-1"} << QString();
    QTest::newRow("Wayland through a socket handed over")
        << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_SOCKET=5"} << QString();
}

// Before Qt starts, only Wayland displays alone whose socket cannot be named are refused.
void TestStartCheck::unnamedWaylandSocket() {
    QFETCH(QStringList, changes);
    QFETCH(QString, why);
    QMap<QByteArray, QByteArray> saved;
    for (const char* name : kSettings) {
        if (qEnvironmentVariableIsSet(name)) {
            saved[name] = qgetenv(name);
        }
        qunsetenv(name);
    }
    for (const QString& change : changes) {
        qputenv(change.section('=', 0, 0).toLatin1().constData(),
                change.section('=', 1).toLocal8Bit());
    }
    const QString reason = QString::fromStdString(toolkit::UnnamedWaylandSocket());
    for (const char* name : kSettings) {
        if (saved.contains(name)) {
            qputenv(name, saved[name]);
        } else {
            qunsetenv(name);
        }
    }
    QCOMPARE(reason, why);
}

int main(int argc, char** argv) {
    // The messages are read in English, their translation built into the program, here and in
    // every child; the French of the source is read by the test of the languages.
    qputenv("LANGUAGE", "en");
    if (const QByteArray part = qgetenv(kChild); !part.isEmpty()) {
        return Child(part, argc, argv);
    }
    QCoreApplication app(argc, argv);
    TestStartCheck test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startcheck.moc"
