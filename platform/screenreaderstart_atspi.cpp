// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtGui/private/dbusconnection_p.h>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qspiaccessiblebridge_p.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QStringList>
#include <QVariantMap>

#include "platform/screenreaderstart.h"

namespace toolkit {
namespace {

// Qt's bridge to AT-SPI keeps its watch on the accessibility bus to itself. That watch asks the
// status again and connects to the bus once enabled, each time the bus's service is registered:
// it is what is run again here when the status changes. Reached through an explicit
// instantiation, which may name a private member.
struct BridgeConnection {
    using Member = DBusConnection* QSpiAccessibleBridge::*;
    friend Member ConnectionMember(BridgeConnection);
};
template <BridgeConnection::Member M>
struct Reach {
    friend BridgeConnection::Member ConnectionMember(BridgeConnection) { return M; }
};
template struct Reach<&QSpiAccessibleBridge::dbusConnection>;

class StatusWatch : public QObject {
    Q_OBJECT

public:
    StatusWatch() {
        QDBusConnection::sessionBus().connect(
            QString(), "/org/a11y/bus", "org.freedesktop.DBus.Properties", "PropertiesChanged",
            this, SLOT(Changed(QString, QVariantMap, QStringList)));
    }

private slots:
    void Changed(const QString& interface, const QVariantMap& changed, const QStringList&) {
        if (interface != "org.a11y.Status" || QAccessible::isActive()) {
            return;
        }
        if (!changed.value("IsEnabled").toBool() &&
            !changed.value("ScreenReaderEnabled").toBool()) {
            return;
        }
        QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
        auto* bridge = integration
                           ? dynamic_cast<QSpiAccessibleBridge*>(integration->accessibility())
                           : nullptr;
        if (DBusConnection* connection =
                bridge ? bridge->*ConnectionMember(BridgeConnection{}) : nullptr) {
            QMetaObject::invokeMethod(connection, "serviceRegistered", Qt::QueuedConnection);
        }
    }
};

}  // namespace

std::unique_ptr<QObject> WatchScreenReaderStart() {
    return std::make_unique<StatusWatch>();
}

}  // namespace toolkit

#include "screenreaderstart_atspi.moc"
