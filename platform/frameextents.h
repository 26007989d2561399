#pragma once
// The frame that an X11 window manager puts around a top-level window, as it publishes it in the
// window's _NET_FRAME_EXTENTS, read from the X server itself: Qt's own idea of the frame is worked
// out once and kept until the window is next configured, so it may still be the frame of a window
// not yet managed when the window first appears.

#include <QMargins>
#include <chrono>
#include <optional>

class QWindow;

namespace toolkit {

// The frame extents that the window manager has published on `window`; none where it has not
// (yet), where no window manager runs, and on platforms other than X11.
std::optional<QMargins> PublishedFrameExtents(const QWindow* window);

// Before `window` is first mapped: asks the window manager for the frame it will put around the
// window (_NET_REQUEST_FRAME_EXTENTS) and waits, at most `timeout`, for the answer to appear on
// the window. Returns the extents if they are known by then. Waits for nothing where no window
// manager runs or where it does not offer the request, and on platforms other than X11.
std::optional<QMargins> RequestFrameExtents(const QWindow* window,
                                            std::chrono::milliseconds timeout);

}  // namespace toolkit
