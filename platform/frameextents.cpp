// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/frameextents.h"

#include <QGuiApplication>
#include <QWindow>

#ifdef VOSTRELLE_HAVE_XCB
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QObject>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#endif

namespace toolkit {

#ifdef VOSTRELLE_HAVE_XCB

namespace {

// xcb hands each reply over in malloc'ed memory that the caller must free. The replies below are
// held in a Reply, so the early returns release them too.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

// Qt's own connection to the X server, the one the window was made on.
xcb_connection_t* Connection() {
    // Another platform plugin has no X connection to give. The null returned here is what the
    // methods of Impl test before they ask the server anything.
    if (QGuiApplication::platformName() != "xcb") {
        return nullptr;
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// A full round trip to the server on each call. The 0 has the server create a name it does not
// know yet, so XCB_ATOM_NONE comes back only when the request itself fails.
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The single window named by `window`'s `property`, or none.
xcb_window_t WindowProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property) {
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, property, XCB_ATOM_WINDOW, 0, 1), nullptr));
    // A property that is missing has format 0, and one of another type comes back with no bytes of
    // value. Only a single 32-bit window id, 4 bytes, passes both tests.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4) {
        return XCB_WINDOW_NONE;
    }
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

// The X server counts device pixels; Qt's geometry, and the form's, are device-independent.
int Unscaled(int pixels, qreal ratio) {
    // For example, 30 device pixels at a ratio of 1.5 give 20, and 25 at a ratio of 2 give 12.5,
    // rounded to 13.
    return qRound(pixels / ratio);
}

xcb_window_t RootOf(xcb_connection_t* c, xcb_window_t window) {
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    return geometry ? geometry->root : xcb_window_t{XCB_WINDOW_NONE};
}

}  // namespace

// X11: Qt asks for property changes on its windows, so each new value of _NET_FRAME_EXTENTS
// reaches the program as a PropertyNotify, which the watch sees before Qt handles it.
class FrameWatch::Impl : public QAbstractNativeEventFilter {
public:
    Impl(const QWindow* window, std::function<void()> published)
        : c_(Connection()), window_(window), published_(std::move(published)) {
        // The handle is tested before winId(), which would otherwise create the platform window. A
        // null c_ then also tells the destructor that no filter was installed.
        if (!c_ || !window || !window->handle()) {
            c_ = nullptr;
            return;
        }
        id_ = static_cast<xcb_window_t>(window->winId());
        root_ = RootOf(c_, id_);
        extents_ = Atom(c_, "_NET_FRAME_EXTENTS");
        // Installed last, once id_ and extents_, which the filter compares with, are known.
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~Impl() override {
        if (c_) {
            QCoreApplication::instance()->removeNativeEventFilter(this);
        }
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event that another client sent with SendEvent. Without it, 156
        // counts as 28, a PropertyNotify like any other.
        if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) {
            return false;
        }
        const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
        // The filter sees the native events of the whole application, so window and atom are both
        // compared. A deletion of the property is not reported.
        if (change->window == id_ && change->atom == extents_ &&
            change->state == XCB_PROPERTY_NEW_VALUE) {
            // Run once Qt has handled the event, from the loop: never inside Qt's event handling.
            QMetaObject::invokeMethod(&context_, published_, Qt::QueuedConnection);
        }
        // False on every path: the watch only looks on, and Qt still gets the event.
        return false;
    }

    // Nothing is remembered between calls. The properties are read afresh, in up to three round
    // trips, so a window manager that starts or ends later is noticed.
    bool ManagerRuns() const {
        if (!c_ || root_ == XCB_WINDOW_NONE) {
            return false;
        }
        const xcb_atom_t check = Atom(c_, "_NET_SUPPORTING_WM_CHECK");
        const xcb_window_t manager = WindowProperty(c_, root_, check);
        return manager != XCB_WINDOW_NONE && WindowProperty(c_, manager, check) == manager;
    }

