#pragma once
// What the desktop hands the program, checked before Qt is started on it. Qt meets a window
// system it cannot reach with a message and an abort, and scale settings that are not usable
// numbers with a process that has no window; these checks turn both into one clear line.

#include <string>
#include <vector>

namespace toolkit {

// Whether one of the window systems Qt would start on (QT_QPA_PLATFORM, or Qt's own choice from
// the session) can be reached. The connection it opens to an X server is held until the check is
// destroyed: an X server resets when its last client leaves, and Qt, connecting straight after,
// would wait for the reset.
class PlatformCheck {
public:
    PlatformCheck() = default;
    ~PlatformCheck();
    PlatformCheck(const PlatformCheck&) = delete;
    PlatformCheck& operator=(const PlatformCheck&) = delete;

    // What is missing: an X display or Wayland socket that cannot be reached, or a platform
    // plugin that does not exist. Empty when one of the window systems can be reached.
    std::string Unreachable();

private:
    void* x11_ = nullptr;  // the X connection (xcb_connection_t)
};

// The scale factors taken. Real screens go to about 4 device pixels per pixel; beyond 8 the
// window's backing store alone runs to hundreds of megabytes, soon past what X11 can make (32767
// pixels a side). Below 1/8 the window is a speck, and soon it has no pixel at all.
constexpr double kMinScale = 0.125;
constexpr double kMaxScale = 8.0;

// Removes each scale setting of the environment (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS,
// QT_FONT_DPI) that is not a usable number, before Qt reads it; returns one warning for each.
std::vector<std::string> DropUnusableScaleSettings();

// Once the application exists: why the primary screen's scale, as every setting together makes
// it, cannot carry the window. Empty when it can.
std::string UnusableScreenScale();

}  // namespace toolkit
