// End-to-end tests: the real program in a real X server, used the way a person uses it. Each test
// starts the built program, gives it clicks (and, where needed, keys) through xdotool, and reads
// what the screen shows; nothing here calls into the program's code.
//
// Run under xvfb-run with no window manager: the window then has no frame, its client area is
// the whole window and it stays where the program puts it.

#include <xcb/xcb.h>

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QProcess>
#include <QRect>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>
#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

// --- The window as laid out (window client coordinates) --------------------------------------

constexpr QSize kWindowSize{780, 580};  // outer size, which is the client size with no frame
constexpr QPoint kCanvasAt{8, 8};       // the orbit view `pic`
constexpr QSize kCanvasSize{633, 537};
constexpr QPoint kPanelAt{648, 8};  // `Panel1`; the controls below are in its coordinates
constexpr QRect kComUp{45, 8, 33, 25};
constexpr QRect kComDown{45, 48, 33, 25};
constexpr QRect kComLeft{20, 24, 25, 33};
constexpr QRect kComRight{78, 24, 25, 33};
constexpr QRect kComStart{45, 32, 33, 17};
constexpr QRect kSat1Rad{16, 88, 49, 17};
constexpr QRect kSat2Rad{16, 112, 49, 17};
constexpr QRect kSat3Rad{16, 136, 41, 17};
constexpr QRect kComCls{21, 216, 81, 33};
constexpr QRect kGauges[] = {{76, 91, 39, 11}, {77, 115, 39, 11}, {77, 139, 39, 11}};
constexpr QRect kLabel{40, 168, 42, 17};  // `etiqsat` as designed; it sizes itself to its text
constexpr QRect kLogo{720, 496, 45, 45};

constexpr QRect InPanel(const QRect& r) {
    return r.translated(kPanelAt);
}

// The scene, in canvas coordinates.
constexpr QPoint kEarthAt{296, 248};
constexpr QPoint kEarthCentre{316, 268};
constexpr QPoint kLaunchPixel{316, 248};

// Markers, in window coordinates.
constexpr QRect kLaunchMarker{322, 254, 5, 5};
constexpr QRect kCrashMarker{336, 267, 17, 17};
constexpr QRect kCrashedSat1{342, 273, 5, 5};

// The marker of a satellite whose canvas pixel is `p`: centred on that pixel as the window
// shows it.
constexpr QRect SatelliteMarker(const QPoint& p) {
    return QRect(kCanvasAt + p - QPoint(2, 2), QSize(5, 5));
}

// The crash marker for a crash at canvas pixel `p`: the pixel's canvas coordinates are its
// window coordinates, so that it is centred on the satellite's marker.
constexpr QRect CrashMarker(const QPoint& p) {
    return QRect(p, QSize(17, 17));
}

// Colours as compared here: red, green and blue only.
constexpr QRgb Colour(int r, int g, int b) {
    return qRgb(r, g, b) & RGB_MASK;
}

constexpr QRgb kNavy = Colour(0, 0, 128);
constexpr QRgb kBlack = Colour(0, 0, 0);
constexpr QRgb kWhite = Colour(255, 255, 255);
constexpr QRgb kSilver = Colour(192, 192, 192);
constexpr QRgb kYellow = Colour(255, 255, 0);
constexpr QRgb kLime = Colour(0, 255, 0);
constexpr QRgb kRed = Colour(255, 0, 0);

// Satellite k's colour is kSatellite[k].
constexpr QRgb kSatellite[] = {0, kYellow, kLime, kRed};

// Bounded waits: long enough for a loaded machine, far longer than a working program needs.
constexpr int kStartTimeout = 10000;
constexpr int kPictureTimeout = 5000;
constexpr int kFlightTimeout = 10000;  // the flights here last at most 1608 ticks of 1 ms
constexpr int kExitTimeout = 3000;
constexpr int kToolTimeout = 5000;
constexpr int kPollInterval = 20;
// How long the screen is watched for a change that should not come.
constexpr int kQuietTime = 300;

