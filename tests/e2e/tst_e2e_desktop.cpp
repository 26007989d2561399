// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// End-to-end tests of the window on real desktops: under a window manager (openbox, which this
// test starts in its own X server), natively on Wayland (weston, headless, and nested in the X
// server where the pointer can reach it), and with or without the machine's Liberation fonts.
//
// Under the window manager the window has a frame, so its outer size and place are the frame's:
// they are read from the window manager's frame extents. A move, a drag of the title bar,
// maximising and restoring are the user's and must stay as the window manager left them.

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <utility>
#include <vector>

#include "e2e_support.h"

using namespace e2e;

namespace {

// A font configuration that lists the fonts in `dir` alone, with the machine's rendering rules
// and, when `odd` is set, rules a desktop might add: full hinting and subpixel colours.
QString FontConfiguration(const QString& path, const QString& dir, bool odd) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return {};
    }
    QString text =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
        "<fontconfig>\n  <dir>" +
        dir + "</dir>\n  <cachedir>" + path + ".cache</cachedir>\n" +
        "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n";
    if (odd) {
        text +=
            "  <match target=\"font\">\n"
            "    <edit name=\"rgba\" mode=\"assign\"><const>rgb</const></edit>\n"
            "    <edit name=\"hintstyle\" mode=\"assign\"><const>hintfull</const></edit>\n"
            "  </match>\n";
    }
    text += "</fontconfig>\n";
    file.write(text.toUtf8());
    return path;
}

// What weston shows around the windows: one plain colour, no panel, no animations.
constexpr QRgb kDesktopColour = Colour(0x20, 0x40, 0x60);
constexpr char kWestonConfig[] =
    "[core]\nidle-time=0\n"
    "[shell]\nbackground-color=0xff204060\npanel-position=none\n"
    "locking=false\nanimation=none\nstartup-animation=none\n";

// Where Qt's own decorations on Wayland put the close box: an 18-pixel square, 8 pixels in from
// the right of the window (inside its 3-pixel side frame), centred in the 30-pixel caption bar.
QPoint CloseBox(const QRect& outer) {
    return outer.topLeft() + QPoint(outer.width() - 3 - 8 - 9, 15);
}

// The bounds of the window within `area` of `image`: the rows and columns where a long run of
// pixels differs from the desktop's colour, which leaves out the compositor's pointer.
QRect WindowBounds(const QImage& image, const QRect& area) {
    constexpr int kLongRun = 100;
    std::vector<int> rows(static_cast<std::size_t>(area.height())),
        columns(static_cast<std::size_t>(area.width()));
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            if ((image.pixel(area.topLeft() + QPoint(x, y)) & RGB_MASK) != kDesktopColour) {
                ++rows[static_cast<std::size_t>(y)];
                ++columns[static_cast<std::size_t>(x)];
            }
        }
    }
    auto span = [](const std::vector<int>& counts) {
        int first = -1, last = -1;
        for (std::size_t i = 0; i < counts.size(); ++i) {
            if (counts[i] >= kLongRun) {
                first = first < 0 ? static_cast<int>(i) : first;
                last = static_cast<int>(i);
            }
        }
        return std::pair(first, last);
    };
    const auto [top, bottom] = span(rows);
    const auto [left, right] = span(columns);
    if (top < 0 || left < 0) {
        return {};
    }
    return QRect(QPoint(left, top), QPoint(right, bottom)).translated(area.topLeft());
}

// A Wayland compositor of its own: weston in a private runtime folder, on a socket of its own.
class Weston {
public:
    // `backend` is "headless" (nothing on any screen; screen shots through weston's screenshooter)
    // or "x11" (a window in the X server the test runs in, which takes the pointer's clicks).
    bool Start(const QString& backend) {
        if (!runtime_.isValid()) {
            return false;
        }
        QFile config(runtime_.filePath("weston.ini"));
        if (!config.open(QIODevice::WriteOnly) || config.write(kWestonConfig) < 0) {
            return false;
        }
        config.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", runtime_.path());
        env.remove("WAYLAND_DISPLAY");
        process_.setProcessEnvironment(env);
        process_.setWorkingDirectory(runtime_.path());
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.setStandardOutputFile(runtime_.filePath("weston.log"));
        QStringList args{"--backend=" + backend + "-backend.so", "--use-pixman",
                         "--socket=" + Socket(), "--config=" + config.fileName(), "--idle-time=0"};
        if (backend == "headless") {
            args << "--width=1280"
                 << "--height=1024"
                 << "--debug";  // --debug: screen shots
        } else {
            args << "--width=1000"
                 << "--height=760";
        }
        process_.start("weston", args);
        if (!process_.waitForStarted(kStartTimeout)) {
            return false;
        }
        const QDeadlineTimer deadline(kStartTimeout);
        while (!QFileInfo::exists(runtime_.filePath(Socket())) && !deadline.hasExpired() &&
               process_.state() == QProcess::Running) {
            QTest::qWait(kPollInterval);
        }
        return QFileInfo::exists(runtime_.filePath(Socket()));
    }

