// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The watch for a screen reader that starts after the program, with Qt 6.4's AT-SPI bridge as it
// is: each case starts the desktop's accessibility bus with its status off, announced on the X
// display or not, and this program again as a child that starts Qt with the watch (on X11, or on
// Wayland in a headless weston of its own), turns the status on as a screen reader does, and says
// whether Qt's bridge came on; and the same with the status turned on before the watch is made.
// Run in a private X server that keeps the announcement (-noreset) and a private D-Bus session. A
// Qt whose bridge no longer has what the watch tells it fails here, plainly: the bridge does not
// come on.

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

#include "platform/qtbridgestatus.h"
#include "platform/screenreaderstart.h"

namespace {

const char kChild[] = "VOSTRELLE_SCREEN_READER_CHILD";

bool SetStatusOn() {
    QDBusMessage set = QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus",
                                                      "org.freedesktop.DBus.Properties", "Set");
    set << QString("org.a11y.Status") << QString("IsEnabled")
        << QVariant::fromValue(QDBusVariant(true));
    return QDBusConnection::sessionBus().call(set).type() == QDBusMessage::ReplyMessage;
}

// The child: Qt and the watch, as the program has them, and the status turned on after the
// watch is made ("after") or before, once Qt's bridge is made ("before"). It prints what it
// found, a line each, and ends with status 0 once the bridge has come on.
int Child(const QByteArray& when, int argc, char** argv) {
    QGuiApplication app(argc, argv);
    std::printf("on %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("bridge off before: %d\n", QAccessible::isActive() ? 0 : 1);
    if (when == "before") {
        std::printf("status on: %d\n", SetStatusOn() ? 1 : 0);
        QTest::qWait(200);
    }
    const auto watch = toolkit::WatchScreenReaderStart();
    QCoreApplication::processEvents();
    if (when == "after") {
        std::printf("status on: %d\n", SetStatusOn() ? 1 : 0);
    }
    QDeadlineTimer deadline(10000);
    while (!QAccessible::isActive() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    std::printf("bridge on: %d\n", QAccessible::isActive() ? 1 : 0);
    // Told once it is on (which changes nothing then), the bridge is found.
    std::printf("bridge found: %d\n", toolkit::BringQtBridgeOn() ? 1 : 0);
    std::fflush(stdout);
    return QAccessible::isActive() ? 0 : 1;
}

bool BusUp() {
    return QDBusConnection::sessionBus().interface()->isServiceRegistered("org.a11y.Bus");
}

bool Announced() {
    QProcess xprop;
    xprop.start("xprop", {"-root", "AT_SPI_BUS"});
    return xprop.waitForFinished(5000) && xprop.readAllStandardOutput().startsWith("AT_SPI_BUS(");
}

}  // namespace

class TestScreenReaderStart : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void bridgeComesOnWithTheStatus_data();
    void bridgeComesOnWithTheStatus();

private:
    QTemporaryDir services_;
};

// The bus keeps its status in the desktop's settings, which dconf's service writes: the private
// session starts that service in a folder of the test's own, not in the user's home, where a
// screen reader's "enabled" would stay for the user's own desktop.
void TestScreenReaderStart::initTestCase() {
    QVERIFY(services_.isValid());
    QVERIFY(QDir(services_.path()).mkdir("run"));
    QVERIFY(QFile::setPermissions(services_.filePath("run"), QFileDevice::ReadOwner |
                                                                 QFileDevice::WriteOwner |
                                                                 QFileDevice::ExeOwner));
    qDBusRegisterMetaType<QMap<QString, QString>>();
    const QMap<QString, QString> folders{{"HOME", services_.path()},
                                         {"XDG_CONFIG_HOME", services_.filePath("config")},
                                         {"XDG_RUNTIME_DIR", services_.filePath("run")}};
    QDBusMessage update =
        QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                       "org.freedesktop.DBus", "UpdateActivationEnvironment");
    update << QVariant::fromValue(folders);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(update);
    QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
}