QString Rgb(QRgb c) {
    return QString("(%1,%2,%3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

QImage Picture(const char* name) {
    QImage image(QString(VOSTRELLE_RESOURCES "/%1.bmp").arg(name));
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

// --- What the orbit view should hold ----------------------------------------------------------

// The field as the set-up and "Efface orbites" paint it: outline in `pen` around a navy inside,
// the Earth at its place; the last column and row are the canvas's own white.
QImage Field(QRgb pen, const QImage& earth) {
    QImage canvas(kCanvasSize, QImage::Format_RGB32);
    canvas.fill(kWhite);
    for (int y = 0; y < 536; ++y) {
        for (int x = 0; x < 632; ++x) {
            const bool edge = x == 0 || x == 631 || y == 0 || y == 535;
            canvas.setPixel(x, y, edge ? pen : kNavy);
        }
    }
    for (int y = 0; y < earth.height(); ++y) {
        for (int x = 0; x < earth.width(); ++x) {
            canvas.setPixel(kEarthAt.x() + x, kEarthAt.y() + y, earth.pixel(x, y));
        }
    }
    return canvas;
}

// A satellite left alone from the launch point with the velocity (vx, vy), worked out
// independently in the program's arithmetic (extended reals rounded at every operation, the
// distance kept as a single): one canvas pixel per tick, ending with the tick that brings it
// inside the Earth.
struct Flight {
    std::vector<QPoint> pixels;
    long double x = 0, y = -20;
};

static_assert(LDBL_MANT_DIG == 64, "the reference flight needs 80-bit extended long double");

Flight FlightFrom(long double vx, long double vy) {
    Flight f;
    const double dt = 0.005;
    const int gm = 100000;
    for (int tick = 1; tick <= 100000; ++tick) {
        const long double r = std::sqrt(f.x * f.x + f.y * f.y);
        const long double r3 = r * (r * r);
        const long double ax = ((-f.x) * gm) / r3, ay = ((-f.y) * gm) / r3;
        vx = ax * dt + vx;
        vy = ay * dt + vy;
        f.x = vx * dt + f.x;
        f.y = vy * dt + f.y;
        const float distance = static_cast<float>(std::sqrt(f.x * f.x + f.y * f.y));
        f.pixels.emplace_back(static_cast<int>(std::lrint(kEarthCentre.x() + f.x)),
                              static_cast<int>(std::lrint(kEarthCentre.y() + f.y)));
        if (distance < 20.0f) {
            break;
        }
    }
    return f;
}

// The launch velocity after thrusts to the right, to the left, upwards and downwards.
Flight SteeredFlight(int rights, int lefts, int ups, int downs) {
    return FlightFrom(40 + rights - lefts, -80 - ups + downs);
}

// The orbit view once satellite k has flown `flight` from the launch point over the field drawn
// with `pen`. The slots still waiting are plotted on the launch point on every tick after it, so
// the pixel there has the colour of the last of them.
QImage FlownView(QRgb pen, const QImage& earth, const Flight& flight, int k) {
    QImage view = Field(pen, earth);
    for (const QPoint& p : flight.pixels) {
        view.setPixel(p, kSatellite[k]);
    }
    view.setPixel(kLaunchPixel, kSatellite[k == 3 ? 2 : 3]);
    return view;
}

// --- Comparing the screen with what it should show --------------------------------------------

// The canvas part of a window shot against `expected`, leaving out the boxes in `masked` (window
// coordinates) where markers lie over the canvas. Empty when they agree; otherwise says where not.
QString CompareCanvas(const QImage& shot, const QImage& expected, const QList<QRect>& masked) {
    int wrong = 0;
    QString first;
    for (int y = 0; y < kCanvasSize.height(); ++y) {
        for (int x = 0; x < kCanvasSize.width(); ++x) {
            const QPoint at = kCanvasAt + QPoint(x, y);
            if (std::any_of(masked.begin(), masked.end(),
                            [&](const QRect& r) { return r.contains(at); })) {
                continue;
            }
            const QRgb seen = shot.pixel(at) & RGB_MASK, want = expected.pixel(x, y) & RGB_MASK;
            if (seen != want && ++wrong <= 5) {
                first += QString(" canvas (%1,%2) shows %3, not %4;")
                             .arg(x)
                             .arg(y)
                             .arg(Rgb(seen), Rgb(want));
            }
        }
    }
    return wrong ? QString("%1 canvas pixels wrong:%2").arg(wrong).arg(first) : QString();
}

// A satellite or crash marker: a circle filling `box` with a black outline and `fill` inside. The
// outline touches the middle of each side of the box, which fixes the box's place and size. The
// fill is looked at in the centre, or `off` from it where something lies over the centre.
QString CheckMarker(const QImage& shot, const QRect& box, QRgb fill, QPoint off = {}) {
    const QPoint c = box.center();
    const QPoint sides[] = {
        {box.left(), c.y()}, {box.right(), c.y()}, {c.x(), box.top()}, {c.x(), box.bottom()}};
    for (const QPoint& p : sides) {
        if ((shot.pixel(p) & RGB_MASK) != kBlack) {
            return QString("marker at (%1,%2) %3x%4: outline missing at (%5,%6), which shows %7")
                .arg(box.left())
                .arg(box.top())
                .arg(box.width())
                .arg(box.height())
                .arg(p.x())
                .arg(p.y())
                .arg(Rgb(shot.pixel(p)));
        }
    }
    if ((shot.pixel(c + off) & RGB_MASK) != fill) {
        return QString("marker at (%1,%2): inside shows %3, not %4")
            .arg(box.left())
            .arg(box.top())
            .arg(Rgb(shot.pixel(c + off)), Rgb(fill));
    }
    return {};
}

// Whether any pixel of `box` shows `colour`.
bool Shows(const QImage& shot, const QRect& box, QRgb colour) {
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if ((shot.pixel(x, y) & RGB_MASK) == colour) {
                return true;
            }
        }
    }
    return false;
}

// Satellite k crashed at canvas pixel `p`: the crash marker is centred there, and so is the
// satellite's marker, which lies under the crash marker for satellite 1 and in front of it for
// satellites 2 and 3.
QString CheckCrash(const QImage& shot, const QPoint& p, int k) {
    const QRect satellite = SatelliteMarker(p);
    if (k == 1) {
        const QString wrong = CheckMarker(shot, CrashMarker(p), kRed);
        if (!wrong.isEmpty()) {
            return wrong;
        }
        return Shows(shot, satellite, kYellow) || Shows(shot, satellite, kBlack)
                   ? QString("satellite 1 shows in front of the crash marker")
                   : QString();
    }
    const QString wrong = CheckMarker(shot, CrashMarker(p), kRed, QPoint(-5, 0));
    return wrong.isEmpty() ? CheckMarker(shot, satellite, kSatellite[k]) : wrong;
}

// The length of a gauge's bar: the pixels of its middle row that show the bar's clear blue.
int BarLength(const QImage& shot, const QRect& gauge) {
    int n = 0;
    for (int x = gauge.left(); x <= gauge.right(); ++x) {
        const QRgb c = shot.pixel(x, gauge.center().y());
        n += qBlue(c) - qRed(c) > 60;
    }
    return n;
}

// The three gauges show the fuel `levels` of 30: a full gauge's bar fills the gauge, any other is
// shorter than each full one, and every bar is as long as its share of the gauge's width, give
// or take the style's rounding and borders.
QString CheckFuel(const QImage& shot, const std::array<int, 3>& levels) {
    std::array<int, 3> length{};
    int fullest = 0;
    for (int i = 0; i < 3; ++i) {
        length[i] = BarLength(shot, InPanel(kGauges[i]));
        if (levels[i] == 30) {
            fullest = std::max(fullest, length[i]);
        }
    }
    QString wrong;
    for (int i = 0; i < 3; ++i) {
        const double share = kGauges[i].width() * levels[i] / 30.0;
        const bool shorter = levels[i] == 30 || length[i] < fullest;
        if (std::abs(length[i] - share) > 1.5 || !shorter) {
            wrong += QString(
                         " gauge %1 shows a bar of %2 pixels for %3 of 30 (gauges' bars: %4, "
                         "%5, %6);")
                         .arg(i + 1)
                         .arg(length[i])
                         .arg(levels[i])
                         .arg(length[0])
                         .arg(length[1])
                         .arg(length[2]);
        }
    }
    return wrong;
}

// `part` of `picture` shown unchanged with its top-left corner at `at`.
QString CheckPicture(const QImage& shot, const QPoint& at, const QImage& picture,
                     const QRect& part) {
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
            const QPoint p = at + QPoint(x, y) - part.topLeft();
            if ((shot.pixel(p) & RGB_MASK) != (picture.pixel(x, y) & RGB_MASK)) {
                return QString("picture pixel (%1,%2) at (%3,%4) shows %5, not %6")
                    .arg(x)
                    .arg(y)
                    .arg(p.x())
                    .arg(p.y())
                    .arg(Rgb(shot.pixel(p)), Rgb(picture.pixel(x, y)));
            }
        }
    }
    return {};
}

