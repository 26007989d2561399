// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// End-to-end tests of the real program in a hostile environment: no display or a wrong one,
// command-line options and scale settings meant to blow the window up, signals, another client
// destroying the window, and a browser that looks at what it was handed. Each test starts the
// built program as a shell would, in the foreground, and looks at what it prints, how it ends
// and what it leaves to what it starts.

#include <signal.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMap>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "e2e_support.h"

using namespace e2e;

namespace {

// The sanitizer build starts more slowly than the optimised one.
constexpr int kSlowStart = 30000;

// The address the logo opens.
const char kHomePage[] = "http://vostrelle.sourceforge.io";

// An X display number that no server on this machine holds.
QString FreeDisplay() {
    for (int n = 999; n > 900; --n) {
        if (!QFile::exists(QString("/tmp/.X11-unix/X%1").arg(n)) &&
            !QFile::exists(QString("/tmp/.X%1-lock").arg(n))) {
            return QString(":%1").arg(n);
        }
    }
    return ":9999";
}

// The lines that the program itself printed: those that start with its name.
QStringList OwnLines(const QByteArray& errors) {
    QStringList own;
    for (const QString& line : QString::fromLocal8Bit(errors).split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith("vostrelle: ")) {
            own << line;
        }
    }
    return own;
}

// What the open files of process `pid` are: the link of each descriptor, by its number.
QMap<int, QString> OpenFiles(const QString& pid) {
    QMap<int, QString> files;
    const QDir dir("/proc/" + pid + "/fd");
    for (const QString& fd :
         dir.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System)) {
        files[fd.toInt()] = QFile::symLinkTarget(dir.filePath(fd));
    }
    return files;
}

// An environment change for a row: variables to set (name=value) and to remove (name alone).
QProcessEnvironment Changed(QProcessEnvironment env, const QStringList& changes) {
    for (const QString& change : changes) {
        const qsizetype eq = change.indexOf('=');
        if (eq < 0) {
            env.remove(change);
        } else {
            env.insert(change.left(eq), change.mid(eq + 1));
        }
    }
    return env;
}

}  // namespace

class TestE2EHostile : public QObject, public e2e::Session {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void unreachableWindowSystem_data();
    void unreachableWindowSystem();
    void waylandMissingFallsBackToX11();
    void argumentsAreNotRead();
    void scaleSetting_data();
    void scaleSetting();
    void scaleSettingsTogetherTooLargeAreRefused();
    void endSignalsEndTheFlightNormally_data();
    void endSignalsEndTheFlightNormally();
    void anotherClientEndsTheProgram_data();
    void anotherClientEndsTheProgram();
    void browserStartsWithTheUsersEnvironment_data();
    void browserStartsWithTheUsersEnvironment();
    void normalCloseByHandExitsZero();

private:
    // The environment of a program started by hand in this X server.
    QProcessEnvironment userEnvironment() const;
    // Starts the program as a shell starts it in the foreground: with the default disposition of
    // every signal and none blocked, `arguments` on its command line, `env` as its environment,
    // its standard error kept for the test.
    void launch(const QProcessEnvironment& env, const QStringList& arguments = {});
    // Waits for the program's one visible window; leaves it in window_ and its size in `size`.
    void waitForWindow(QSize* size = nullptr);
    // Waits for the orbit view to be painted, at the window's designed size.
    void waitForPainting();
    // Waits for the program to end; false if it does not within `timeout` ms.
    bool waitForEnd(int timeout = kSlowStart);
    // Selects satellite 1 and starts it, and waits for its trail to leave the launch point.
    void startFlight();

    QTemporaryDir scratch_;
    QByteArray errors_;
};

void TestE2EHostile::initTestCase() {
    Prepare();
    QVERIFY(scratch_.isValid());
}

void TestE2EHostile::cleanup() {
    stopProgram();
}

QProcessEnvironment TestE2EHostile::userEnvironment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    // The sessions Qt could take for Wayland ones are none of these tests' business.
    env.remove("WAYLAND_DISPLAY");
    env.remove("XDG_SESSION_TYPE");
    // The program's messages are read in English, its translation; a row of French says so.
    env.insert("LANGUAGE", "en");
    return env;
}

