// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// End-to-end tests: the real program in a real X server, used the way a person uses it. Each test
// starts the built program, gives it clicks (and, where needed, keys) through xdotool, and reads
// what the screen shows; nothing here calls into the program's code.
//
// Run under xvfb-run with no window manager: the window then has no frame, its client area is
// the whole window and it stays where the program puts it.

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include "e2e_support.h"

using namespace e2e;

class TestE2E : public QObject, public e2e::Session {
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
};

void TestE2E::initTestCase() {
    Prepare();
}

void TestE2E::init() {
    Start();
}

void TestE2E::cleanup() {
    stopProgram();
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