QRect BoundsOf(const QImage& image, const QRect& area, QRgb colour) {
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if ((image.pixel(x, y) & RGB_MASK) == colour) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

// A button's glyph: the picture drawn inside the button with the colour of its bottom-left pixel
// left out. The glyph is found by its yellow triangle; every other pixel of the picture must
// then be shown as it is, and the left-out colour must not show where the picture has it.
QString CheckGlyph(const QImage& shot, const QRect& button, const QImage& glyph) {
    const QRect onScreen = BoundsOf(shot, button, kYellow);
    const QRect inGlyph = BoundsOf(glyph, glyph.rect(), kYellow);
    if (onScreen.isNull()) {
        return "no yellow on the button";
    }
    if (onScreen.size() != inGlyph.size()) {
        return QString("yellow covers %1x%2 on the button, the picture's %3x%4")
            .arg(onScreen.width())
            .arg(onScreen.height())
            .arg(inGlyph.width())
            .arg(inGlyph.height());
    }
    const QPoint at = onScreen.topLeft() - inGlyph.topLeft();
    if (!button.contains(QRect(at, glyph.size()))) {
        return "the picture does not lie inside the button";
    }
    const QRgb leftOut = glyph.pixel(0, glyph.height() - 1) & RGB_MASK;
    for (int y = 0; y < glyph.height(); ++y) {
        for (int x = 0; x < glyph.width(); ++x) {
            const QRgb want = glyph.pixel(x, y) & RGB_MASK;
            const QRgb seen = shot.pixel(at + QPoint(x, y)) & RGB_MASK;
            if (want != leftOut ? seen != want : seen == leftOut) {
                return QString("picture pixel (%1,%2) shows %3 (picture %4, left out %5)")
                    .arg(x)
                    .arg(y)
                    .arg(Rgb(seen), Rgb(want), Rgb(leftOut));
            }
        }
    }
    return {};
}

// Pixels of text: clearly dark ones.
int DarkPixels(const QImage& shot, const QRect& box) {
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            n += qGray(shot.pixel(x, y)) < 100;
        }
    }
    return n;
}