void TestE2EHostile::launch(const QProcessEnvironment& env, const QStringList& arguments) {
    errors_.clear();
    program_.setProcessEnvironment(env);
    program_.setProcessChannelMode(QProcess::SeparateChannels);
    program_.setStandardOutputFile(QProcess::nullDevice());
    program_.setChildProcessModifier([] {
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        for (int s = 1; s < NSIG; ++s) {
            if (s != SIGKILL && s != SIGSTOP) {
                signal(s, SIG_DFL);
            }
        }
    });
    program_.start(e2e::kProgram, arguments);
    QVERIFY2(program_.waitForStarted(kStartTimeout), qPrintable(program_.errorString()));
}

void TestE2EHostile::waitForWindow(QSize* size) {
    QVERIFY(xdotool({"mousemove", "0", "0"}));
    const QString found = findWindows(kSlowStart);
    errors_ += program_.readAllStandardError();
    const QStringList windows = found.split('\n', Qt::SkipEmptyParts);
    QVERIFY2(windows.size() == 1,
             qPrintable("windows found: " + found + "; the program said: " + errors_));
    window_ = windows.front().toUInt();
    QVERIFY(readGeometry());
    if (size) {
        *size = size_;
    }
}

void TestE2EHostile::waitForPainting() {
    QVERIFY(xdotool({"windowfocus", "--sync", QString::number(window_)}));
    const QString painted = waitForOrbitView(kSlowStart);
    QVERIFY2(painted.isEmpty(), qPrintable(painted));
}

bool TestE2EHostile::waitForEnd(int timeout) {
    const bool ended = program_.waitForFinished(timeout);
    errors_ += program_.readAllStandardError();
    return ended;
}

void TestE2EHostile::startFlight() {
    clickRadio(1);
    click(InPanel(kComStart).center());
    const QString flying = waitForScreen(
        [](const QImage& shot) {
            const QRect trail = BoundsOf(shot, QRect(kCanvasAt, kCanvasSize), kYellow);
            return trail.isValid() && !kLaunchMarker.contains(trail) ? QString()
                                                                     : QString("no trail");
        },
        kFlightTimeout);
    QVERIFY2(flying.isEmpty(), "satellite 1 did not take off");
}

// --- The window system -------------------------------------------------------------------------

// Where the window system cannot be reached, the program says in one line what is missing and
// ends with status 1; Qt's own lines are not printed.
void TestE2EHostile::unreachableWindowSystem_data() {
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QStringList>("said");

    const QString display = FreeDisplay();
    const QString runtime = scratch_.filePath("runtime");
    QVERIFY(QDir().mkpath(runtime));
    QTest::newRow("no DISPLAY") << QStringList{"DISPLAY"} << QStringList{"DISPLAY is not set"};
    QTest::newRow("no DISPLAY, on a French desktop")
        << QStringList{"DISPLAY", "LANGUAGE", "LC_ALL=fr_FR.UTF-8"}
        << QStringList{"impossible d'ouvrir l'écran X : DISPLAY n'est pas défini"};
    QTest::newRow("no DISPLAY, on a German desktop")
        << QStringList{"DISPLAY", "LANGUAGE", "LC_ALL=de_DE.UTF-8"}
        << QStringList{"X-Display kann nicht geöffnet werden: DISPLAY ist nicht gesetzt"};
    QTest::newRow("no X server at DISPLAY")
        << QStringList{"DISPLAY=" + display} << QStringList{"X display \"" + display + "\""};
    QTest::newRow("DISPLAY not a display name")
        << QStringList{"DISPLAY=no display"} << QStringList{"not a valid display name"};
    QTest::newRow("unknown platform plugin")
        << QStringList{"QT_QPA_PLATFORM=nonexistent"}
        << QStringList{"no window system plugin \"nonexistent\"", "xcb"};
    QTest::newRow("no known plugin in a list")
        << QStringList{"QT_QPA_PLATFORM=nonexistent;neither:option=1"}
        << QStringList{"\"nonexistent\"", "\"neither\""};
    QTest::newRow("Wayland without its socket")
        << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=none-here",
                       "XDG_RUNTIME_DIR=" + runtime}
        << QStringList{"Wayland display \"" + runtime + "/none-here\""};
    QTest::newRow("Wayland without XDG_RUNTIME_DIR")
        << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}
        << QStringList{"Wayland display \"wayland-0\"", "XDG_RUNTIME_DIR is not set"};
    QTest::newRow("Wayland session without a compositor or an X server")
        << QStringList{"QT_QPA_PLATFORM", "WAYLAND_DISPLAY=none-here", "XDG_RUNTIME_DIR=" + runtime,
                       "DISPLAY=" + display}
        << QStringList{"Wayland display", "X display \"" + display + "\""};
}