    ~Weston() {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(kExitTimeout)) {
                process_.kill();
                process_.waitForFinished(kExitTimeout);
            }
        }
    }

    // The environment that puts a Qt program on this compositor, and on no X server.
    QProcessEnvironment ClientEnvironment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "wayland");
        env.insert("WAYLAND_DISPLAY", Socket());
        env.insert("XDG_RUNTIME_DIR", runtime_.path());
        env.remove("DISPLAY");
        // In the sanitizer build: Qt's Wayland platform loads Mesa's EGL and unloads part of it
        // again, and the leak checker matches what Mesa keeps against its suppressions only with
        // whole stacks.
        if (env.contains("LSAN_OPTIONS")) {
            env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":fast_unwind_on_malloc=0");
        }
        return env;
    }

    // The headless compositor's screen, through weston's screenshooter.
    QImage Screen() {
        QProcess shooter;
        shooter.setProcessEnvironment(ClientEnvironment());
        shooter.setWorkingDirectory(runtime_.path());
        shooter.start("weston-screenshooter", {});
        if (!shooter.waitForFinished(kToolTimeout) || shooter.exitCode() != 0) {
            shooter.kill();
            shooter.waitForFinished(kToolTimeout);
            return {};
        }
        QImage image;
        QDirIterator shots(runtime_.path(), {"wayland-screenshot-*.png"}, QDir::Files);
        while (shots.hasNext()) {
            const QString file = shots.next();
            image.load(file);
            QFile::remove(file);
        }
        return image.convertToFormat(QImage::Format_RGB32);
    }

    QString Log() const {
        QFile log(runtime_.filePath("weston.log"));
        return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
    }

private:
    QString Socket() const { return "vostrelle-test"; }

    QTemporaryDir runtime_;  // private to the user, as a runtime folder must be
    QProcess process_;
};

}  // namespace

class TestE2EDesktop : public QObject, public e2e::Session {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void outerFrameHasTheLayoutsSizeCentred();
    void movesAndDragsStayAndTheFlightIsExact();
    void maximiseAndRestoreAreNotUndone();
    void resizeByTheUserStays();
    void textsAreTheSamePixelsWhateverFontsTheMachineHas();
    void waylandHeadlessShowsTheWindowAtItsOuterSize();
    void waylandFlightAndCloseBox();

private:
    // Starts the program under the window manager with `extra` in its environment, and waits
    // for the window to be framed and painted. The client area's origin then is `origin_`.
    void startFramed(const QProcessEnvironment& extra = {});
    // Starts the program as a client of `weston`.
    void startOn(const Weston& weston);
    // Waits for the window's placement to satisfy `check`, then watches that it keeps it.
    QString waitForPlacement(const std::function<QString(const Placement&)>& check) {
        return WaitForPlacement(window_, check);
    }
    // Drags the title bar by `by`, as a person does with the mouse.
    void dragTitleBar(const QPoint& by);
    void doubleClickTitleBar();
    QRect available() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
    QPoint centred() const {
        const QRect a = available();
        return a.topLeft() + QPoint((a.width() - kWindowSize.width()) / 2,
                                    (a.height() - kWindowSize.height()) / 2);
    }

    WindowManager manager_;
};

void TestE2EDesktop::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    Prepare();
    QVERIFY2(!ManagerRuns(), "another window manager runs on this display");
    QVERIFY2(manager_.Start("openbox"),
             qPrintable("openbox did not take over the screen: " + manager_.Log()));
}

