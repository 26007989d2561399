// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the end-to-end tests share: the window as laid out, what the orbit view should hold, the
// checks of a screen shot against it, and a session that starts the real program in the X server,
// gives it clicks and keys through xdotool and reads the screen back. Nothing here calls into the
// program's code.

#include <QImage>
#include <QList>
#include <QMargins>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <array>
#include <cfloat>
#include <functional>
#include <vector>

namespace e2e {

// The program built here, the built-in pictures' folder and xdotool, as the build found them.
extern const char kProgram[], kResources[], kXdotool[];

// --- The window as laid out (window client coordinates) --------------------------------------

constexpr QSize kWindowSize{780, 580};  // outer size, which is the client size with no frame
// The client area that the layout's controls need (the panel's right edge, the orbit view's
// bottom); a window whose client area is smaller scrolls.
constexpr QSize kLayoutExtent{769, 545};
constexpr QPoint kCanvasAt{8, 8};  // the orbit view `pic`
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
// How long a window manager may take to act on a request.
constexpr int kManagerTimeout = 5000;

QString Rgb(QRgb c);

QImage Picture(const char* name);

// --- What the orbit view should hold ----------------------------------------------------------

// The field as the set-up and "Efface orbites" paint it: outline in `pen` around a navy inside,
// the Earth at its place; the last column and row are the canvas's own white.
QImage Field(QRgb pen, const QImage& earth);

// A satellite left alone from the launch point with the velocity (vx, vy), stepped by the
// simulation's own step (whose arithmetic its own tests pin to the bit) and mapped to the canvas:
// one canvas pixel per tick, ending with the tick that brings it inside the Earth. What the window
// shows is held against it.
struct Flight {
    std::vector<QPoint> pixels;
    double x = 0, y = -20;  // where it ends, for a first check of the reference itself
};

Flight FlightFrom(int vx, int vy);

// The launch velocity after thrusts to the right, to the left, upwards and downwards.
Flight SteeredFlight(int rights, int lefts, int ups, int downs);

// The orbit view once satellite k has flown `flight` from the launch point over the field drawn
// with `pen`. The slots still waiting are plotted on the launch point on every tick after it, so
// the pixel there has the colour of the last of them.
QImage FlownView(QRgb pen, const QImage& earth, const Flight& flight, int k);

// --- Comparing the screen with what it should show --------------------------------------------

// The canvas part of a window shot against `expected`, leaving out the boxes in `masked` (window
// coordinates) where markers lie over the canvas. Empty when they agree; otherwise says where not.
QString CompareCanvas(const QImage& shot, const QImage& expected, const QList<QRect>& masked);

// A satellite or crash marker: a circle filling `box` with a black outline and `fill` inside. The
// outline touches the middle of each side of the box, which fixes the box's place and size. The
// fill is looked at in the centre, or `off` from it where something lies over the centre.
QString CheckMarker(const QImage& shot, const QRect& box, QRgb fill, QPoint off = {});

// Whether any pixel of `box` shows `colour`.
bool Shows(const QImage& shot, const QRect& box, QRgb colour);

// Satellite k crashed at canvas pixel `p`: the crash marker is centred there, and so is the
// satellite's marker, which lies under the crash marker for satellite 1 and in front of it for
// satellites 2 and 3.
QString CheckCrash(const QImage& shot, const QPoint& p, int k);

// The length of a gauge's bar: the pixels of its middle row that show the bar's clear blue.
int BarLength(const QImage& shot, const QRect& gauge);

// The three gauges show the fuel `levels` of 30: a full gauge's bar fills the gauge, any other is
// shorter than each full one, and every bar is as long as its share of the gauge's width, give
// or take the style's rounding and borders.
QString CheckFuel(const QImage& shot, const std::array<int, 3>& levels);

// `part` of `picture` shown unchanged with its top-left corner at `at`.
QString CheckPicture(const QImage& shot, const QPoint& at, const QImage& picture,
                     const QRect& part);

QRect BoundsOf(const QImage& image, const QRect& area, QRgb colour);

// A button's glyph: the picture drawn inside the button with the colour of its bottom-left pixel
// left out. The glyph is found by its yellow triangle; every other pixel of the picture must
// then be shown as it is, and the left-out colour must not show where the picture has it.
QString CheckGlyph(const QImage& shot, const QRect& button, const QImage& glyph);

// Pixels of text: clearly dark ones.
int DarkPixels(const QImage& shot, const QRect& box);

// The radio button's indicator, a square as high as the button at its left.
QImage Indicator(const QImage& shot, const QRect& radio);

// --- Talking to the X server ------------------------------------------------------------------

// Asks a window to close the way a window manager's close box does: a WM_DELETE_WINDOW message
// of the WM_PROTOCOLS kind sent to the window's client.
bool SendDeleteWindow(quint32 window);
// Destroys `window` from a connection of the test's own, as any X client may.
bool DestroyWindow(quint32 window);
// Closes the connection of the client that owns `window`, as xkill does.
bool KillClient(quint32 window);

// Where a client window is on the screen, as the X server has it, and the frame that the window
// manager says it has put around it.
struct Placement {
    QRect client;
    QMargins frame;
    bool framed = false;  // the window manager has published the frame's extents
    QRect outer() const { return client.marginsAdded(frame); }
};

Placement PlacementOf(quint32 window);

QString Describe(const QRect& r);

// Whether a window manager has announced itself on the screen (_NET_SUPPORTING_WM_CHECK).
bool ManagerRuns();

// Waits, at most `timeout` ms, for `window`'s placement to satisfy `check`, then for it to stay
// unmoved and unresized for `quiet` ms, and judges where it stays by `check` again; says what was
// wrong, with every placement seen, or nothing.
QString WaitForPlacement(quint32 window, const std::function<QString(const Placement&)>& check,
                         int timeout = kManagerTimeout, int quiet = kQuietTime);

// The client area the window opens with inside `frame`: what the frame leaves of the layout's
// outer size, and never less than the controls need, so that it opens without scroll bars.
QSize OpeningClientSize(const QMargins& frame);

// Whether `outer` is centred on `area` within a pixel each way.
bool CentredOn(const QRect& outer, const QRect& area);

// A window manager of its own on the test's X server: openbox, mutter, or KWin with compositing
// off ("kwin") or on ("kwin-composited"). It runs in a process group of its own, with a private
// D-Bus session, runtime folder, home and settings, so that nothing of the user's desktop is read
// or changed, and everything it started ends with it.
class WindowManager {
public:
    WindowManager() = default;
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;
    ~WindowManager() { Stop(); }

