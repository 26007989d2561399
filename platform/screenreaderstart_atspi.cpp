// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QStringList>
#include <QVariantMap>

#include "platform/qtbridgestatus.h"
#include "platform/screenreaderstart.h"

namespace toolkit {
namespace {

const char kService[] = "org.a11y.Bus";
const char kPath[] = "/org/a11y/bus";
const char kProperties[] = "org.freedesktop.DBus.Properties";
const char kStatus[] = "org.a11y.Status";
const int kTimeout = 2000;  // ms for the bus's answer at start; it answers at once when it runs

bool SaysEnabled(const QVariantMap& status) {
    return status.value("IsEnabled").toBool() || status.value("ScreenReaderEnabled").toBool();
}

class StatusWatch : public QObject {
    Q_OBJECT

public:
    StatusWatch() {
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.connect(QString(), kPath, kProperties, "PropertiesChanged", this,
                    SLOT(Changed(QString, QVariantMap, QStringList)));
        // The status may have turned on after Qt asked it and before the watch listened (a
        // screen reader started with the program, as at the start of a session). Asked without
        // waiting: the answer comes as an event of the loop, so that the start does not wait for
        // the session bus and the accessibility bus to answer in turn. Asked only of a bus that
        // runs: without auto-start, a call to a name that nobody holds is answered with an error
        // at once instead of starting the bus.
        if (QAccessible::isActive() || !bus.isConnected()) {
            return;
        }
        QDBusMessage get = QDBusMessage::createMethodCall(kService, kPath, kProperties, "GetAll");
        get << QString(kStatus);
        get.setAutoStartService(false);
        auto* answer = new QDBusPendingCallWatcher(bus.asyncCall(get, kTimeout), this);
        connect(answer, &QDBusPendingCallWatcher::finished, this, [](QDBusPendingCallWatcher* w) {
            w->deleteLater();
            const QDBusMessage reply = w->reply();
            if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
                !QAccessible::isActive() &&
                SaysEnabled(qdbus_cast<QVariantMap>(reply.arguments().constFirst()))) {
                BringQtBridgeOn();
            }
        });
    }

private slots:
    void Changed(const QString& interface, const QVariantMap& changed, const QStringList&) {
        if (interface == kStatus && !QAccessible::isActive() && SaysEnabled(changed)) {
            BringQtBridgeOn();
        }
    }
};

}  // namespace

std::unique_ptr<QObject> WatchScreenReaderStart() {
    return std::make_unique<StatusWatch>();
}

}  // namespace toolkit

#include "screenreaderstart_atspi.moc"