void TestE2EHostile::unreachableWindowSystem() {
    QFETCH(QStringList, changes);
    QFETCH(QStringList, said);
    launch(Changed(userEnvironment(), changes));
    QVERIFY2(waitForEnd(), "the program goes on without a window system");
    QCOMPARE(program_.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program_.exitCode(), 1);
    // Nothing but the one line: what Qt said of it is held back.
    const QStringList lines = QString::fromLocal8Bit(errors_).split('\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.size() == 1 && lines.front().startsWith("vostrelle: "), errors_.constData());
    for (const QString& words : said) {
        QVERIFY2(lines.front().contains(words), qPrintable(lines.front() + " lacks " + words));
    }
}

// A session that names a Wayland display the machine does not have still runs on X11, as Qt
// itself falls back to it; what Qt said of the display it could not reach is still told.
void TestE2EHostile::waylandMissingFallsBackToX11() {
    QProcessEnvironment env = userEnvironment();
    env.remove("QT_QPA_PLATFORM");
    env.insert("WAYLAND_DISPLAY", "none-here");
    env.insert("XDG_RUNTIME_DIR", scratch_.path());
    launch(env);
    QSize size;
    waitForWindow(&size);
    QCOMPARE(size, kWindowSize);
    QVERIFY(SendDeleteWindow(window_));
    QVERIFY(waitForEnd());
    QCOMPARE(program_.exitCode(), 0);
    QVERIFY2(OwnLines(errors_).isEmpty(), errors_.constData());
    QVERIFY2(errors_.contains("Failed to create wl_display"), errors_.constData());
}

// The program reads no argument: Qt's own options neither size, place, restyle nor retitle the
// window, nor choose a display or a platform.
void TestE2EHostile::argumentsAreNotRead() {
    launch(userEnvironment(), {"-geometry", "99999x99999+0+0", "-platform", "nonexistent",
                               "-display", FreeDisplay(), "-style", "fusion", "-reverse", "-title",
                               "Other", "-qwindowtitle", "Other", "-qwindowgeometry", "50x50+0+0"});
    QSize size;
    waitForWindow(&size);
    QCOMPARE(size, kWindowSize);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(origin_, screen.topLeft() + QPoint((screen.width() - kWindowSize.width()) / 2,
                                                (screen.height() - kWindowSize.height()) / 2));
    waitForPainting();
    QVERIFY(SendDeleteWindow(window_));
    QVERIFY(waitForEnd());
    QCOMPARE(program_.exitCode(), 0);
    QVERIFY(OwnLines(errors_).isEmpty());
}

// --- Scale settings -----------------------------------------------------------------------------

// A scale setting that is not a usable number is ignored with one warning that names it; the
// window opens at its designed size. A usable factor is the user's choice, and the window is as
// large as it says, without a word.
void TestE2EHostile::scaleSetting_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("scale");  // the window's size as a multiple of its designed size
    QTest::addColumn<bool>("ignored");
    const struct {
        const char* row;
        const char* name;
        const char* value;
        int scale;
        bool ignored;
    } rows[] = {
        {"zero factor", "QT_SCALE_FACTOR", "0", 1, true},
        {"negative factor", "QT_SCALE_FACTOR", "-1", 1, true},
        {"factor nan", "QT_SCALE_FACTOR", "nan", 1, true},
        {"factor inf", "QT_SCALE_FACTOR", "inf", 1, true},
        {"factor 1e308", "QT_SCALE_FACTOR", "1e308", 1, true},
        {"factor 1e-5", "QT_SCALE_FACTOR", "1e-5", 1, true},
        {"factor beyond 8", "QT_SCALE_FACTOR", "9", 1, true},
        {"screen factor inf", "QT_SCREEN_SCALE_FACTORS", "inf", 1, true},
        {"named screen factor 1e308", "QT_SCREEN_SCALE_FACTORS", "1;DP-1=1e308", 1, true},
        {"font dpi 100000", "QT_FONT_DPI", "100000", 1, true},
        {"usable factor 2", "QT_SCALE_FACTOR", "2", 2, false},
    };
    for (const auto& r : rows) {
        QTest::newRow(r.row) << r.name << r.value << r.scale << r.ignored;
    }
}

