#include "platform/startcheck.h"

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
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <utility>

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
std::string UnreachableX11() {
    const std::string display = Env("DISPLAY");
    if (display.empty()) {
        return "cannot open the X display: DISPLAY is not set";
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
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
// Where the Wayland display's socket is; empty, with the reason in `why`, when that cannot be told.
std::string WaylandSocket(std::string& why) {
    std::string socket = Env("WAYLAND_DISPLAY");
    if (socket.empty()) {
        socket = "wayland-0";
    }
    if (socket.front() != '/') {
        const std::string runtime = Env("XDG_RUNTIME_DIR");
        if (runtime.empty()) {
            why = "cannot reach the Wayland display " + Quoted(socket) +
                  ": XDG_RUNTIME_DIR is not set";
            return {};
        }
        socket = runtime + "/" + socket;
    }
    return socket;
}

std::string UnreachableWayland() {
    if (!Env("WAYLAND_SOCKET").empty()) {
        return {};  // the compositor handed over a connected socket
    }
    std::string why;
    const std::string socket = WaylandSocket(why);
    if (socket.empty()) {
        return why;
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

// The plugin that `choice` names (a plugin name, perhaps followed by ":" and its options), in
// lower case as Qt compares them.
std::string PluginName(const std::string& choice) {
    std::string name = choice.substr(0, choice.find(':'));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// Why the platform named by `choice` cannot be started; empty when it can, as far as can be told
// from outside Qt.
std::string Unreachable(const std::string& choice, const std::set<std::string>& keys) {
    const std::string name = PluginName(choice);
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
        return UnreachableX11();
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

std::string UnreachablePlatform() {
    const std::vector<std::string> candidates = Candidates();
    if (candidates.empty()) {
        return {};  // Qt's default on this system, which needs no display of its own
    }
    const std::set<std::string> keys = PlatformKeys();
    std::string why;
    for (const std::string& choice : candidates) {
        const std::string reason = Unreachable(choice, keys);
        if (reason.empty()) {
            return {};
        }
        why += (why.empty() ? "" : "; ") + reason;
    }
    return why;
}

std::string UnnamedWaylandSocket() {
    std::string why;
#ifdef __linux__
    for (const std::string& choice : Candidates()) {
        std::string reason;
        if (PluginName(choice).rfind("wayland", 0) != 0 || !Env("WAYLAND_SOCKET").empty() ||
            !WaylandSocket(reason).empty()) {
            return {};
        }
        why += (why.empty() ? "" : "; ") + reason;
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
    const std::string why = type == QtFatalMsg ? UnreachablePlatform() : std::string();
    if (why.empty()) {
        // Not a window system that is missing, as far as can be told: Qt's own words.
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