// The radio button's indicator, a square as high as the button at its left.
QImage Indicator(const QImage& shot, const QRect& radio) {
    return shot.copy(QRect(radio.topLeft(), QSize(radio.height(), radio.height())));
}

// --- Talking to the X server ------------------------------------------------------------------

// Asks a window to close the way a window manager's close box does: a WM_DELETE_WINDOW message
// of the WM_PROTOCOLS kind sent to the window's client.
bool SendDeleteWindow(quint32 window) {
    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> c(xcb_connect(nullptr, nullptr),
                                                                     xcb_disconnect);
    if (xcb_connection_has_error(c.get())) {
        return false;
    }
    auto atom = [&](const char* name) -> xcb_atom_t {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            c.get(), xcb_intern_atom(c.get(), 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return a;
    };
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    if (event.type == XCB_ATOM_NONE || event.data.data32[0] == XCB_ATOM_NONE) {
        return false;
    }
    xcb_generic_error_t* error = xcb_request_check(
        c.get(), xcb_send_event_checked(c.get(), 0, window, XCB_EVENT_MASK_NO_EVENT,
                                        reinterpret_cast<const char*>(&event)));
    const bool sent = error == nullptr;
    std::free(error);
    return sent;
}

}  // namespace

class TestE2E : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startupScene();
    void unsteeredFlightByClicks();
    void steeredFlightByClicks();
    void keysWithNothingSelected();
    void keyboardFlight();
    void closingTheWindowEndsTheProgram();

private:
    // Ends the program under test if it still runs.
    void stopProgram();
    // Runs xdotool with `args`; false if it failed or did not end in time.
    bool xdotool(const QStringList& args, QString* output = nullptr);
    // Moves the pointer to `at` (window coordinates) and clicks the left button there.
    void click(const QPoint& at);
    // Types `keys` (xdotool key names, such as "Return" or "shift+Tab") into the window, which
    // has the keyboard focus since it was opened.
    void pressKeys(const QStringList& keys);
    // The window as the screen shows it now.
    QImage shot() const;
    // Takes shots until `check` finds nothing wrong or `timeout` ms have passed; returns what the
    // check said of the last shot (empty when it passed) and leaves that shot in `last`.
    QString waitForScreen(const std::function<QString(const QImage&)>& check, int timeout,
                          QImage* last = nullptr);
    // Takes shots for `time` ms; says where the first one that differs from `before` does.
    QString watchUnchanged(const QImage& before, int time);
    // Waits for the scene as the program opens it, and leaves the last shot in `last`.
    QString waitForStartupScene(QImage* last = nullptr);
    // Waits for satellite k's `flight` from the launch point to end in its crash, with the trail
    // drawn over the field outlined with `pen`.
    QString waitForCrash(const Flight& flight, int k, QRgb pen, QImage* last);
    // Clicks "Sat 1" and "Start" and waits for the unsteered flight to end in its crash.
    QString flyToCrash(QImage* last);
    // Clicks radio button k at its indicator, where a person aims.
    void clickRadio(int k);

    QProcess program_;
    quint32 window_ = 0;
    QPoint origin_;  // the client area's top-left corner on the screen
    QImage earth_, logo_;
    Flight flight_;
};

void TestE2E::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    QVERIFY2(QFileInfo(VOSTRELLE_PROGRAM).isExecutable(), VOSTRELLE_PROGRAM);
    QVERIFY2(QGuiApplication::primaryScreen(), "no screen");
    earth_ = Picture("terre");
    logo_ = Picture("zorlin");
    QCOMPARE(earth_.size(), QSize(40, 40));
    QCOMPARE(logo_.size(), QSize(46, 45));

    // The reference flight must be the documented one before the screen is held against it.
    flight_ = SteeredFlight(0, 0, 0, 0);
    QCOMPARE(flight_.pixels.size(), std::size_t{1235});
    QVERIFY(std::abs(flight_.x - 19.86134L) < 1e-5L && std::abs(flight_.y + 1.31337L) < 1e-5L);
    QCOMPARE(flight_.pixels.front(), kLaunchPixel);
    QCOMPARE(flight_.pixels.back(), QPoint(336, 267));
}