void TestE2EHostile::scaleSetting() {
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(int, scale);
    QFETCH(bool, ignored);
    QProcessEnvironment env = userEnvironment();
    env.insert(name, value);
    launch(env);
    QSize size;
    waitForWindow(&size);
    QCOMPARE(size, kWindowSize * scale);
    QVERIFY(SendDeleteWindow(window_));
    QVERIFY(waitForEnd());
    QCOMPARE(program_.exitCode(), 0);
    const QStringList own = OwnLines(errors_);
    if (!ignored) {
        QVERIFY2(own.isEmpty(), errors_.constData());
        return;
    }
    QVERIFY2(own.size() == 1, errors_.constData());
    QVERIFY2(own.front().contains(name + "=\"" + value + "\" ignored"), qPrintable(own.front()));
}

// Settings that are each usable can together scale beyond what the window can take; the program
// then refuses to start, in one line, rather than make a window of gigabytes.
void TestE2EHostile::scaleSettingsTogetherTooLargeAreRefused() {
    QProcessEnvironment env = userEnvironment();
    env.insert("QT_SCALE_FACTOR", "4");
    env.insert("QT_SCREEN_SCALE_FACTORS", "4");
    launch(env);
    QVERIFY2(waitForEnd(), "the program goes on");
    QCOMPARE(program_.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program_.exitCode(), 1);
    const QStringList own = OwnLines(errors_);
    QVERIFY2(
        own.size() == 1 && own.front().contains("16") && own.front().contains("only 0.125 to 8"),
        errors_.constData());
}

// --- Ends
// -----------------------------------------------------------------------------------------

// A request to end by signal, while a satellite flies, ends the program as closing the window
// does: normally, with status 0, and nothing said.
void TestE2EHostile::endSignalsEndTheFlightNormally_data() {
    QTest::addColumn<int>("signo");
    QTest::newRow("SIGTERM") << int{SIGTERM};
    QTest::newRow("SIGINT") << int{SIGINT};
    QTest::newRow("SIGHUP") << int{SIGHUP};
}

void TestE2EHostile::endSignalsEndTheFlightNormally() {
    QFETCH(int, signo);
    launch(userEnvironment());
    waitForWindow();
    waitForPainting();
    startFlight();
    QCOMPARE(::kill(static_cast<pid_t>(program_.processId()), signo), 0);
    QVERIFY2(waitForEnd(), "the program goes on after the signal");
    QCOMPARE(program_.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program_.exitCode(), 0);
    QVERIFY2(OwnLines(errors_).isEmpty(), errors_.constData());
}

// Another client ends the program's window: destroying it while a satellite flies ends the
// program as if the window had been closed; closing the program's connection (as xkill does) makes
// Qt report the broken connection in one line and end the program with status 1, without a crash.
void TestE2EHostile::anotherClientEndsTheProgram_data() {
    QTest::addColumn<bool>("destroy");  // destroys the window, or else closes the connection
    QTest::addColumn<bool>("flying");
    QTest::addColumn<int>("status");
    QTest::newRow("window destroyed by another client") << true << true << 0;
    QTest::newRow("connection closed by the server") << false << false << 1;
}

void TestE2EHostile::anotherClientEndsTheProgram() {
    QFETCH(bool, destroy);
    QFETCH(bool, flying);
    QFETCH(int, status);
    launch(userEnvironment());
    waitForWindow();
    waitForPainting();
    if (flying) {
        startFlight();
    }
    QVERIFY(destroy ? DestroyWindow(window_) : KillClient(window_));
    QVERIFY2(waitForEnd(), "the program runs on without its window or its display");
    QCOMPARE(program_.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program_.exitCode(), status);
}

// --- What the program passes on -----------------------------------------------------------------

// The browser the logo starts gets the user's environment, the program's own settings left out
// and the user's kept; no descriptor of the program's own; no signal blocked or ignored that the
// user had not.
void TestE2EHostile::browserStartsWithTheUsersEnvironment_data() {
    // The user's own QT_XCB_NO_MITSHM and QT_IM_MODULE, if any: the program gives Qt its own while
    // Qt starts.
    QTest::addColumn<QString>("userMitShm");
    QTest::addColumn<QString>("userInputMethod");
    QTest::newRow("no setting of the user's") << QString() << QString();
    QTest::newRow("the user's own settings") << QString("1") << QString("ibus");
}

