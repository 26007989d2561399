#include "toolkit/startcheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QScreen>
#include <QStringList>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>

#ifdef VOSTRELLE_HAVE_XCB
#include <xcb/xcb.h>
#endif
#ifdef __linux__
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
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

// The platform plugins Qt can find, by the names (keys) they answer to, in lower case as Qt
// compares them.
std::set<std::string> PlatformKeys() {
    QStringList directories;
    if (const std::string own = Env("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.empty()) {
        directories << QString::fromStdString(own);
    }
    for (const QString& path : QCoreApplication::libraryPaths()) {
        directories << path + "/platforms";
    }
    std::set<std::string> keys;
    auto take = [&keys](const QJsonObject& metaData) {
        for (const QJsonValue& key :
             metaData.value("MetaData").toObject().value("Keys").toArray()) {
            keys.insert(key.toString().toLower().toStdString());
        }
    };
    for (const QStaticPlugin& plugin : QPluginLoader::staticPlugins()) {
        take(plugin.metaData());
    }
    for (const QString& directory : directories) {
        const QDir dir(directory);
        for (const QString& file : dir.entryList(QDir::Files)) {
            take(QPluginLoader(dir.filePath(file)).metaData());
        }
    }
    return keys;
}

#ifdef VOSTRELLE_HAVE_XCB
// Keeps the connection in `held` when it opens.
std::string UnreachableX11(void*& held) {
    const std::string display = Env("DISPLAY");
    if (display.empty()) {
        return "cannot open the X display: DISPLAY is not set";
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const int error = xcb_connection_has_error(connection);
    if (error || held) {
        xcb_disconnect(connection);
    } else {
        held = connection;
    }
    switch (error) {
        case 0:
            return {};
        case XCB_CONN_CLOSED_PARSE_ERR:
            return "cannot open the X display " + Quoted(display) + ": not a display name";
        case XCB_CONN_CLOSED_INVALID_SCREEN:
            return "cannot open the X display " + Quoted(display) + ": no such screen";
        default:
            return "cannot open the X display " + Quoted(display) +
                   ": no X server answers there, or it refuses the connection";
    }
}
#endif

#ifdef __linux__
std::string UnreachableWayland() {
    if (!Env("WAYLAND_SOCKET").empty()) {
        return {};  // the compositor handed over a connected socket
    }
    std::string socket = Env("WAYLAND_DISPLAY");
    if (socket.empty()) {
        socket = "wayland-0";
    }
    if (socket.front() != '/') {
        const std::string runtime = Env("XDG_RUNTIME_DIR");
        if (runtime.empty()) {
            return "cannot reach the Wayland display " + Quoted(socket) +
                   ": XDG_RUNTIME_DIR is not set";
        }
        socket = runtime + "/" + socket;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socket.size() >= sizeof address.sun_path) {
        return "cannot reach the Wayland display " + Quoted(socket) + ": the path is too long";
    }
    std::memcpy(address.sun_path, socket.c_str(), socket.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool reached =
        fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) {
        ::close(fd);
    }
    return reached ? std::string() : "cannot reach the Wayland display " + Quoted(socket);
}
#endif

// Why the platform named by `choice` (a plugin name, perhaps followed by ":" and its options)
// cannot be started; empty when it can, as far as can be told before Qt tries.
std::string Unreachable(const std::string& choice, const std::set<std::string>& keys,
                        [[maybe_unused]] void*& x11) {
    std::string name = choice.substr(0, choice.find(':'));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (!keys.count(name)) {
        std::string known;
        for (const std::string& key : keys) {
            known += (known.empty() ? "" : ", ") + key;
        }
        return "no window system plugin " + Quoted(name) + " (from QT_QPA_PLATFORM); there are " +
               (known.empty() ? "none" : known);
    }
#ifdef VOSTRELLE_HAVE_XCB
    if (name == "xcb") {
        return UnreachableX11(x11);
    }
#endif
#ifdef __linux__
    if (name.rfind("wayland", 0) == 0) {
        return UnreachableWayland();
    }
#endif
    return {};
}

// The platforms Qt tries, in its order: QT_QPA_PLATFORM's list, or else its default, with Wayland
// first where the session says it is one.
std::vector<std::string> Candidates() {
    const QString setting = QString::fromStdString(Env("QT_QPA_PLATFORM"));
    std::vector<std::string> candidates;
    for (const QString& choice : setting.split(';', Qt::SkipEmptyParts)) {
        candidates.push_back(choice.toStdString());
    }
#ifdef VOSTRELLE_HAVE_XCB
    if (setting.isEmpty()) {
        if (!Env("WAYLAND_DISPLAY").empty() || Env("XDG_SESSION_TYPE") == "wayland") {
            candidates.push_back("wayland");
        }
        candidates.push_back("xcb");
    }
#endif
    return candidates;
}

// A scale factor as text: a number from kMinScale to kMaxScale.
bool UsableScale(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return *end == '\0' && value >= kMinScale && value <= kMaxScale;
}

// QT_SCREEN_SCALE_FACTORS: factors separated by ";", each perhaps named for its screen
// ("HDMI-1=2").
bool UsableScreenFactors(const std::string& text) {
    const QStringList entries = QString::fromStdString(text).split(';', Qt::SkipEmptyParts);
    return !entries.isEmpty() && std::all_of(entries.begin(), entries.end(), [](const QString& e) {
        return UsableScale(e.section('=', -1).toStdString());
    });
}

// QT_FONT_DPI: the dots per inch that Qt takes for the screen, and scales by against 96.
bool UsableFontDpi(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos ||
        text.size() > 6) {
        return false;
    }
    const long dpi = std::strtol(text.c_str(), nullptr, 10);
    return dpi >= static_cast<long>(96 * kMinScale) && dpi <= static_cast<long>(96 * kMaxScale);
}

}  // namespace

