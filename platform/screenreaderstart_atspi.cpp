// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QDBusConnection>
#include <QStringList>
#include <QVariantMap>

#include "platform/qtbridgestatus.h"
#include "platform/screenreaderstart.h"

namespace toolkit {
namespace {

class StatusWatch : public QObject {
    Q_OBJECT

public:
    StatusWatch() {
        QDBusConnection::sessionBus().connect(
            QString(), "/org/a11y/bus", "org.freedesktop.DBus.Properties", "PropertiesChanged",
            this, SLOT(Changed(QString, QVariantMap, QStringList)));
        // Where Qt found the accessibility bus on the X display (as X11 desktops announce it),
        // its bridge is connected but takes itself for enabled already: asked once now, it
        // takes note of the status as it stands, so that a later "enabled" brings it on.
        if (QtBridgeConnectedButOff()) {
            AskQtBridgeForStatus();
        }
    }

private slots:
    void Changed(const QString& interface, const QVariantMap& changed, const QStringList&) {
        if (interface != "org.a11y.Status" || QAccessible::isActive()) {
            return;
        }
        if (changed.value("IsEnabled").toBool() || changed.value("ScreenReaderEnabled").toBool()) {
            AskQtBridgeForStatus();
        }
    }
};

}  // namespace

std::unique_ptr<QObject> WatchScreenReaderStart() {
    return std::make_unique<StatusWatch>();
}

}  // namespace toolkit

#include "screenreaderstart_atspi.moc"
