// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/announcer.h"

#include <QAccessible>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "toolkit/accessible.h"
#include "toolkit/form.h"
#include "toolkit/qtbridge.h"

namespace toolkit {
namespace {

constexpr std::chrono::seconds kOncePer{1};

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

void Announcer::Say(const std::string& kind, const std::string& text) {
    if (!Accessibility::Listening()) {
        return;
    }
    Channel& channel = channels_[kind];
    channel.waiting = text;
    if (channel.timer && channel.timer->isActive()) {
        return;  // said when the second is up, as it then stands
    }
    const auto now = std::chrono::steady_clock::now();
    if (!channel.spoken || now - channel.last >= kOncePer) {
        Speak(channel);
        return;
    }
    if (!channel.timer) {
        channel.timer = std::make_unique<QTimer>();
        channel.timer->setSingleShot(true);
        QObject::connect(channel.timer.get(), &QTimer::timeout,
                         [this, &channel] { Speak(channel); });
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(channel.last + kOncePer - now);
    channel.timer->start(left);
}

void Announcer::Speak(Channel& channel) {
    if (!notification_) {
        notification_ = new Notification(WidgetOf(*form_));
        QAccessible::registerAccessibleInterface(notification_);
    }
    static_cast<Notification*>(notification_)->SetText(QString::fromStdString(channel.waiting));
    channel.last = std::chrono::steady_clock::now();
    channel.spoken = true;
    // Shown again with each new text: screen readers speak a notification as it is shown.
    QAccessibleEvent shown(notification_, QAccessible::ObjectShow);
    Accessibility::Notify(&shown);
}

}  // namespace toolkit