PlatformCheck::~PlatformCheck() {
#ifdef VOSTRELLE_HAVE_XCB
    if (x11_) {
        xcb_disconnect(static_cast<xcb_connection_t*>(x11_));
    }
#endif
}

std::string PlatformCheck::Unreachable() {
    const std::vector<std::string> candidates = Candidates();
    if (candidates.empty()) {
        return {};  // Qt's default on this system, which needs no display of its own
    }
    const std::set<std::string> keys = PlatformKeys();
    std::string why;
    for (const std::string& choice : candidates) {
        const std::string reason = toolkit::Unreachable(choice, keys, x11_);
        if (reason.empty()) {
            return {};
        }
        why += (why.empty() ? "" : "; ") + reason;
    }
    return why;
}

std::vector<std::string> DropUnusableScaleSettings() {
    const struct {
        const char* name;
        bool (*usable)(const std::string&);
        const char* rule;
    } settings[] = {
        {"QT_SCALE_FACTOR", UsableScale, "a number from 0.125 to 8"},
        {"QT_SCREEN_SCALE_FACTORS", UsableScreenFactors,
         "factors from 0.125 to 8, separated by \";\", each perhaps after a screen name "
         "and \"=\""},
        {"QT_FONT_DPI", UsableFontDpi, "a whole number of dots per inch from 12 to 768"},
    };
    std::vector<std::string> warnings;
    for (const auto& s : settings) {
        // An empty setting is no setting, to Qt as here.
        const char* value = std::getenv(s.name);
        if (value && *value && !s.usable(value)) {
            warnings.push_back(std::string(s.name) + "=" + Quoted(value) + " ignored: it must be " +
                               s.rule);
            qunsetenv(s.name);
        }
    }
    return warnings;
}

std::string UnusableScreenScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return {};
    }
    const qreal ratio = screen->devicePixelRatio();
    if (ratio >= kMinScale && ratio <= kMaxScale) {
        return {};
    }
    return "the scale settings together make each pixel " + QString::number(ratio).toStdString() +
           " device pixels wide on the screen; from " + QString::number(kMinScale).toStdString() +
           " to " + QString::number(kMaxScale).toStdString() + " can carry the window";
}

}  // namespace toolkit