    bool Request() {
        if (!ManagerRuns()) {
            return false;
        }
        const xcb_atom_t supported = Atom(c_, "_NET_SUPPORTED");
        const xcb_atom_t request = Atom(c_, "_NET_REQUEST_FRAME_EXTENTS");
        // The length is counted in 32-bit units, so up to 1024 atoms are read.
        const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, root_, supported, XCB_ATOM_ATOM, 0, 1024), nullptr));
        if (!reply || reply->format != 32 || request == XCB_ATOM_NONE) {
            return false;
        }
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        // The length comes in bytes and an atom takes 4: a value of 320 bytes holds 80 atoms.
        const int count = xcb_get_property_value_length(reply.get()) / 4;
        if (std::find(atoms, atoms + count, request) == atoms + count) {
            return false;
        }
        // The request goes to the root window, where the window manager listens.
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        // The window that the question is about, although the event itself is sent to the root.
        message.window = id_;
        message.type = request;
        xcb_send_event(c_, 0, root_,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&message));
        // xcb only buffers requests. Without the flush the message could stay in the program while
        // the caller waits for an answer, which arrives as a property change through the filter.
        xcb_flush(c_);
        return true;
    }

    std::optional<QMargins> Frame() const {
        if (!c_) {
            return window_ ? window_->frameMargins() : QMargins();
        }
        if (!ManagerRuns()) {
            return QMargins();
        }
        const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, id_, extents_, XCB_ATOM_CARDINAL, 0, 4), nullptr));
        // Four 32-bit values make 16 bytes; anything else counts as not published yet.
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) {
            return std::nullopt;
        }
        // left, right, top, bottom
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
        const qreal ratio = window_->devicePixelRatio();
        // QMargins takes left, top, right, bottom, hence the order 0, 2, 1, 3. Published values of
        // 2, 2, 60, 4 at a ratio of 2 become left 1, top 30, right 1, bottom 2.
        return QMargins(
            Unscaled(static_cast<int>(v[0]), ratio), Unscaled(static_cast<int>(v[2]), ratio),
            Unscaled(static_cast<int>(v[1]), ratio), Unscaled(static_cast<int>(v[3]), ratio));
    }

    std::optional<QRect> ClientGeometry() const {
        if (!c_) {
            return std::nullopt;
        }
        const Reply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(c_, xcb_get_geometry(c_, id_), nullptr));
        if (!geometry) {
            return std::nullopt;
        }
        // The geometry's own x and y count from the parent, which may be the window manager's
        // frame. Translating the window's corner (0, 0) to the root gives its place on the screen
        // instead.
        const Reply<xcb_translate_coordinates_reply_t> at(xcb_translate_coordinates_reply(
            c_, xcb_translate_coordinates(c_, id_, geometry->root, 0, 0), nullptr));
        if (!at) {
            return std::nullopt;
        }
        const qreal ratio = window_->devicePixelRatio();
        return QRect(Unscaled(at->dst_x, ratio), Unscaled(at->dst_y, ratio),
                     Unscaled(geometry->width, ratio), Unscaled(geometry->height, ratio));
    }

private:
    // Qt's connection, borrowed and not closed here. Null means that no X11 window is watched.
    xcb_connection_t* c_;
    // Not owned. Frame and ClientGeometry read its pixel ratio at each call, so it must still
    // exist then.
    const QWindow* window_;
    std::function<void()> published_;
    QObject context_;  // the queued calls go with the watch
    xcb_window_t id_ = XCB_WINDOW_NONE;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t extents_ = XCB_ATOM_NONE;
};

#else

// Built without xcb, the watch has nothing to listen to: `published` is dropped and never runs,
// and Frame answers at once with a value.
class FrameWatch::Impl {
public:
    Impl(const QWindow* window, std::function<void()> /*published*/) : window_(window) {}
    bool ManagerRuns() const { return false; }
    bool Request() { return false; }
    std::optional<QMargins> Frame() const { return window_ ? window_->frameMargins() : QMargins(); }
    std::optional<QRect> ClientGeometry() const { return std::nullopt; }

private:
    const QWindow* window_;
};

#endif

FrameWatch::FrameWatch(const QWindow* window, std::function<void()> published)
    : impl_(std::make_unique<Impl>(window, std::move(published))) {}

// Defined here, where Impl is complete: the header only declares it, and unique_ptr needs the
// whole type to delete it.
FrameWatch::~FrameWatch() = default;

bool FrameWatch::ManagerRuns() const {
    return impl_->ManagerRuns();
}

bool FrameWatch::Request() {
    return impl_->Request();
}

std::optional<QMargins> FrameWatch::Frame() const {
    return impl_->Frame();
}

std::optional<QRect> FrameWatch::ClientGeometry() const {
    return impl_->ClientGeometry();
}

}  // namespace toolkit