void TestScreenReaderStart::bridgeComesOnWithTheStatus_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("announced");
    QTest::addColumn<QByteArray>("when");
    QTest::newRow("X11, bus announced on the X display") << "xcb" << true << QByteArray("after");
    QTest::newRow("X11, bus on the session bus alone") << "xcb" << false << QByteArray("after");
    // A Wayland session's bus: its launcher sees WAYLAND_DISPLAY and announces nothing.
    QTest::newRow("Wayland") << "wayland" << false << QByteArray("after");
    // The status turned on after Qt asked it and before the watch listened.
    QTest::newRow("X11, bus announced, status on before the watch")
        << "xcb" << true << QByteArray("before");
    QTest::newRow("X11, bus on the session bus alone, status on before the watch")
        << "xcb" << false << QByteArray("before");
}

void TestScreenReaderStart::bridgeComesOnWithTheStatus() {
    QFETCH(QString, platform);
    QFETCH(bool, announced);
    QFETCH(QByteArray, when);
    QVERIFY2(!BusUp(), "an accessibility bus of another case still runs");
    // The status is kept in the settings of the home the bus runs in: a new home, status off.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.remove("AT_SPI_BUS_ADDRESS");
    env.remove("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
    env.insert("QT_QPA_PLATFORM", platform);
    QProcessEnvironment busEnv = env;
    if (!announced) {
        busEnv.remove("DISPLAY");
    }
    QProcess weston;
    if (platform == "wayland") {
        if (QStandardPaths::findExecutable("weston").isEmpty()) {
            QSKIP("weston is missing (tools/deps.sh --test installs it)");
        }
        QDir(home.path()).mkdir("run");
        QFile::setPermissions(home.filePath("run"), QFileDevice::ReadOwner |
                                                        QFileDevice::WriteOwner |
                                                        QFileDevice::ExeOwner);
        env.insert("XDG_RUNTIME_DIR", home.filePath("run"));
        env.insert("WAYLAND_DISPLAY", "vostrelle-a11y");
        weston.setProcessEnvironment(env);
        weston.setStandardOutputFile(home.filePath("weston.log"));
        weston.setStandardErrorFile(home.filePath("weston.log"));
        weston.start("weston", {"--backend=headless-backend.so", "--use-pixman",
                                "--socket=vostrelle-a11y", "--idle-time=0"});
        QVERIFY(weston.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(home.filePath("run/vostrelle-a11y")), 10000);
        busEnv = env;
        env.remove("DISPLAY");
    }
    QProcess bus;
    bus.setProcessEnvironment(busEnv);
    bus.start("/usr/libexec/at-spi-bus-launcher", {"--launch-immediately"});
    QVERIFY(bus.waitForStarted());
    QTRY_VERIFY2_WITH_TIMEOUT(BusUp() && Announced() == announced, bus.readAllStandardError(),
                              10000);

    QProcess child;
    env.insert(kChild, when);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    const bool ended = child.waitForFinished(30000);
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
    const QString said = out + QString::fromLocal8Bit(child.readAllStandardError());
    bus.terminate();
    bus.waitForFinished(5000);
    QTRY_VERIFY_WITH_TIMEOUT(!BusUp(), 5000);
    weston.terminate();
    weston.waitForFinished(5000);
    QVERIFY2(ended, qPrintable(said));
    QVERIFY2(out.contains("on " + platform), qPrintable(said));

    for (const char* line :
         {"bridge off before: 1", "status on: 1", "bridge on: 1", "bridge found: 1"}) {
        QVERIFY2(out.contains(line), qPrintable(said));
    }
    QCOMPARE(child.exitCode(), 0);
}

int main(int argc, char** argv) {
    if (const QByteArray when = qgetenv(kChild); !when.isEmpty()) {
        return Child(when, argc, argv);
    }
    QCoreApplication app(argc, argv);
    TestScreenReaderStart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenreaderstart.moc"
