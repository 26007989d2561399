#pragma once
// What the desktop hands the program, checked as Qt is started on it. Qt meets a window system it
// cannot reach with a message and an abort, and scale settings that are not usable numbers with a
// process that has no window; these checks turn both into one clear line.

#include <QtGlobal>
#include <functional>
#include <string>
#include <vector>

namespace toolkit {

// Why none of the window systems Qt would start on (QT_QPA_PLATFORM, or Qt's own choice from the
// session) can be reached: an X display or Wayland socket that cannot be reached, or a platform
// plugin that does not exist. Empty when one of them can be reached, as far as can be told from
// outside Qt.
std::string UnreachablePlatform();

// Before Qt starts: why the window systems it would try are all Wayland displays whose socket
// cannot even be named, XDG_RUNTIME_DIR being unset. Qt's Wayland library would say so in words of
// its own on standard error, out of the watch's hearing. Empty in every other case.
std::string UnnamedWaylandSocket();

// Watches Qt while it starts on a window system, for as long as it lives, and holds back what Qt
// says meanwhile. Qt meets a window system it cannot start on with a few lines and an abort; the
// watch ends the process there instead, with status 1 and one line, given to `complain`, that
// says what is missing. When Qt has started, what it said is passed on as it would have been.
// Nothing reaches for a display beforehand: a start that works costs nothing more.
class StartWatch {
public:
    explicit StartWatch(std::function<void(const std::string& why)> complain);
    ~StartWatch();
    StartWatch(const StartWatch&) = delete;
    StartWatch& operator=(const StartWatch&) = delete;

private:
    struct Said;
    static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text);

    std::function<void(const std::string&)> complain_;
    QtMessageHandler previous_;
    std::vector<Said> said_;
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
