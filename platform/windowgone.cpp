// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windowgone.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#ifdef VOSTRELLE_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace toolkit {

#ifdef VOSTRELLE_HAVE_XCB

namespace {

// X11: Qt asks for structure events on its windows, so the destruction of one reaches the
// program as a DestroyNotify. Qt destroys its own windows only when it is done with them, after
// it has let go of their handle (or given the window a new one), so a DestroyNotify for the
// window's current handle means someone else destroyed it.
class XcbWindowGone : public QAbstractNativeEventFilter {
public:
    XcbWindowGone(std::function<const QWindow*()> window, std::function<void()> gone)
        : window_(std::move(window)), gone_(std::move(gone)) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY) {
            return false;
        }
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
        const QWindow* handle = window_();
        if (handle && handle->handle() && destroyed->window == handle->winId()) {
            gone_();
        }
        return false;
    }

private:
    std::function<const QWindow*()> window_;
    std::function<void()> gone_;
};

}  // namespace

std::unique_ptr<QAbstractNativeEventFilter> WatchWindowGone(std::function<const QWindow*()> window,
                                                            std::function<void()> gone) {
    if (QGuiApplication::platformName() != "xcb") {
        return nullptr;
    }
    auto filter = std::make_unique<XcbWindowGone>(window, std::move(gone));
    QCoreApplication::instance()->installNativeEventFilter(filter.get());
    return filter;
}

#else

std::unique_ptr<QAbstractNativeEventFilter> WatchWindowGone(
    std::function<const QWindow*()> /*window*/, std::function<void()> /*gone*/) {
    return nullptr;
}

#endif

}  // namespace toolkit