void TestE2E::init() {
    // QtTest skips cleanup() when init() fails, so a failed start ends the program here.
    auto stopOnFailure = qScopeGuard([this] {
        if (QTest::currentTestFailed()) {
            stopProgram();
        }
    });

    // The pointer waits in a screen corner, away from the window, so that nothing is hovered.
    QVERIFY(xdotool({"mousemove", "0", "0"}));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    program_.setProcessEnvironment(env);
    program_.setProcessChannelMode(QProcess::ForwardedChannels);
    program_.start(VOSTRELLE_PROGRAM, {});
    QVERIFY2(program_.waitForStarted(kStartTimeout), qPrintable(program_.errorString()));

    // Its one visible top-level window, found by the program's process id and the title.
    const QString pid = QString::number(program_.processId());
    QString found;
    const QDeadlineTimer deadline(kStartTimeout);
    while (!xdotool({"search", "--onlyvisible", "--pid", pid, "--name", "^Vostrelle$"}, &found) &&
           !deadline.hasExpired() && program_.state() == QProcess::Running) {
        QTest::qWait(kPollInterval);
    }
    const QStringList windows = found.split('\n', Qt::SkipEmptyParts);
    QVERIFY2(windows.size() == 1, qPrintable("windows found: " + found));
    window_ = windows.front().toUInt();

    // Where its client area lies on the screen, and its size.
    QString geometry;
    QVERIFY(xdotool({"getwindowgeometry", "--shell", QString::number(window_)}, &geometry));
    QMap<QString, int> g;
    for (const QString& line : geometry.split('\n', Qt::SkipEmptyParts)) {
        const QStringList kv = line.split('=');
        if (kv.size() == 2) {
            g[kv[0]] = kv[1].toInt();
        }
    }
    origin_ = QPoint(g.value("X"), g.value("Y"));
    QCOMPARE(QSize(g.value("WIDTH"), g.value("HEIGHT")), kWindowSize);

    // With no window manager, the test gives the new window the keyboard focus, as a window
    // manager does when a window opens.
    QVERIFY(xdotool({"windowfocus", "--sync", QString::number(window_)}));

    // Ready once the orbit view has been painted.
    const QString painted = waitForScreen(
        [](const QImage& s) {
            const QRgb c = s.pixel(kCanvasAt + QPoint(1, 1)) & RGB_MASK;
            return c == kNavy ? QString() : "the orbit view shows " + Rgb(c) + ", not navy";
        },
        kStartTimeout);
    QVERIFY2(painted.isEmpty(), qPrintable(painted));
}

void TestE2E::cleanup() {
    stopProgram();
}

void TestE2E::stopProgram() {
    if (program_.state() != QProcess::NotRunning) {
        program_.kill();
        program_.waitForFinished(kExitTimeout);
    }
    window_ = 0;
}

