#include "platform/frameextents.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWindow>

#ifdef VOSTRELLE_HAVE_XCB
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#endif

namespace toolkit {

#ifdef VOSTRELLE_HAVE_XCB

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

// Qt's own connection to the X server, the one the window was made on.
xcb_connection_t* Connection() {
    if (QGuiApplication::platformName() != "xcb") {
        return nullptr;
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The single window named by `window`'s `property`, or none.
xcb_window_t WindowProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property) {
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, property, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4) {
        return XCB_WINDOW_NONE;
    }
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

std::optional<QMargins> Extents(xcb_connection_t* c, xcb_window_t window) {
    const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
    if (extents == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) {
        return std::nullopt;
    }
    // left, right, top, bottom
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                    static_cast<int>(v[3]));
}

// Whether a window manager runs that answers _NET_REQUEST_FRAME_EXTENTS: one that has announced
// itself on the root window (its check window names itself, so the announcement is not one left
// behind by a window manager that has gone) and lists the request among those it supports.
bool ManagerAnswersRequests(xcb_connection_t* c, xcb_window_t root) {
    const xcb_atom_t check = Atom(c, "_NET_SUPPORTING_WM_CHECK");
    const xcb_window_t manager = WindowProperty(c, root, check);
    if (manager == XCB_WINDOW_NONE || WindowProperty(c, manager, check) != manager) {
        return false;
    }
    const xcb_atom_t supported = Atom(c, "_NET_SUPPORTED");
    const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, supported, XCB_ATOM_ATOM, 0, 1024), nullptr));
    if (!reply || reply->format != 32 || request == XCB_ATOM_NONE) {
        return false;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, request) != atoms + count;
}

xcb_window_t RootOf(xcb_connection_t* c, xcb_window_t window) {
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    return geometry ? geometry->root : xcb_window_t{XCB_WINDOW_NONE};
}

}  // namespace

std::optional<QMargins> PublishedFrameExtents(const QWindow* window) {
    xcb_connection_t* c = Connection();
    if (!c || !window || !window->handle()) {
        return std::nullopt;
    }
    return Extents(c, static_cast<xcb_window_t>(window->winId()));
}

std::optional<QMargins> RequestFrameExtents(const QWindow* window,
                                            std::chrono::milliseconds timeout) {
    xcb_connection_t* c = Connection();
    if (!c || !window || !window->handle()) {
        return std::nullopt;
    }
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_window_t root = RootOf(c, id);
    if (root == XCB_WINDOW_NONE || !ManagerAnswersRequests(c, root)) {
        return std::nullopt;
    }
    if (std::optional<QMargins> known = Extents(c, id)) {
        return known;
    }
    // The request goes to the root window, where the window manager listens.
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(c);
    // The answer is a property on the window, read from the server: nothing of the program's
    // own event queue is processed while it is awaited.
    const QDeadlineTimer deadline(timeout);
    for (;;) {
        if (std::optional<QMargins> answer = Extents(c, id)) {
            return answer;
        }
        if (deadline.hasExpired()) {
            return std::nullopt;
        }
        QThread::msleep(2);
    }
}

#else

std::optional<QMargins> PublishedFrameExtents(const QWindow* /*window*/) {
    return std::nullopt;
}

std::optional<QMargins> RequestFrameExtents(const QWindow* /*window*/,
                                            std::chrono::milliseconds /*timeout*/) {
    return std::nullopt;
}

#endif

}  // namespace toolkit
