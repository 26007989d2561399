// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The watch for a screen reader that starts after the program, with Qt 6.4's AT-SPI bridge as it
// is: each case starts the desktop's accessibility bus with its status off, announced on the X
// display or not, and this program again as a child that starts Qt on X11 with the watch, turns
// the status on as a screen reader does, and says whether Qt's bridge came on. Run in a private
// X server that keeps the announcement (-noreset) and a private D-Bus session. A Qt whose bridge
// no longer has the step the watch takes fails here, plainly: the step is not found.

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

#include "platform/qtbridgestatus.h"
#include "platform/screenreaderstart.h"

namespace {

const char kChild[] = "VOSTRELLE_SCREEN_READER_CHILD";

// The child: Qt on X11 and the watch, as the program has them; then the status turned on. It
// prints what it found, a line each, and ends with status 0 once the bridge has come on.
int Child(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    std::printf("connected but off: %d\n", toolkit::QtBridgeConnectedButOff() ? 1 : 0);
    const auto watch = toolkit::WatchScreenReaderStart();
    QCoreApplication::processEvents();
    std::printf("step found: %d\n", toolkit::AskQtBridgeForStatus() ? 1 : 0);
    QDBusMessage set = QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus",
                                                      "org.freedesktop.DBus.Properties", "Set");
    set << QString("org.a11y.Status") << QString("IsEnabled")
        << QVariant::fromValue(QDBusVariant(true));
    const QDBusMessage reply = QDBusConnection::sessionBus().call(set);
    std::printf("status on: %d\n", reply.type() == QDBusMessage::ReplyMessage ? 1 : 0);
    QDeadlineTimer deadline(10000);
    while (!QAccessible::isActive() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    std::printf("bridge on: %d\n", QAccessible::isActive() ? 1 : 0);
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
    void bridgeComesOnWithTheStatus_data();
    void bridgeComesOnWithTheStatus();
};

void TestScreenReaderStart::bridgeComesOnWithTheStatus_data() {
    QTest::addColumn<bool>("announced");
    QTest::newRow("bus announced on the X display") << true;
    QTest::newRow("bus on the session bus alone") << false;
}

void TestScreenReaderStart::bridgeComesOnWithTheStatus() {
    QFETCH(bool, announced);
    QVERIFY2(!BusUp(), "an accessibility bus of another case still runs");
    // The status is kept in the settings of the home the bus runs in: a new home, status off.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.remove("AT_SPI_BUS_ADDRESS");
    env.remove("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
    QProcessEnvironment busEnv = env;
    if (!announced) {
        busEnv.remove("DISPLAY");
    }
    QProcess bus;
    bus.setProcessEnvironment(busEnv);
    bus.start("/usr/libexec/at-spi-bus-launcher", {"--launch-immediately"});
    QVERIFY(bus.waitForStarted());
    QTRY_VERIFY2_WITH_TIMEOUT(BusUp() && Announced() == announced, bus.readAllStandardError(),
                              10000);

    QProcess child;
    env.insert(kChild, "1");
    env.insert("QT_QPA_PLATFORM", "xcb");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    const bool ended = child.waitForFinished(30000);
    const QString said = QString::fromLocal8Bit(child.readAllStandardOutput());
    bus.terminate();
    bus.waitForFinished(5000);
    QTRY_VERIFY_WITH_TIMEOUT(!BusUp(), 5000);
    QVERIFY2(ended, qPrintable(said));

    // Qt 6.4 connects to a bus announced on the display and leaves its bridge off; that it does
    // not is no fault, but the watch would then be needed no more.
    QVERIFY2(said.contains(QString("connected but off: %1").arg(announced ? 1 : 0)),
             qPrintable(said));
    QVERIFY2(said.contains("step found: 1"), qPrintable(said));
    QVERIFY2(said.contains("status on: 1"), qPrintable(said));
    QVERIFY2(said.contains("bridge on: 1"), qPrintable(said));
    QCOMPARE(child.exitCode(), 0);
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet(kChild)) {
        return Child(argc, argv);
    }
    QCoreApplication app(argc, argv);
    TestScreenReaderStart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenreaderstart.moc"