bool TestE2E::xdotool(const QStringList& args, QString* output) {
    QProcess tool;
    tool.setProcessChannelMode(QProcess::SeparateChannels);
    tool.start(VOSTRELLE_XDOTOOL, args);
    if (!tool.waitForFinished(kToolTimeout)) {
        tool.kill();
        tool.waitForFinished(kToolTimeout);
        return false;
    }
    if (output) {
        *output = QString::fromLocal8Bit(tool.readAllStandardOutput());
    }
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

void TestE2E::click(const QPoint& at) {
    const QPoint p = origin_ + at;
    QVERIFY2(xdotool({"mousemove", QString::number(p.x()), QString::number(p.y()), "click", "1"}),
             "xdotool could not click");
}

void TestE2E::pressKeys(const QStringList& keys) {
    QVERIFY2(xdotool(QStringList{"key", "--delay", "20"} + keys), "xdotool could not type");
}

QImage TestE2E::shot() const {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, origin_.x(), origin_.y(), kWindowSize.width(), kWindowSize.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QString TestE2E::waitForScreen(const std::function<QString(const QImage&)>& check, int timeout,
                               QImage* last) {
    const QDeadlineTimer deadline(timeout);
    QImage s;
    QString verdict;
    for (;;) {
        s = shot();
        if (s.size() != kWindowSize) {
            verdict = "the screen could not be read";
        } else {
            verdict = check(s);
        }
        if (verdict.isEmpty() || deadline.hasExpired()) {
            break;
        }
        QTest::qWait(kPollInterval);
    }
    if (last) {
        *last = s;
    }
    return verdict;
}

void TestE2E::clickRadio(int k) {
    const QRect radios[] = {kSat1Rad, kSat2Rad, kSat3Rad};
    click(InPanel(radios[k - 1]).topLeft() + QPoint(8, 8));
}

QString TestE2E::waitForStartupScene(QImage* last) {
    // The orbit view: black outline, navy inside, the Earth, white last column and row. The
    // three markers lie on the launch point, satellite 3's red in front. And the logo.
    const QImage field = Field(kBlack, earth_);
    return waitForScreen(
        [&](const QImage& shot) {
            QString wrong = CompareCanvas(shot, field, {kLaunchMarker});
            if (wrong.isEmpty()) {
                wrong = CheckMarker(shot, kLaunchMarker, kRed);
            }
            if (wrong.isEmpty()) {
                wrong =
                    CheckPicture(shot, kLogo.topLeft(), logo_, kLogo.translated(-kLogo.topLeft()));
            }
            return wrong;
        },
        kPictureTimeout, last);
}

QString TestE2E::waitForCrash(const Flight& flight, int k, QRgb pen, QImage* last) {
    // The flight ends when the crash marker appears; by then the whole trail has been plotted.
    // The markers of the slots still waiting stay on the launch point, the last one in front.
    const QImage expected = FlownView(pen, earth_, flight, k);
    const QPoint end = flight.pixels.back();
    return waitForScreen(
        [&](const QImage& s) {
            QString wrong = CheckCrash(s, end, k);
            if (wrong.isEmpty()) {
                wrong = CompareCanvas(s, expected, {kLaunchMarker, CrashMarker(end)});
            }
            if (wrong.isEmpty()) {
                wrong = CheckMarker(s, kLaunchMarker, kSatellite[k == 3 ? 2 : 3]);
            }
            return wrong;
        },
        kFlightTimeout, last);
}

QString TestE2E::watchUnchanged(const QImage& before, int time) {
    const QDeadlineTimer deadline(time);
    while (!deadline.hasExpired()) {
        const QImage s = shot();
        if (s != before) {
            for (int y = 0; y < s.height() && y < before.height(); ++y) {
                for (int x = 0; x < s.width() && x < before.width(); ++x) {
                    if (s.pixel(x, y) != before.pixel(x, y)) {
                        return QString("the window changed at (%1,%2), which shows %3, not %4")
                            .arg(x)
                            .arg(y)
                            .arg(Rgb(s.pixel(x, y)), Rgb(before.pixel(x, y)));
                    }
                }
            }
            return "the screen could not be read";
        }
        QTest::qWait(kPollInterval);
    }
    return {};
}

QString TestE2E::flyToCrash(QImage* last) {
    clickRadio(1);
    click(InPanel(kComStart).center());
    return waitForCrash(flight_, 1, kBlack, last);
}

// --- The tests --------------------------------------------------------------------------------

// The window as it opens: its title, size and place, the scene, the markers on the launch point
// and the control panel's pictures and label.
void TestE2E::startupScene() {
    QString title;
    QVERIFY(xdotool({"getwindowname", QString::number(window_)}, &title));
    QCOMPARE(title.trimmed(), QString("Vostrelle"));

    // Centred on the screen; with no frame the outer size is the client size.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(origin_, screen.topLeft() + QPoint((screen.width() - kWindowSize.width()) / 2,
                                                (screen.height() - kWindowSize.height()) / 2));

    // The orbit view with the markers on the launch point, and the logo.
    QImage s;
    const QString scene = waitForStartupScene(&s);
    QVERIFY2(scene.isEmpty(), qPrintable(scene));
    QVERIFY2(!Shows(s, kLaunchMarker, kYellow) && !Shows(s, kLaunchMarker, kLime),
             "satellite 1 or 2 shows in front of satellite 3");

    // The logo's last column does not fit: the window's face shows beside the 45 shown.
    const QRgb face = s.pixel(kWindowSize.width() - 5, kWindowSize.height() - 5) & RGB_MASK;
    for (int y = kLogo.top(); y <= kLogo.bottom(); ++y) {
        QCOMPARE(Rgb(s.pixel(kLogo.right() + 1, y)), Rgb(face));
    }

    // The arrow buttons: "up" and "right" leave out black (yellow on a silver rectangle, no
    // outline), "down" and "left" leave out silver (outlined triangle on the button face).
    const struct {
        const char* name;
        QRect button;
        QRgb leftOut;
    } arrows[] = {{"up", kComUp, kBlack},
                  {"down", kComDown, kSilver},
                  {"left", kComLeft, kSilver},
                  {"right", kComRight, kBlack}};
    for (const auto& a : arrows) {
        const QImage glyph = Picture(a.name);
        QVERIFY2(!glyph.isNull(), a.name);
        QCOMPARE(Rgb(glyph.pixel(0, glyph.height() - 1)), Rgb(a.leftOut));
        const QString wrong = CheckGlyph(s, InPanel(a.button), glyph);
        QVERIFY2(wrong.isEmpty(), qPrintable(QString("%1: %2").arg(a.name, wrong)));
    }

    // "No Sat" is written in the label, and no radio button is checked: their indicators look
    // alike. Every gauge is full.
    QVERIFY2(DarkPixels(s, InPanel(kLabel)) > 20, "the label shows no text");
    QCOMPARE(Indicator(s, InPanel(kSat1Rad)), Indicator(s, InPanel(kSat2Rad)));
    QCOMPARE(Indicator(s, InPanel(kSat3Rad)), Indicator(s, InPanel(kSat2Rad)));
    const QString fuel = CheckFuel(s, {30, 30, 30});
    QVERIFY2(fuel.isEmpty(), qPrintable(fuel));
}

