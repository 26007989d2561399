// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// End-to-end tests of the Windows program: the .exe as deployed (with the DLLs and plugins beside
// it and nothing else), run under Wine in an X server of its own with no window manager, used
// the way a person uses it and held against the same reference views as the Linux program.
//
// Wine's clock ticks at a rate that depends on the machine's load, so no wait here depends on
// it: each one lasts until the screen shows what it should, within a generous bound.

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include "e2e_support.h"

using namespace e2e;

namespace {

// Bounds for a loaded machine: Wine starts a program in seconds, and its precise timer has been
// seen to give from about 150 to 900 ticks a second.
constexpr int kWineStartTimeout = 60000;
constexpr int kWineFlightTimeout = 120000;
// Longer than a cycle of the native style's pulse of the default button (2 s).
constexpr int kRestWatch = 2500;

// The pixels within two of a button's edges that show the blue with which the native style
// frames the default button.
int BlueEdge(const QImage& shot, const QRect& button) {
    int blue = 0;
    for (int y = button.top(); y <= button.bottom(); ++y) {
        for (int x = button.left(); x <= button.right(); ++x) {
            const bool edge = x - button.left() < 2 || button.right() - x < 2 ||
                              y - button.top() < 2 || button.bottom() - y < 2;
            const QRgb c = shot.pixel(x, y);
            if (edge && qBlue(c) > 200 && qBlue(c) - qRed(c) > 100) {
                ++blue;
            }
        }
    }
    return blue;
}

}  // namespace

class TestE2EWine : public QObject, private Session {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowOpensCentredUnderItsCaption();
    void launchScene();
    void unsteeredFlightEndsInTheCrashMarker();
    void nothingMovesAtRest();
};

void TestE2EWine::initTestCase() {
    QVERIFY2(QFileInfo::exists(VOSTRELLE_WINDOWS_PROGRAM),
             "no Windows program at " VOSTRELLE_WINDOWS_PROGRAM " (tools/windows.sh makes it)");
    Launch launch;
    launch.program = VOSTRELLE_WINE;
    launch.arguments = {VOSTRELLE_WINDOWS_PROGRAM};
    // The build's own Wine prefix; no Wine messages, no offers of Wine's .NET and HTML engines,
    // no menu entries in the machine's home. No search path either: the program must find
    // everything in its own folder.
    launch.environment = {"WINEPREFIX=" VOSTRELLE_WINEPREFIX, "WINEDEBUG=-all",
                          "WINEDLLOVERRIDES=winemenubuilder.exe=d;mscoree,mshtml=", "WINEPATH="};
    launch.hiddenCaption = true;
    launch.startTimeout = kWineStartTimeout;
    launch.flightTimeout = kWineFlightTimeout;
    Prepare(launch);
}

void TestE2EWine::init() {
    Start();
}

void TestE2EWine::cleanup() {
    stopProgram();
}

// Its title, its size, and its place: the whole window, caption included, centred on the screen.
void TestE2EWine::windowOpensCentredUnderItsCaption() {
    QString title;
    QVERIFY(xdotool({"getwindowname", QString::number(window_)}, &title));
    QCOMPARE(title.trimmed(), QString("Vostrelle"));

    const int caption = kWindowSize.height() - size_.height();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint windowAt = origin_ - QPoint(0, caption);
    QCOMPARE(windowAt, screen.topLeft() + QPoint((screen.width() - kWindowSize.width()) / 2,
                                                 (screen.height() - kWindowSize.height()) / 2));
}

// The scene as it opens, pixel for pixel: the field, the Earth, the markers on the launch point
// with satellite 3's in front, the logo, the arrow buttons' pictures; and the label's text.
void TestE2EWine::launchScene() {
    QImage s;
    const QString scene = waitForStartupScene(&s);
    QVERIFY2(scene.isEmpty(), qPrintable(scene));
    QVERIFY2(!Shows(s, kLaunchMarker, kYellow) && !Shows(s, kLaunchMarker, kLime),
             "satellite 1 or 2 shows in front of satellite 3");

    const struct {
        const char* name;
        QRect button;
    } arrows[] = {{"up", kComUp}, {"down", kComDown}, {"left", kComLeft}, {"right", kComRight}};
    for (const auto& a : arrows) {
        const QString wrong = CheckGlyph(s, InPanel(a.button), Picture(a.name));
        QVERIFY2(wrong.isEmpty(), qPrintable(QString("%1: %2").arg(a.name, wrong)));
    }

    QVERIFY2(DarkPixels(s, InPanel(kLabel)) > 20, "the label shows no text");
    QCOMPARE(Indicator(s, InPanel(kSat1Rad)), Indicator(s, InPanel(kSat2Rad)));
    QCOMPARE(Indicator(s, InPanel(kSat3Rad)), Indicator(s, InPanel(kSat2Rad)));
}

// Satellite 1 chosen and started by clicks and left alone: its trail is the reference flight's to
// the last pixel, computed here with the x87's extended reals, and it ends in the crash marker
// where the reference crashes, with satellite 1 under it.
void TestE2EWine::unsteeredFlightEndsInTheCrashMarker() {
    QImage s;
    const QString crashed = flyToCrash(&s);
    QVERIFY2(crashed.isEmpty(), qPrintable(crashed));
    QVERIFY(Indicator(s, InPanel(kSat1Rad)) != Indicator(s, InPanel(kSat2Rad)));
    QVERIFY2(!Shows(s, kCrashedSat1, kYellow) && !Shows(s, kCrashedSat1, kBlack),
             "satellite 1 shows in front of the crash marker");
}

// At rest nothing on the screen moves: not "Start", which keeps the look of the default button
// that the other buttons do not have, nor a gauge once it is partly full.
void TestE2EWine::nothingMovesAtRest() {
    QImage s;
    const QString scene = waitForStartupScene(&s);
    QVERIFY2(scene.isEmpty(), qPrintable(scene));
    QString moved = watchUnchanged(s, kRestWatch);
    QVERIFY2(moved.isEmpty(), qPrintable("at start-up " + moved));
    QVERIFY2(BlueEdge(s, InPanel(kComStart)) > 0, "Start has no default button's blue frame");
    QCOMPARE(BlueEdge(s, InPanel(kComCls)), 0);

    clickRadio(1);
    click(InPanel(kComRight).center());
    QVERIFY(xdotool({"mousemove", "0", "0"}));
    const QString fuel = waitForScreen(
        [](const QImage& shot) {
            const int used = BarLength(shot, InPanel(kGauges[0]));
            const int full = BarLength(shot, InPanel(kGauges[1]));
            return used > 0 && used < full
                       ? QString()
                       : QString("gauge 1's bar is %1 pixels, a full one's %2").arg(used).arg(full);
        },
        kPictureTimeout, &s);
    QVERIFY2(fuel.isEmpty(), qPrintable(fuel));
    // The arrow button's own change of look, as the pointer left it, ends.
    QTest::qWait(500);
    moved = watchUnchanged(shot(), kRestWatch);
    QVERIFY2(moved.isEmpty(), qPrintable("with satellite 1's gauge at 29 " + moved));
}

QTEST_MAIN(TestE2EWine)
#include "tst_e2e_wine.moc"
