// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtGui/private/dbusconnection_p.h>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qspiaccessiblebridge_p.h>
#include <qpa/qplatformintegration.h>
#include <QDBusConnection>
#include <QMetaObject>

#include "platform/qtbridgestatus.h"

namespace toolkit {
namespace {

// The bridge keeps its watch on the accessibility bus (the object that asks the status and
// connects to the bus) to itself. Reached through an explicit instantiation, which may name a
// private member.
struct BridgeConnection {
    using Member = DBusConnection* QSpiAccessibleBridge::*;
    friend Member ConnectionMember(BridgeConnection);
};
template <BridgeConnection::Member M>
struct Reach {
    friend BridgeConnection::Member ConnectionMember(BridgeConnection) { return M; }
};
template struct Reach<&QSpiAccessibleBridge::dbusConnection>;

}  // namespace

bool BringQtBridgeOn() {
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    auto* bridge =
        integration ? dynamic_cast<QSpiAccessibleBridge*>(integration->accessibility()) : nullptr;
    if (!bridge) {
        return false;
    }
    if (bridge->isActive()) {
        return true;
    }
    if (bridge->dBusConnection().isConnected()) {
        // Connected to a bus announced on the X display: what the bridge missed is its watch's
        // word that accessibility is enabled, which its own slot takes.
        return QMetaObject::invokeMethod(bridge, "enabledChanged", Qt::QueuedConnection,
                                         Q_ARG(bool, true));
    }
    // The step as the bridge's own watch takes it when the bus's service is registered.
    DBusConnection* connection = bridge->*ConnectionMember(BridgeConnection{});
    return connection &&
           QMetaObject::invokeMethod(connection, "serviceRegistered", Qt::QueuedConnection);
}

}  // namespace toolkit