    // Starts it and waits until it has taken over the screen; false if it has not.
    bool Start(const QString& name);
    void Stop();
    // Holds the window manager (and its session) still, as a busy desktop is, and lets it go on.
    void Hold();
    void Resume();
    QString Log() const;

private:
    QTemporaryDir home_;
    QProcess process_;
    bool held_ = false;
};

// How the program under test is started, and what its window looks like from the X server.
struct Launch {
    // The program built here, or a launcher of it (such as Wine with the Windows program).
    QString program = kProgram;
    QStringList arguments;
    // Set in the program's environment besides the test's own.
    QStringList environment;
    // Whether the window's laid-out height includes a caption that the X server does not show:
    // a Windows program counts its caption in its height, and Wine leaves drawing it to a window
    // manager (there is none here). The client area is then as wide as laid out and lower by the
    // caption's height, just below where the caption would be; otherwise it is the whole window.
    bool hiddenCaption = false;
    // Bounded waits for the window to open and for a flight to end.
    int startTimeout = kStartTimeout;
    int flightTimeout = kFlightTimeout;
};

// The real program under test, and the means a person has: pointer, keyboard, eyes.
class Session {
public:
    // Loads the pictures and checks the reference flight; once per test program.
    void Prepare(const Launch& launch = {});
    // Starts the program, finds its window, gives it the keyboard focus and waits for the orbit
    // view to be painted.
    void Start();

protected:
    // Starts the program with the launch's environment, `extra` besides, and waits for it to run.
    void launchProgram(const QProcessEnvironment& extra = {});
    // Finds the program's one window into window_: a visible one, or with `visible` false, one
    // that exists, shown or not.
    void findWindow(int timeout, bool visible = true);
    // Ends the program under test if it still runs.
    void stopProgram();
    // Runs xdotool with `args`; false if it failed or did not end in time.
    bool xdotool(const QStringList& args, QString* output = nullptr);
    // The program's visible top-level windows titled "Vostrelle" (or, with `visible` false, its
    // windows of its class, shown or not), looked for until there is one, the program has ended
    // or `timeout` ms have passed; what xdotool found, one id a line.
    QString findWindows(int timeout, bool visible = true);
    // Reads where window_'s client area lies on the screen, and its size, into origin_ and size_.
    bool readGeometry();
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
    // Waits, at most `timeout` ms, for the orbit view to be painted: its inside navy. Says what it
    // shows otherwise, or nothing.
    QString waitForOrbitView(int timeout);
    // Waits for the scene as the program opens it, and leaves the last shot in `last`.
    QString waitForStartupScene(QImage* last = nullptr);
    // Waits for satellite k's `flight` from the launch point to end in its crash, with the trail
    // drawn over the field outlined with `pen`.
    QString waitForCrash(const Flight& flight, int k, QRgb pen, QImage* last);
    // Clicks "Sat 1" and "Start" and waits for the unsteered flight to end in its crash.
    QString flyToCrash(QImage* last);
    // Clicks radio button k at its indicator, where a person aims.
    void clickRadio(int k);

    Launch launch_;
    QProcess program_;
    quint32 window_ = 0;
    QPoint origin_;             // the client area's top-left corner on the screen
    QSize size_ = kWindowSize;  // the client area's size
    QImage earth_, logo_;
    Flight flight_;
};

}  // namespace e2e
