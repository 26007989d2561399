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

QSpiAccessibleBridge* Bridge() {
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    return integration ? dynamic_cast<QSpiAccessibleBridge*>(integration->accessibility())
                       : nullptr;
}

}  // namespace

bool AskQtBridgeForStatus() {
    QSpiAccessibleBridge* bridge = Bridge();
    DBusConnection* connection = bridge ? bridge->*ConnectionMember(BridgeConnection{}) : nullptr;
    // The step as the bridge's own watch runs it when the bus's service is registered.
    return connection &&
           QMetaObject::invokeMethod(connection, "serviceRegistered", Qt::QueuedConnection);
}

bool QtBridgeConnectedButOff() {
    QSpiAccessibleBridge* bridge = Bridge();
    return bridge && !bridge->isActive() && bridge->dBusConnection().isConnected();
}

}  // namespace toolkit