void TestE2EDesktop::cleanupTestCase() {
    manager_.Stop();
}

void TestE2EDesktop::cleanup() {
    stopProgram();
}

void TestE2EDesktop::startOn(const Weston& weston) {
    program_.setProcessEnvironment(weston.ClientEnvironment());
    program_.setProcessChannelMode(QProcess::ForwardedChannels);
    program_.start(e2e::kProgram, {});
    QVERIFY2(program_.waitForStarted(kStartTimeout), qPrintable(program_.errorString()));
}

void TestE2EDesktop::startFramed(const QProcessEnvironment& extra) {
    auto stopOnFailure = qScopeGuard([this] {
        if (QTest::currentTestFailed()) {
            stopProgram();
        }
    });
    QVERIFY(xdotool({"mousemove", "0", "0"}));
    launchProgram(extra);
    if (QTest::currentTestFailed()) {
        return;
    }
    findWindow(kStartTimeout);
    if (QTest::currentTestFailed()) {
        return;
    }

    // Framed, and placed for the frame: the outer frame has the layout's size and is centred.
    const QRect expected(centred(), kWindowSize);
    const QString placed = waitForPlacement([&](const Placement& p) {
        if (!p.framed || p.frame.isNull()) {
            return QString("the window has no frame");
        }
        return p.outer() == expected && p.client.size() == kWindowSize.shrunkBy(p.frame)
                   ? QString()
                   : QString("the frame is %1, the client %2; expected the frame %3")
                         .arg(Describe(p.outer()), Describe(p.client), Describe(expected));
    });
    QVERIFY2(placed.isEmpty(), qPrintable(placed));
    origin_ = PlacementOf(window_).client.topLeft();

    const QString painted = waitForOrbitView(kStartTimeout);
    QVERIFY2(painted.isEmpty(), qPrintable(painted));
}

void TestE2EDesktop::dragTitleBar(const QPoint& by) {
    const Placement p = PlacementOf(window_);
    const QPoint grip(p.outer().center().x(), p.outer().top() + p.frame.top() / 2);
    QVERIFY(xdotool({"mousemove", QString::number(grip.x()), QString::number(grip.y())}));
    QVERIFY(xdotool({"mousedown", "1"}));
    // In steps, as a hand moves, so that the window manager sees a drag.
    constexpr int kSteps = 5;
    for (int i = 1; i <= kSteps; ++i) {
        const QPoint at = grip + by * i / kSteps;
        QTest::qWait(kPollInterval);
        QVERIFY(xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())}));
    }
    QTest::qWait(kPollInterval);
    QVERIFY(xdotool({"mouseup", "1"}));
    QVERIFY(xdotool({"mousemove", "0", "0"}));
}

void TestE2EDesktop::doubleClickTitleBar() {
    const Placement p = PlacementOf(window_);
    const QPoint grip(p.outer().center().x(), p.outer().top() + p.frame.top() / 2);
    QVERIFY(xdotool({"mousemove", QString::number(grip.x()), QString::number(grip.y()), "click",
                     "--repeat", "2", "--delay", "80", "1"}));
    QVERIFY(xdotool({"mousemove", "0", "0"}));
}

// --- The tests --------------------------------------------------------------------------------

// The outer frame, caption bar included, is 780 x 580 and centred on the screen's available area;
// the client area is what the frame leaves of it.
void TestE2EDesktop::outerFrameHasTheLayoutsSizeCentred() {
    startFramed();  // which waits for that placement, and for it to stay
    const Placement p = PlacementOf(window_);
    qInfo("outer frame %s, client %dx%d, frame extents %d,%d,%d,%d (left, top, right, bottom)",
          qPrintable(Describe(p.outer())), p.client.width(), p.client.height(), p.frame.left(),
          p.frame.top(), p.frame.right(), p.frame.bottom());
    QCOMPARE(p.outer(), QRect(centred(), kWindowSize));
    const QString scene = waitForStartupScene();
    QVERIFY2(scene.isEmpty(), qPrintable(scene));
}

