// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt started on a window system, watched. Qt meets a window system it cannot reach with a few
// lines of its own and an abort; the watch turns them into one clear line and status 1.

#include <QtGlobal>
#include <functional>
#include <string>
#include <vector>

namespace toolkit {

// Before Qt starts: why the window systems QT_QPA_PLATFORM names are all Wayland displays whose
// socket cannot even be named, XDG_RUNTIME_DIR being unset. Qt's Wayland library would say so in
// words of its own on standard error, out of the watch's hearing. Empty in every other case.
std::string UnnamedWaylandSocket();

// Watches Qt while it starts on a window system, for as long as it lives, and holds back what Qt
// says meanwhile. When Qt gives up, the watch reads what it said of each window system it tried:
// where that tells what is missing (an X display that cannot be opened, a Wayland display that
// cannot be reached, a platform plugin that does not exist), the watch ends the process with
// status 1 and one line, given to `complain`, that says so; otherwise Qt's own words go out and
// Qt ends the process as it would have. When Qt has started, what it said is passed on as it
// would have been. Nothing reaches for a display besides Qt: a start that works costs nothing
// more.
class StartWatch {
public:
    explicit StartWatch(std::function<void(const std::string& why)> complain);
    ~StartWatch();
    StartWatch(const StartWatch&) = delete;
    StartWatch& operator=(const StartWatch&) = delete;

private:
    struct Said;
    static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text);
    // What is missing, by what Qt said before its fatal message `fatal`; empty when Qt said
    // something that tells no missing window system.
    static std::string Missing(const std::vector<Said>& said, const QString& fatal);

    std::function<void(const std::string&)> complain_;
    QtMessageHandler previous_;
    std::vector<Said> said_;
};

}  // namespace toolkit