// Satellite 1 chosen and started by clicks, left alone until it crashes at the end of its first
// orbit, then the trails cleared.
void TestE2E::unsteeredFlightByClicks() {
    const QImage before = shot();
    QImage s;
    const QString crashed = flyToCrash(&s);
    QVERIFY2(crashed.isEmpty(), qPrintable(crashed));

    // "Sat 1" is checked and the label has changed; satellites 2 and 3 still wait on the launch
    // point; satellite 1 lies under the crash marker, whose red shows where it is.
    QVERIFY(Indicator(s, InPanel(kSat1Rad)) != Indicator(s, InPanel(kSat2Rad)));
    QVERIFY(s.copy(InPanel(kLabel)) != before.copy(InPanel(kLabel)));
    QVERIFY(DarkPixels(s, InPanel(kLabel)) > 20);
    const QString launch = CheckMarker(s, kLaunchMarker, kRed);
    QVERIFY2(launch.isEmpty(), qPrintable(launch));
    QVERIFY2(!Shows(s, kCrashedSat1, kYellow) && !Shows(s, kCrashedSat1, kBlack),
             "satellite 1 shows in front of the crash marker");

    // "Efface orbites": the trails and the crash marker go, the field gets a white outline, and
    // satellite 1 is seen where it crashed. The clock still runs and plots each slot where it
    // stands: satellite 1 under its marker, slots 2 and 3 on the launch point.
    click(InPanel(kComCls).center());
    QImage cleared = Field(kWhite, earth_);
    cleared.setPixel(flight_.pixels.back(), kYellow);
    cleared.setPixel(kLaunchPixel, kRed);
    const QString clean = waitForScreen(
        [&](const QImage& shot) {
            QString wrong = CompareCanvas(shot, cleared, {kLaunchMarker, kCrashedSat1});
            if (wrong.isEmpty()) {
                wrong = CheckMarker(shot, kCrashedSat1, kYellow);
            }
            if (wrong.isEmpty()) {
                wrong = CheckMarker(shot, kLaunchMarker, kRed);
            }
            return wrong;
        },
        kPictureTimeout);
    QVERIFY2(clean.isEmpty(), qPrintable(clean));
}

// Satellite 1 steered by clicks before its launch. A thrust while nothing is selected changes
// nothing; once "Sat 1" is chosen, two thrusts to the right and one upwards give the waiting
// satellite the launch velocity (42, -81), on which it flies a wider orbit and crashes further
// on. The thrusts cost satellite 1 three units of fuel and the others none.
void TestE2E::steeredFlightByClicks() {
    const Flight steered = SteeredFlight(2, 0, 1, 0);
    QCOMPARE(steered.pixels.size(), std::size_t{1608});
    QCOMPARE(steered.pixels.back(), QPoint(336, 269));

    click(InPanel(kComLeft).center());
    clickRadio(1);
    click(InPanel(kComRight).center());
    click(InPanel(kComRight).center());
    click(InPanel(kComUp).center());
    click(InPanel(kComStart).center());

    QImage s;
    const QString crashed = waitForCrash(steered, 1, kBlack, &s);
    QVERIFY2(crashed.isEmpty(), qPrintable(crashed));

    const QString fuel = CheckFuel(s, {27, 30, 30});
    QVERIFY2(fuel.isEmpty(), qPrintable(fuel));
}