// The first move, by the window manager, stays where it put the window, at the size it had; so
// does a drag of the title bar after it. A flight afterwards is drawn exactly where the window
// now is.
void TestE2EDesktop::movesAndDragsStayAndTheFlightIsExact() {
    startFramed();
    const QSize client = PlacementOf(window_).client.size();

    QVERIFY(xdotool({"windowmove", QString::number(window_), "100", "90"}));
    const QString moved = waitForPlacement([&](const Placement& p) {
        return p.client == QRect(QPoint(100, 90), client)
                   ? QString()
                   : QString("after the move the client is %1").arg(Describe(p.client));
    });
    QVERIFY2(moved.isEmpty(), qPrintable(moved));

    const QRect before = PlacementOf(window_).outer();
    dragTitleBar(QPoint(150, 100));
    const QString dragged = waitForPlacement([&](const Placement& p) {
        return p.outer() == before.translated(150, 100) && p.client.size() == client
                   ? QString()
                   : QString("after the drag the frame is %1 (client %2), not %3")
                         .arg(Describe(p.outer()), Describe(p.client),
                              Describe(before.translated(150, 100)));
    });
    QVERIFY2(dragged.isEmpty(), qPrintable(dragged));

    origin_ = PlacementOf(window_).client.topLeft();
    QImage s;
    const QString crashed = flyToCrash(&s);
    QVERIFY2(crashed.isEmpty(), qPrintable(crashed));
}

// A double click on the title bar maximises the window to the available area, and another
// restores it to its place and size; neither is followed by a correction.
void TestE2EDesktop::maximiseAndRestoreAreNotUndone() {
    startFramed();
    const QRect normal(centred(), kWindowSize);

    doubleClickTitleBar();
    QString wrong = waitForPlacement([&](const Placement& p) {
        return p.outer() == available()
                   ? QString()
                   : QString("maximised, the frame is %1, not the available area %2")
                         .arg(Describe(p.outer()), Describe(available()));
    });
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    doubleClickTitleBar();
    wrong = waitForPlacement([&](const Placement& p) {
        return p.outer() == normal ? QString()
                                   : QString("restored, the frame is %1, not %2")
                                         .arg(Describe(p.outer()), Describe(normal));
    });
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// A size the user gives the window stays, smaller than the layout too: the window then scrolls.
void TestE2EDesktop::resizeByTheUserStays() {
    startFramed();
    const QRect kept(0, 0, 580, 380);  // what the scroll bars leave of a 600 x 400 client area
    const QImage before = shot().copy(kept);
    QVERIFY(xdotool({"windowsize", QString::number(window_), "600", "400"}));
    const QString wrong = waitForPlacement([&](const Placement& p) {
        return p.client.size() == QSize(600, 400)
                   ? QString()
                   : QString("the client is %1 after the resize").arg(Describe(p.client));
    });
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    // Nothing in the layout moved or shrank; the window scrolls instead.
    QCOMPARE(shot().copy(kept), before);
}

// The control panel, texts and all, is the same pixels on a machine with the Liberation fonts,
// on one with DejaVu alone, and on one whose desktop asks for full hinting and subpixel colours.
void TestE2EDesktop::textsAreTheSamePixelsWhateverFontsTheMachineHas() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString dejavu = "/usr/share/fonts/truetype/dejavu";
    QVERIFY2(QDir(dejavu).exists(), "DejaVu is not installed (tools/deps.sh --test installs it)");
    const struct {
        const char* name;
        QString config;
    } machines[] = {
        {"the machine's fonts", QString()},
        {"DejaVu alone", FontConfiguration(dir.filePath("dejavu.conf"), dejavu, false)},
        {"DejaVu alone, full hinting, subpixel colours",
         FontConfiguration(dir.filePath("odd.conf"), dejavu, true)},
    };
    const QRect panel(kPanelAt, QSize(121, 305));
    QImage first;
    for (const auto& machine : machines) {
        QProcessEnvironment env;
        if (!machine.config.isEmpty()) {
            env.insert("FONTCONFIG_FILE", machine.config);
        }
        startFramed(env);
        if (QTest::currentTestFailed()) {
            return;
        }
        QImage s;
        const QString scene = waitForStartupScene(&s);
        QVERIFY2(scene.isEmpty(), qPrintable(scene));
        const QImage shown = s.copy(panel);
        stopProgram();
        if (first.isNull()) {
            first = shown;
            continue;
        }
        int differ = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                differ += shown.pixel(x, y) != first.pixel(x, y);
            }
        }
        QVERIFY2(
            differ == 0,
            qPrintable(
                QString("with %1, %2 pixels of the panel differ").arg(machine.name).arg(differ)));
    }
}

