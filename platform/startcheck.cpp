// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/startcheck.h"

#include "platform/language.h"

#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <utility>

#ifdef VOSTRELLE_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace toolkit {
namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Where the Wayland display's socket is, as libwayland looks for it; empty, with the reason in
// `why`, when that cannot be told.
std::string WaylandSocket(std::string& why) {
    std::string socket = Env("WAYLAND_DISPLAY");
    if (socket.empty()) {
        socket = "wayland-0";
    }
    if (socket.front() != '/') {
        const std::string runtime = Env("XDG_RUNTIME_DIR");
        if (runtime.empty()) {
            //: Printed on the terminal after "vostrelle: " when the program cannot start; %1
            //: is the display's name in quotes. The other messages of this context too.
            why = Fill(Tr("StartWatch",
                          "impossible de joindre l'écran Wayland %1 : XDG_RUNTIME_DIR n'est pas "
                          "défini"),
                       {Quoted(socket)});
            return {};
        }
        socket = runtime + "/" + socket;
    }
    return socket;
}

// The X display `display` (as Qt names it) could not be opened.
std::string UnreachableX11(const std::string& display) {
    if (display.empty()) {
        return Tr("StartWatch", "impossible d'ouvrir l'écran X : DISPLAY n'est pas défini");
    }
#ifdef VOSTRELLE_HAVE_XCB
    // The name read as libxcb reads it, with no connection made.
    char* host = nullptr;
    int number = 0;
    int screen = 0;
    const bool parsed = xcb_parse_display(display.c_str(), &host, &number, &screen) != 0;
    std::free(host);
    if (!parsed) {
        return Fill(
            Tr("StartWatch", "impossible d'ouvrir l'écran X %1 : ce n'est pas un nom d'écran"),
            {Quoted(display)});
    }
    if (screen > 0) {
        //: %2 is the number of the screen that the display's name asks for (":7.1").
        return Fill(Tr("StartWatch",
                       "impossible d'ouvrir l'écran X %1 : aucun serveur X n'y répond, ou il "
                       "refuse la connexion, ou il n'a pas d'écran %2"),
                    {Quoted(display), std::to_string(screen)});
    }
#endif
    return Fill(Tr("StartWatch",
                   "impossible d'ouvrir l'écran X %1 : aucun serveur X n'y répond, ou il refuse "
                   "la connexion"),
                {Quoted(display)});
}

// Qt's Wayland plugin could not connect to the display; `detail` is what it said of the
// connection ("No such file or directory").
std::string UnreachableWayland(const QString& detail) {
    std::string why;
    const std::string socket = WaylandSocket(why);
    if (socket.empty()) {
        return why;
    }
    if (detail.isEmpty()) {
        return Fill(Tr("StartWatch", "impossible de joindre l'écran Wayland %1"), {Quoted(socket)});
    }
    //: %2 is the system's own reason, in English ("No such file or directory").
    return Fill(Tr("StartWatch", "impossible de joindre l'écran Wayland %1 (%2)"),
                {Quoted(socket), detail.toStdString()});
}

// No plugin answers to `name`; `fatal` is Qt's last word, which lists the plugins it has.
std::string NoPlugin(const QString& name, const QString& fatal) {
    const QString lead = QStringLiteral("Available platform plugins are: ");
    std::set<std::string> keys;
    if (const qsizetype at = fatal.indexOf(lead); at >= 0) {
        QString list = fatal.mid(at + lead.size()).section('\n', 0, 0).trimmed();
        if (list.endsWith('.')) {
            list.chop(1);
        }
        for (const QString& key : list.split(',', Qt::SkipEmptyParts)) {
            keys.insert(key.trimmed().toLower().toStdString());
        }
    }
    std::string known;
    for (const std::string& key : keys) {
        known += (known.empty() ? "" : ", ") + key;
    }
    const std::string plugin = Quoted(name.toLower().toStdString());
    if (known.empty()) {
        //: %1 is the plugin named in QT_QPA_PLATFORM, in quotes.
        return Fill(Tr("StartWatch",
                       "aucun greffon de système de fenêtres %1 (d'après QT_QPA_PLATFORM) ; il "
                       "n'y en a aucun"),
                    {plugin});
    }
    //: %1 is the plugin named in QT_QPA_PLATFORM, in quotes; %2 lists the plugins installed
    //: ("eglfs, offscreen, xcb").
    return Fill(Tr("StartWatch",
                   "aucun greffon de système de fenêtres %1 (d'après QT_QPA_PLATFORM) ; il y a %2"),
                {plugin, known});
}

// The first text that `text` holds between double quotes.
QString FirstQuoted(const QString& text) {
    const qsizetype from = text.indexOf('"');
    const qsizetype to = from < 0 ? -1 : text.indexOf('"', from + 1);
    return to < 0 ? QString() : text.mid(from + 1, to - from - 1);
}

}  // namespace