// The keyboard right after start-up, before any click. The focus is on the up arrow, so Enter
// presses it, which changes nothing with no satellite selected. Tab walks the tab stops, leaving
// out the unchecked radio buttons, so that five steps lead to "Efface orbites", which Enter
// presses. A cursor key then moves to the control before it, the radio button of satellite 3,
// and checks it; Enter, with no push button focused, presses "Start".
void TestE2E::keysWithNothingSelected() {
    QImage before;
    const QString scene = waitForStartupScene(&before);
    QVERIFY2(scene.isEmpty(), qPrintable(scene));

    pressKeys({"Return"});
    const QString quiet = watchUnchanged(before, kQuietTime);
    QVERIFY2(quiet.isEmpty(), qPrintable(quiet));

    pressKeys({"Tab", "Tab", "Tab", "Tab", "Tab", "Return"});
    const QImage cleared = Field(kWhite, earth_);
    QImage s;
    const QString clean = waitForScreen(
        [&](const QImage& shot) {
            QString wrong = CompareCanvas(shot, cleared, {kLaunchMarker});
            if (wrong.isEmpty()) {
                wrong = CheckMarker(shot, kLaunchMarker, kRed);
            }
            return wrong;
        },
        kPictureTimeout, &s);
    QVERIFY2(clean.isEmpty(), qPrintable(clean));
    // Between the arrows and "Efface orbites" the panel is as it was: no radio button checked,
    // "No Sat" in the label, every gauge full.
    const QRect middle = InPanel(QRect(0, 80, 121, 120));
    QVERIFY2(s.copy(middle) == before.copy(middle), "the panel changed");

    pressKeys({"Up", "Return"});
    const QString crashed = waitForCrash(flight_, 3, kWhite, &s);
    QVERIFY2(crashed.isEmpty(), qPrintable(crashed));
    QVERIFY(Indicator(s, InPanel(kSat3Rad)) != Indicator(s, InPanel(kSat2Rad)));
    QCOMPARE(Indicator(s, InPanel(kSat1Rad)), Indicator(s, InPanel(kSat2Rad)));
    QVERIFY(s.copy(InPanel(kLabel)) != before.copy(InPanel(kLabel)));
}

// Satellite 2 chosen by a click on "Sat2", which takes the focus, and started with Enter. After
// its crash, Tab leads from the checked radio button past "Efface orbites" to
// "Réinitialisation", which Enter presses. Shift+Tab leads back through the radio button and
// "Start" to the arrows, where Enter thrusts the waiting satellite, and Tab on to "Start" again.
void TestE2E::keyboardFlight() {
    clickRadio(2);
    pressKeys({"Return"});
    QImage s;
    QString wrong = waitForCrash(flight_, 2, kBlack, &s);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QVERIFY(Indicator(s, InPanel(kSat2Rad)) != Indicator(s, InPanel(kSat1Rad)));

    // The reset: the trail and the crash marker go, the field gets a white outline and every
    // marker is back on the launch point. The clock runs on and plots the slots there. The
    // selection and the label stay.
    pressKeys({"Tab", "Tab", "Return"});
    const QImage reset = Field(kWhite, earth_);
    QImage r;
    wrong = waitForScreen(
        [&](const QImage& shot) {
            QString w = CompareCanvas(shot, reset, {kLaunchMarker});
            if (w.isEmpty()) {
                w = CheckMarker(shot, kLaunchMarker, kRed);
            }
            return w;
        },
        kPictureTimeout, &r);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    for (const QRect& radio : {kSat1Rad, kSat2Rad, kSat3Rad}) {
        QCOMPARE(Indicator(r, InPanel(radio)), Indicator(s, InPanel(radio)));
    }
    QCOMPARE(r.copy(InPanel(kLabel)), s.copy(InPanel(kLabel)));

    // Back from "Réinitialisation" past "Efface orbites", "Sat2" and "Start" to the right arrow,
    // and on past the left and down arrows to the up arrow; then forwards past the down, left
    // and right arrows to "Start".
    pressKeys({"shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "Return", "shift+Tab",
               "shift+Tab", "shift+Tab", "Return", "Tab", "Tab", "Tab", "Tab", "Return"});
    const Flight steered = SteeredFlight(1, 0, 1, 0);
    QCOMPARE(steered.pixels.back(), QPoint(336, 268));
    wrong = waitForCrash(steered, 2, kWhite, &s);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    const QString fuel = CheckFuel(s, {30, 28, 30});
    QVERIFY2(fuel.isEmpty(), qPrintable(fuel));
}

// Closing the window while a satellite flies ends the program at once, and normally.
void TestE2E::closingTheWindowEndsTheProgram() {
    clickRadio(1);
    click(InPanel(kComStart).center());
    // In flight once the trail leaves the launch marker.
    const QString flying = waitForScreen(
        [](const QImage& shot) {
            const QRect view(kCanvasAt, kCanvasSize);
            const QRect trail = BoundsOf(shot, view, kYellow);
            return trail.isValid() && !kLaunchMarker.contains(trail) ? QString()
                                                                     : QString("no trail");
        },
        kFlightTimeout);
    QVERIFY2(flying.isEmpty(), "satellite 1 did not take off");

    QVERIFY2(SendDeleteWindow(window_), "the close request could not be sent");
    QVERIFY2(program_.waitForFinished(kExitTimeout), "the program goes on after its window closed");
    QCOMPARE(program_.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program_.exitCode(), 0);
}

QTEST_MAIN(TestE2E)
#include "tst_e2e.moc"