// On weston's headless compositor the program runs natively on Wayland: its window, Qt's own
// decorations included, is 780 x 580 and shows the scene as it opens.
void TestE2EDesktop::waylandHeadlessShowsTheWindowAtItsOuterSize() {
    Weston weston;
    QVERIFY2(weston.Start("headless"), qPrintable("weston did not start: " + weston.Log()));
    startOn(weston);
    if (QTest::currentTestFailed()) {
        return;
    }

    QRect outer, view;
    const QDeadlineTimer deadline(kStartTimeout);
    QImage screen;
    while (!deadline.hasExpired() && program_.state() == QProcess::Running) {
        screen = weston.Screen();
        if (!screen.isNull()) {
            outer = WindowBounds(screen, screen.rect());
            view = BoundsOf(screen, screen.rect(), kNavy);
            if (outer.size() == kWindowSize && view.isValid()) {
                break;
            }
        }
        QTest::qWait(kPollInterval * 5);
    }
    QVERIFY2(!screen.isNull(), "weston's screen could not be read");
    QVERIFY2(program_.state() == QProcess::Running, "the program ended on Wayland");
    qInfo("Wayland (weston, headless): outer size %dx%d", outer.width(), outer.height());
    QCOMPARE(outer.size(), kWindowSize);
    // The orbit view's navy inside, in full, within the window.
    QCOMPARE(view.size(), QSize(630, 534));
    QVERIFY(outer.contains(view));
    stopProgram();  // before its compositor goes
}

// Nested in the X server, weston takes the pointer's clicks: "Sat 1" and "Start" put satellite 1
// in flight on the clock, its orbit is drawn exactly, and the close box of Qt's decorations ends
// the program normally.
void TestE2EDesktop::waylandFlightAndCloseBox() {
    Weston weston;
    QVERIFY2(weston.Start("x11"), qPrintable("weston did not start: " + weston.Log()));
    QString found;
    const QDeadlineTimer shown(kStartTimeout);
    while (!xdotool({"search", "--onlyvisible", "--class", "^Weston Compositor$"}, &found) &&
           !shown.hasExpired()) {
        QTest::qWait(kPollInterval);
    }
    const QStringList windows = found.split('\n', Qt::SkipEmptyParts);
    QVERIFY2(windows.size() == 1, qPrintable("weston's windows: " + found + "\n" + weston.Log()));
    const QRect output = PlacementOf(windows.front().toUInt()).client;

    startOn(weston);
    if (QTest::currentTestFailed()) {
        return;
    }

    // The window found on the screen by its orbit view, whose navy inside starts at (9, 9) of
    // the client area.
    QRect outer, view;
    const QDeadlineTimer deadline(kStartTimeout);
    while (!deadline.hasExpired() && program_.state() == QProcess::Running) {
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        outer = WindowBounds(screen, output);
        view = BoundsOf(screen, output, kNavy);
        if (outer.size() == kWindowSize && view.size() == QSize(630, 534)) {
            break;
        }
        QTest::qWait(kPollInterval);
    }
    qInfo("Wayland (weston, nested): outer size %dx%d", outer.width(), outer.height());
    QCOMPARE(outer.size(), kWindowSize);
    QCOMPARE(view.size(), QSize(630, 534));
    origin_ = view.topLeft() - QPoint(9, 9);

    const QString scene = waitForStartupScene();
    QVERIFY2(scene.isEmpty(), qPrintable(scene));
    QImage s;
    const QString crashed = flyToCrash(&s);
    QVERIFY2(crashed.isEmpty(), qPrintable(crashed));

    const QPoint close = CloseBox(outer);
    QVERIFY(xdotool(
        {"mousemove", QString::number(close.x()), QString::number(close.y()), "click", "1"}));
    QVERIFY2(program_.waitForFinished(kExitTimeout), "the close box did not end the program");
    QCOMPARE(program_.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program_.exitCode(), 0);
}

QTEST_MAIN(TestE2EDesktop)
#include "tst_e2e_desktop.moc"
