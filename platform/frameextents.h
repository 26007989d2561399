// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame that an X11 window manager puts around a top-level window, as it publishes it in the
// window's _NET_FRAME_EXTENTS, read from the X server itself: Qt's own idea of the frame is worked
// out once and kept until the window is next configured, so it may still be the frame of a window
// not yet managed (or a frame worked out against a parent window that is not the frame yet) when
// the window first appears.

#include <QMargins>
#include <QRect>
#include <functional>
#include <memory>
#include <optional>

class QWindow;

namespace toolkit {

// Follows the frame of one top-level window. On platforms other than X11 no window manager is
// asked or watched, and the frame is the one Qt knows.
class FrameWatch {
public:
    // Watches `window`, whose platform window must exist. `published` runs from the event loop
    // (never inside the caller's own code) each time the window manager publishes the window's
    // frame extents, the first time included.
    FrameWatch(const QWindow* window, std::function<void()> published);
    ~FrameWatch();
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

    // Whether a window manager manages the window's screen: one that has announced itself on the
    // root window (its check window names itself, so the announcement is not one left behind by
    // a window manager that has gone). It publishes the frame once it manages the window.
    bool ManagerRuns() const;

    // Before the window is first mapped: asks the window manager for the frame it will put around
    // the window (_NET_REQUEST_FRAME_EXTENTS), if it lists that request among those it supports.
    // Returns whether it was asked: only then does an answer come before the window is mapped.
    bool Request();

    // The frame around the window as far as it is known now: on X11 the extents that the window
    // manager has published on the window (none while it has not yet), or no frame where no window
    // manager runs; elsewhere Qt's (its own decorations on Wayland).
    std::optional<QMargins> Frame() const;

    // The window's client area on the screen, position and size, as the X server has it now;
    // none on other platforms.
    std::optional<QRect> ClientGeometry() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace toolkit