std::string UnnamedWaylandSocket() {
    std::string why;
#ifdef __linux__
    const QString setting = QString::fromStdString(Env("QT_QPA_PLATFORM"));
    for (const QString& choice : setting.split(';', Qt::SkipEmptyParts)) {
        std::string reason;
        if (!choice.section(':', 0, 0).toLower().startsWith(QLatin1String("wayland")) ||
            !Env("WAYLAND_SOCKET").empty() || !WaylandSocket(reason).empty()) {
            return {};
        }
        //: Two reasons why the program could not start, one after the other on one line.
        why = why.empty() ? reason : Fill(Tr("StartWatch", "%1 ; %2", "reasons"), {why, reason});
    }
#endif
    return why;
}

// One message Qt gave while it started, with copies of the context's texts (a null text stays
// null: Qt leaves out the category of a message that has none).
struct StartWatch::Said {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;

    static const char* Text(const QByteArray& t) { return t.isNull() ? nullptr : t.constData(); }

    template <typename Output>
    void PassOn(Output output) const {
        const QMessageLogContext context(Text(file), line, Text(function), Text(category));
        output(type, context, text);
    }
};

// Qt tries its platforms in turn. Of one it cannot find, it says "Could not find the Qt platform
// plugin "name" in ..."; of one whose plugin gives up, "Could not load the Qt platform plugin
// "name" in ... even though it was found.", after what the plugin itself said: the X11 plugin
// "could not connect to display NAME", the Wayland plugin "Failed to create wl_display (why)".
// When none would start, its fatal message says that "no Qt platform plugin could be initialized"
// and lists the plugins it has.
std::string StartWatch::Missing(const std::vector<Said>& said, const QString& fatal) {
    // Only Qt's own last word when no platform would start; a plugin may end the process itself.
    if (!fatal.contains(QLatin1String("no Qt platform plugin could be initialized"))) {
        return {};
    }
    const QLatin1String kNoDisplay("could not connect to display ");
    std::string why;
    std::string x11;      // what the X11 plugin said, as a reason
    std::string wayland;  // what the Wayland plugin said, as a reason
    bool unexplained = false;
    for (const Said& s : said) {
        const QString& text = s.text;
        std::string reason;
        if (text.startsWith(kNoDisplay)) {
            x11 = UnreachableX11(text.mid(kNoDisplay.size()).toStdString());
        } else if (text.startsWith(QLatin1String("Failed to create wl_display"))) {
            const qsizetype open = text.indexOf('(');
            wayland = UnreachableWayland(
                open < 0 || !text.endsWith(')') ? QString() : text.mid(open + 1).chopped(1));
        } else if (text.startsWith(QLatin1String("Could not find the Qt platform plugin "))) {
            reason = NoPlugin(FirstQuoted(text), fatal);
        } else if (text.startsWith(QLatin1String("Could not load the Qt platform plugin "))) {
            const QString name = FirstQuoted(text).toLower();
            if (name == QLatin1String("xcb")) {
                reason = x11;
            } else if (name.startsWith(QLatin1String("wayland")) && Env("WAYLAND_SOCKET").empty()) {
                reason = wayland;  // not a socket the compositor handed over
            }
            unexplained = unexplained || reason.empty();
            x11.clear();
            wayland.clear();
        }
        if (!reason.empty()) {
            why =
                why.empty() ? reason : Fill(Tr("StartWatch", "%1 ; %2", "reasons"), {why, reason});
        }
    }
    return unexplained ? std::string() : why;
}

namespace {
// Qt's threads may speak while it starts, as well as the thread that starts it, and a message
// may reach the watch's handler just as the watch ends.
std::mutex watchMutex;
StartWatch* watching = nullptr;
}  // namespace

StartWatch::StartWatch(std::function<void(const std::string&)> complain)
    : complain_(std::move(complain)) {
    const std::lock_guard<std::mutex> lock(watchMutex);
    watching = this;
    previous_ = qInstallMessageHandler(&StartWatch::Hold);
}

StartWatch::~StartWatch() {
    const std::lock_guard<std::mutex> lock(watchMutex);
    qInstallMessageHandler(previous_);
    watching = nullptr;
    for (const Said& said : said_) {
        said.PassOn(qt_message_output);
    }
}

void StartWatch::Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    std::unique_lock<std::mutex> lock(watchMutex);
    if (!watching) {
        lock.unlock();
        qt_message_output(type, context, text);  // through the handler the watch gave back
        return;
    }
    StartWatch& watch = *watching;
    // Where the environment makes Qt end on a warning or a critical message, it goes out at once.
    const bool endsHere =
        (type == QtWarningMsg && qEnvironmentVariableIntValue("QT_FATAL_WARNINGS") != 0) ||
        (type == QtCriticalMsg && qEnvironmentVariableIntValue("QT_FATAL_CRITICALS") != 0);
    if (type != QtFatalMsg && !endsHere) {
        watch.said_.push_back({type, QByteArray(context.file), QByteArray(context.function),
                               QByteArray(context.category), context.line, text});
        return;
    }
    qInstallMessageHandler(watch.previous_);
    const std::string why = type == QtFatalMsg ? Missing(watch.said_, text) : std::string();
    if (why.empty()) {
        // Not a window system that is missing, as far as Qt tells: Qt's own words.
        for (const Said& said : watch.said_) {
            said.PassOn(watch.previous_);
        }
        watch.said_.clear();
        watch.previous_(type, context, text);  // Qt ends the process once this returns
        return;
    }
    watch.complain_(why);
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace toolkit