void TestE2EHostile::browserStartsWithTheUsersEnvironment() {
    QFETCH(QString, userMitShm);
    QFETCH(QString, userInputMethod);

    // A stand-in for the desktop's opener, first in PATH: it writes down what it was given.
    const QString bin = scratch_.filePath("bin");
    const QString report = scratch_.filePath("opened.txt");
    QFile::remove(report);
    QVERIFY(QDir().mkpath(bin));
    QFile opener(bin + "/xdg-open");
    QVERIFY(opener.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Its signal state is read by the shell itself before anything forks, as a fork changes it
    // for a moment.
    opener.write(QString("#!/bin/sh\n"
                         "while IFS= read -r line; do\n"
                         "  case \"$line\" in Sig*) signals=\"$signals$line\n\";; esac\n"
                         "done < /proc/$$/status\n"
                         "{ echo \"address=$*\"; printf '%s' \"$signals\"; env\n"
                         "  for fd in /proc/$$/fd/*; do echo \"fd ${fd##*/} $(readlink \"$fd\")\";"
                         " done; } > '%1.part'\n"
                         "mv '%1.part' '%1'\n")
                     .arg(report)
                     .toLocal8Bit());
    opener.close();
    QVERIFY(opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QProcessEnvironment env = userEnvironment();
    env.insert("PATH", bin + ":" + env.value("PATH"));
    env.insert("VOSTRELLE_TEST_USER_SETTING", "kept");
    env.remove("XDG_CURRENT_DESKTOP");
    env.remove("QT_XCB_NO_MITSHM");
    if (!userMitShm.isEmpty()) {
        env.insert("QT_XCB_NO_MITSHM", userMitShm);
    }
    env.remove("QT_IM_MODULE");
    if (!userInputMethod.isEmpty()) {
        env.insert("QT_IM_MODULE", userInputMethod);
    }
    launch(env);
    waitForWindow();
    waitForPainting();

    // The program's own descriptors: those it did not get from the test.
    const QString pid = QString::number(program_.processId());
    QSet<QString> inherited;
    for (const QString& target : OpenFiles(QString::number(QCoreApplication::applicationPid()))) {
        inherited << target;
    }
    QSet<QString> own;
    for (const QString& target : OpenFiles(pid)) {
        if (!inherited.contains(target)) {
            own << target;
        }
    }
    QVERIFY(!own.isEmpty());
    const QStringList programStatus = [&] {
        QFile status("/proc/" + pid + "/status");
        return status.open(QIODevice::ReadOnly) ? QString(status.readAll()).split('\n')
                                                : QStringList();
    }();

    click(kLogo.center());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(report), kStartTimeout);
    QFile file(report);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLocal8Bit(file.readAll()).split('\n');

    QVERIFY(lines.contains(QString("address=") + kHomePage));
    QVERIFY(lines.contains("VOSTRELLE_TEST_USER_SETTING=kept"));
    QVERIFY(lines.contains("QT_QPA_PLATFORM=xcb"));
    const QStringList mitShm = lines.filter(QRegularExpression("^QT_XCB_NO_MITSHM="));
    QCOMPARE(mitShm, userMitShm.isEmpty() ? QStringList() : QStringList{"QT_XCB_NO_MITSHM=1"});
    const QStringList inputMethod = lines.filter(QRegularExpression("^QT_IM_MODULE="));
    QCOMPARE(inputMethod, userInputMethod.isEmpty()
                              ? QStringList()
                              : QStringList{"QT_IM_MODULE=" + userInputMethod});

    QVERIFY2(lines.contains("SigBlk:\t0000000000000000"),
             qPrintable(lines.filter("Sig").join(' ')));
    const QStringList ignored = programStatus.filter(QRegularExpression("^SigIgn:"));
    QCOMPARE(ignored.size(), 1);
    QVERIFY2(lines.contains(ignored.front()), "the browser ignores signals the user's does not");

    for (const QString& line : lines.filter(QRegularExpression("^fd "))) {
        const QString target = line.section(' ', 2);
        QVERIFY2(!own.contains(target), qPrintable("the browser holds the program's " + line));
    }
}

// Run by hand, with no sanitizer options and no session bus, as outside a desktop session, the
// program ends with status 0 when its window is closed: the sanitizer build knows the system
// libraries' leaks at exit by itself.
void TestE2EHostile::normalCloseByHandExitsZero() {
    QProcessEnvironment env = userEnvironment();
    for (const char* name :
         {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "DBUS_SESSION_BUS_ADDRESS"}) {
        env.remove(name);
    }
    launch(env);
    waitForWindow();
    waitForPainting();
    QVERIFY(SendDeleteWindow(window_));
    QVERIFY2(waitForEnd(), "the program goes on after its window closed");
    QCOMPARE(program_.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program_.exitCode() == 0, errors_.constData());
}

QTEST_MAIN(TestE2EHostile)
#include "tst_e2e_hostile.moc"
