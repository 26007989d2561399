// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/announcer.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/uianotification.h"
#include "toolkit/accessible.h"
#include "toolkit/form.h"
#include "toolkit/qtbridge.h"

namespace toolkit {
namespace {

constexpr std::chrono::seconds kOncePer{1};

// The UI Automation notification for each kind of message. A message that must be heard is
// delivered whatever follows it; the messages of a kind that a newer one makes stale let the one
// being said end, and the newest of those waiting is said next. The count is raised as Qt raises
// a text's value change, important and the newest alone said, since it answers the user's key.
struct UiaManner {
    platform::UiaNotificationKind kind;
    platform::UiaNotificationProcessing processing;
};

UiaManner MannerOf(TAnnouncement message) {
    using platform::UiaNotificationKind;
    using platform::UiaNotificationProcessing;
    switch (message) {
        case TAnnouncement::Event:
            return {UiaNotificationKind::Other, UiaNotificationProcessing::ImportantAll};
        case TAnnouncement::Done:
            return {UiaNotificationKind::ActionCompleted, UiaNotificationProcessing::All};
        case TAnnouncement::Refused:
            return {UiaNotificationKind::ActionAborted,
                    UiaNotificationProcessing::CurrentThenMostRecent};
        case TAnnouncement::Count:
            return {UiaNotificationKind::Other, UiaNotificationProcessing::ImportantMostRecent};
        case TAnnouncement::Change:
            break;
    }
    return {UiaNotificationKind::Other, UiaNotificationProcessing::CurrentThenMostRecent};
}

// Whether screen readers reach the program through UI Automation: Qt's Windows platform.
bool UnderUiAutomation() {
    return QGuiApplication::platformName() == QLatin1String("windows");
}

// The object that screen readers are shown each time there is something to say: a notification
// whose name is the text. It belongs to the form's window but is none of its children, so that
// walking the window's controls never meets it.
class Notification : public QAccessibleInterface {
public:
    explicit Notification(QWidget* window) : window_(window) {}

    void SetText(const QString& text) { text_ = text; }

    bool isValid() const override { return !window_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return window_ ? QAccessible::queryAccessibleInterface(window_) : nullptr;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? text_ : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }

private:
    QPointer<QWidget> window_;
    QString text_;
};

}  // namespace

Announcer::Announcer(TForm* form) : form_(form) {}

Announcer::~Announcer() {
    if (notification_) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(notification_));
    }
}

void Announcer::Say(const TAnnouncementKind& kind, const std::string& text) {
    if (!Accessibility::Listening()) {
        return;
    }
    const std::string name = kind.Name;
    Channel& channel = channels_[name];
    channel.message = kind.Announcement;
    channel.waiting = text;
    if (channel.timer && channel.timer->isActive()) {
        return;  // said when the second is up, as it then stands
    }
    const auto now = std::chrono::steady_clock::now();
    if (!channel.spoken || now - channel.last >= kOncePer) {
        Speak(name, channel);
        return;
    }
    if (!channel.timer) {
        channel.timer = std::make_unique<QTimer>();
        channel.timer->setSingleShot(true);
        QObject::connect(channel.timer.get(), &QTimer::timeout,
                         [this, name, &channel] { Speak(name, channel); });
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(channel.last + kOncePer - now);
    channel.timer->start(left);
}

void Announcer::Speak(const std::string& name, Channel& channel) {
    channel.last = std::chrono::steady_clock::now();
    channel.spoken = true;
    if (UnderUiAutomation()) {
        RaiseOnWindow(name, channel.message, channel.waiting);
    } else {
        ShowNotification(channel.waiting);
    }
}

void Announcer::ShowNotification(const std::string& text) {
    if (!notification_) {
        notification_ = new Notification(WidgetOf(*form_));
        QAccessible::registerAccessibleInterface(notification_);
    }
    static_cast<Notification*>(notification_)->SetText(QString::fromStdString(text));
    // The new name is told first, so that a screen reader that keeps the names it has read drops
    // the last one; then the notification is shown again, which screen readers speak.
    QAccessibleEvent renamed(notification_, QAccessible::NameChanged);
    Accessibility::Notify(&renamed);
    QAccessibleEvent shown(notification_, QAccessible::ObjectShow);
    Accessibility::Notify(&shown);
}

void Announcer::RaiseOnWindow(const std::string& name, TAnnouncement message,
                              const std::string& text) {
    const QString said = QString::fromStdString(text);
    // Qt raises a value change that carries a text as a notification of the window, of its own
    // kind and processing (the latest of a run said): that is the count's.
    if (message == TAnnouncement::Count) {
        if (QAccessibleInterface* window =
                QAccessible::queryAccessibleInterface(WidgetOf(*form_))) {
            QAccessibleValueChangeEvent changed(window, said);
            Accessibility::Notify(&changed);
        }
        return;
    }
    const QWidget* widget = WidgetOf(*form_);
    const QWindow* window = widget ? widget->windowHandle() : nullptr;
    if (!window) {
        return;
    }
    const UiaManner manner = MannerOf(message);
    // The activity names the kind of message, under the program's name, for the screen reader
    // to tell the kinds apart: "vostrelle.crash".
    platform::RaiseUiaNotification(
        window->winId(), manner.kind, manner.processing, said,
        QCoreApplication::applicationName() + '.' + QString::fromStdString(name));
}

}  // namespace toolkit
