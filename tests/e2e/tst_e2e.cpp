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

// Bounded waits: long enough for a loaded machine, far longer than a working program needs.
constexpr int kStartTimeout = 10000;
constexpr int kPictureTimeout = 5000;
constexpr int kFlightTimeout = 10000;  // the unsteered flight lasts 1235 ticks of 1 ms
constexpr int kExitTimeout = 3000;
constexpr int kToolTimeout = 5000;
constexpr int kPollInterval = 20;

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

// Satellite 1 left alone from the launch point, worked out independently in the program's
// arithmetic (extended reals rounded at every operation, the distance kept as a single): one
// canvas pixel per tick, ending with the tick that brings it inside the Earth.
struct Flight {
    std::vector<QPoint> pixels;
    long double x = 0, y = -20;
};

static_assert(LDBL_MANT_DIG == 64, "the reference flight needs 80-bit extended long double");

Flight UnsteeredFlight() {
    Flight f;
    long double vx = 40, vy = -80;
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
// outline touches the middle of each side of the box, which fixes the box's place and size.
QString CheckMarker(const QImage& shot, const QRect& box, QRgb fill) {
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
    if ((shot.pixel(c) & RGB_MASK) != fill) {
        return QString("marker at (%1,%2): centre shows %3, not %4")
            .arg(box.left())
            .arg(box.top())
            .arg(Rgb(shot.pixel(c)), Rgb(fill));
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
    // Clicks "Sat 1" and "Start" and waits for the unsteered flight to end in its crash.
    QString flyToCrash(QImage* last);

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
    flight_ = UnsteeredFlight();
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

QString TestE2E::flyToCrash(QImage* last) {
    // The radio button is clicked near its indicator, where a person aims.
    click(InPanel(kSat1Rad).topLeft() + QPoint(8, 8));
    click(InPanel(kComStart).center());

    // The flight ends when the crash marker appears; by then the whole trail has been plotted.
    QImage expected = Field(kBlack, earth_);
    for (const QPoint& p : flight_.pixels) {
        expected.setPixel(p, kYellow);
    }
    expected.setPixel(kLaunchPixel, kRed);  // slots 2 and 3, plotted after 1 on every tick
    return waitForScreen(
        [&](const QImage& s) {
            QString wrong = CheckMarker(s, kCrashMarker, kRed);
            if (wrong.isEmpty()) {
                wrong = CompareCanvas(s, expected, {kLaunchMarker, kCrashMarker});
            }
            return wrong;
        },
        kFlightTimeout, last);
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

    // The orbit view: black outline, navy inside, the Earth, white last column and row. The
    // three markers lie on the launch point, satellite 3's red in front.
    const QImage field = Field(kBlack, earth_);
    QImage s;
    const QString scene = waitForScreen(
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
        kPictureTimeout, &s);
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
    // alike.
    QVERIFY2(DarkPixels(s, InPanel(kLabel)) > 20, "the label shows no text");
    QCOMPARE(Indicator(s, InPanel(kSat1Rad)), Indicator(s, InPanel(kSat2Rad)));
    QCOMPARE(Indicator(s, InPanel(kSat3Rad)), Indicator(s, InPanel(kSat2Rad)));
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

// Closing the window while a satellite flies ends the program at once, and normally.
void TestE2E::closingTheWindowEndsTheProgram() {
    click(InPanel(kSat1Rad).topLeft() + QPoint(8, 8));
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
