// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The orbit step: one tick of the clock advances every satellite in flight, tests it for a crash,
// then plots all three slots and moves their markers. The simulation promises results exact to the
// last bit, so values are compared bit for bit (as hexadecimal floating point, which shows both
// numbers when they differ); a golden trajectory guards the arithmetic over thousands of ticks.

#include <QtTest>
#include <algorithm>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "orbit/state.h"
#include "orbit/step.h"
#include "tests/exactness.h"
#include "tests/golden.h"
#include "tests/program.h"
#include "tests/qtwarnings.h"
#include "tests/window_checks.h"

using namespace Unit2;
using toolkit::TColor;

namespace {

constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();

// The exact value, in a form that tells every bit (and the sign of a zero): hexadecimal floating
// point as printf's %La shows an x87 long double, whichever type the build gives Extended.
QString Exact(Extended value) {
    return QString::fromStdString(orbit::ExactText(value));
}
QString Exact(float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%a", static_cast<double>(value));
    return QString::fromLatin1(text);
}

// significand · 2^exponent, exactly, for a significand with its top bit set and a normal result:
// Ext(0xa32666666666666b, -59) is the x86 long double 0xa32666666666666bp-59L, written so that it
// means the same with either type of Extended.
Extended Ext(std::uint64_t significand, int exponent) {
    orbit::ExtendedBytes bytes{};
    for (std::size_t i = 0; i < 8; ++i) {
        bytes[i] = static_cast<std::uint8_t>(significand >> (8 * i));
    }
    const int field = exponent + 63 + 16383;  // the biased exponent of the top bit
    bytes[8] = static_cast<std::uint8_t>(field);
    bytes[9] = static_cast<std::uint8_t>(field >> 8);
    return orbit::FromBytes(bytes);
}

Extended Magnitude(Extended value) {
    return value < 0 ? -value : value;
}

// What "Start" does for satellite k, short of switching the clock on: the tests tick by hand.
void Start(testing::Program& program, int k) {
    program.form().crashpic->Hide();
    actsat[k] = 1;
}

void Place(int k, Extended x, Extended y, Extended vx, Extended vy) {
    xsat[k] = x;
    ysat[k] = y;
    vxsat[k] = vx;
    vysat[k] = vy;
}

toolkit::TRadioButton* Radio(TForm1& f, int k) {
    return k == 1 ? f.sat1rad : k == 2 ? f.sat2rad : f.sat3rad;
}

toolkit::TShape* Marker(TForm1& f, int k) {
    return k == 1 ? f.sat1 : k == 2 ? f.sat2 : f.sat3;
}

// The colour of satellite k's trail and marker.
TColor Colour(int k) {
    return k == 1 ? toolkit::clYellow : k == 2 ? toolkit::clLime : toolkit::clRed;
}

QPoint MarkerAt(toolkit::TShape* marker) {
    return {marker->Left(), marker->Top()};
}

// A marker's left or top for a canvas pixel coordinate: − 2, then + 8 for the canvas's place on
// the window, each sum held within the 32-bit range.
int MarkerCoordinate(std::int32_t pixel) {
    const auto clamp32 = [](std::int64_t value) {
        return std::clamp<std::int64_t>(value, kMin32, kMax32);
    };
    return static_cast<int>(clamp32(clamp32(std::int64_t{pixel} - 2) + 8));
}

std::vector<TColor> Snapshot(testing::Program& program) {
    std::vector<TColor> pixels;
    toolkit::TCanvas* canvas = program.form().pic->Canvas();
    for (int y = 0; y < canvas->Height(); ++y) {
        for (int x = 0; x < canvas->Width(); ++x) {
            pixels.push_back(canvas->Pixel(x, y));
        }
    }
    return pixels;
}

QList<QPoint> ChangedPixels(testing::Program& program, const std::vector<TColor>& before) {
    const std::vector<TColor> after = Snapshot(program);
    const int width = program.form().pic->Canvas()->Width();
    QList<QPoint> changed;
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (after[i] != before[i]) {
            changed.append(QPoint(static_cast<int>(i) % width, static_cast<int>(i) / width));
        }
    }
    return changed;
}

// Position, velocity and acceleration finite, the distance a number (whether it may be infinite is
// a test of its own: distanceBeyondTheRangeOfSinglesStaysFinite).
bool StateIsFinite(int k) {
    using orbit::IsFinite;
    return IsFinite(xsat[k]) && IsFinite(ysat[k]) && IsFinite(vxsat[k]) && IsFinite(vysat[k]) &&
           IsFinite(axsat[k]) && IsFinite(aysat[k]) && !std::isnan(distsat[k]);
}

// Satellite 1 from the launch state, left alone until the tick on which it first crashes.
constexpr int kUnsteeredCrashTick = 1235;

void FlyUnsteeredToItsCrash(testing::Program& program) {
    Start(program, 1);
    program.tick(kUnsteeredCrashTick);
}

// The golden trajectory ---------------------------------------------------------------------------

using golden::Action;
using golden::Command;

// The scenario through the program: Start is pressed with the satellite chosen; a thrust changes
// the velocity directly, as the panel's command would.
std::vector<std::uint64_t> RunGoldenScenario(testing::Program& program) {
    // The set-up leaves the accelerations alone: start them from a known value.
    for (int k = 1; k <= 3; ++k) {
        axsat[k] = 0;
        aysat[k] = 0;
    }
    return golden::RunScenario(
        [&program](const Action& action) {
            if (action.command == Command::Start) {
                Start(program, action.k);
            } else {
                golden::Apply(golden::TheProgram(), action);
            }
        },
        [&program] { program.tick(); }, [] { return golden::HashOf(golden::ProgramState()); });
}

// Set to a path, the golden test writes the file there instead of comparing.
constexpr char kRecordVariable[] = "VOSTRELLE_RECORD_GOLDEN";
constexpr char kRecordCommand[] =
    "VOSTRELLE_RECORD_GOLDEN=tests/golden/trajectory.txt QT_QPA_PLATFORM=offscreen "
    "build/ci/tests/tst_orbit_step goldenTrajectory";

bool WriteGolden(const std::string& path, const std::vector<std::uint64_t>& hashes) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        return false;
    }
    std::fprintf(file,
                 "# Golden trajectory of the orbit step: the scenario of goldenTrajectory in\n"
                 "# tests/tst_orbit_step.cpp, one line per tick, \"tick FNV-1a-64\" of the state\n"
                 "# after it (for satellites 1 to 3: the 10 bytes of xsat, ysat, vxsat, vysat,\n"
                 "# axsat, aysat, the 4 of distsat and the 4 of actsat).\n"
                 "# Re-record, from the top folder of the sources:\n"
                 "#   %s\n",
                 kRecordCommand);
    for (std::size_t i = 0; i < hashes.size(); ++i) {
        std::fprintf(file, "%zu %016llx\n", i + 1, static_cast<unsigned long long>(hashes[i]));
    }
    return std::fclose(file) == 0;
}

}  // namespace

class Test_orbit_step : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::FailOnQtWarnings(); }

    // First, so that a machine that cannot compute the exact results says so before they fail.
    void extendedRealsKeepA64BitSignificand();

    void firstTickFromTheLaunchStateIsExact();
    void firstTicksPlotTheTrailAndMoveTheMarker_data();
    void firstTicksPlotTheTrailAndMoveTheMarker();
    void unsteeredFlightRisesToItsApexAndCrashesOnTick1235();
    void firstCrashStopsOnlyTheSatelliteThatCrashed();
    void restartRightAfterTheCrashCrashesAgainAtOnce();
    void crashTestIsOnTheStoredSingleDistance_data();
    void crashTestIsOnTheStoredSingleDistance();
    void crashMarkerEndsAtTheHighestNumberedCrash_data();
    void crashMarkerEndsAtTheHighestNumberedCrash();
    void tickWithNothingInFlightRedrawsEverySlot_data();
    void tickWithNothingInFlightRedrawsEverySlot();
    void satelliteBeyondTheCanvasLeavesNoPixelButItsMarkerFollows_data();
    void satelliteBeyondTheCanvasLeavesNoPixelButItsMarkerFollows();
    void satelliteFlyingOffTheCanvasKeepsItsMarkerOnIt();

    void satelliteWithoutAPullStopsWhereItIs_data();
    void satelliteWithoutAPullStopsWhereItIs();
    void hugeFiniteKickFliesOffWithSaturatedCoordinates_data();
    void hugeFiniteKickFliesOffWithSaturatedCoordinates();
    void kickBeyondTheRangeOfRealsStopsWhereItIs_data();
    void kickBeyondTheRangeOfRealsStopsWhereItIs();
    void distanceBeyondTheRangeOfSinglesStaysFinite();
    void restartedInsideTheEarthCrossesTheCentreHarmlessly_data();
    void restartedInsideTheEarthCrossesTheCentreHarmlessly();

    void goldenTrajectory();
};

void Test_orbit_step::extendedRealsKeepA64BitSignificand() {
    const QString problem = testing::ExactArithmeticProblem();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void Test_orbit_step::firstTickFromTheLaunchStateIsExact() {
    testing::Program program;
    Start(program, 1);
    program.tick();

    // r = 20 and r³ = 8000: the pull is (0, 250); −x is −0, and so is the product with gm.
    QCOMPARE(Exact(axsat[1]), Exact(-Extended{0}));
    QCOMPARE(Exact(aysat[1]), Exact(Extended{250}));
    QCOMPARE(Exact(vxsat[1]), Exact(Extended{40}));
    // 250·dt exceeds 1.25 by the representation error of dt, and extended precision keeps it.
    QCOMPARE(Exact(vysat[1]), Exact(Extended{-78.75} + Extended{0x1p-55}));
    const Extended expectedX = 40 * static_cast<Extended>(0.005);
    QVERIFY(expectedX != Ext(0xcccccccccccccccd, -66));  // the extended real nearest 0.2
    QCOMPARE(Exact(xsat[1]), Exact(expectedX));
    QCOMPARE(Exact(ysat[1]), Exact(-Ext(0xa32666666666666b, -59)));  // ≈ −20.39375
    QCOMPARE(Exact(distsat[1]), Exact(0x1.4650d2p+4f));              // ≈ 20.39473
    QCOMPARE(actsat[1], 1);
    QVERIFY(!program.form().crashpic->Visible());

    // The waiting slots were not moved.
    for (int k = 2; k <= 3; ++k) {
        QCOMPARE(Exact(xsat[k]), Exact(Extended{0}));
        QCOMPARE(Exact(ysat[k]), Exact(Extended{-20}));
        QCOMPARE(Exact(vxsat[k]), Exact(Extended{40}));
        QCOMPARE(Exact(vysat[k]), Exact(Extended{-80}));
        QCOMPARE(Exact(distsat[k]), Exact(20.0f));
        QCOMPARE(actsat[k], 0);
    }
}

void Test_orbit_step::firstTicksPlotTheTrailAndMoveTheMarker_data() {
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QPoint>("trailPixel");
    QTest::addColumn<TColor>("trailColour");
    QTest::addColumn<QPoint>("marker");

    // On tick 1 satellite 1 is still on the launch pixel, where slots 2 and 3 are drawn after it.
    QTest::newRow("tick 1") << 1 << QPoint(316, 248) << toolkit::clRed << QPoint(322, 254);
    QTest::newRow("tick 2") << 2 << QPoint(316, 247) << toolkit::clYellow << QPoint(322, 253);
    QTest::newRow("tick 3") << 3 << QPoint(317, 247) << toolkit::clYellow << QPoint(323, 253);
}

void Test_orbit_step::firstTicksPlotTheTrailAndMoveTheMarker() {
    QFETCH(int, ticks);
    QFETCH(QPoint, trailPixel);
    QFETCH(TColor, trailColour);
    QFETCH(QPoint, marker);

    testing::Program program;
    Start(program, 1);
    program.tick(ticks - 1);
    const std::vector<TColor> before = Snapshot(program);
    program.tick();

    QCOMPARE(program.pixel(trailPixel.x(), trailPixel.y()), trailColour);
    QCOMPARE(MarkerAt(program.form().sat1), marker);
    QCOMPARE(MarkerAt(program.form().sat2), QPoint(322, 254));
    QCOMPARE(MarkerAt(program.form().sat3), QPoint(322, 254));
    QCOMPARE(program.pixel(316, 248), toolkit::clRed);
    // Nothing else is drawn: from the second tick on, the launch pixel is red already.
    QCOMPARE(ChangedPixels(program, before), QList<QPoint>{trailPixel});
}

void Test_orbit_step::unsteeredFlightRisesToItsApexAndCrashesOnTick1235() {
    testing::Program program;
    Start(program, 1);

    float apex = 0;
    int apexTick = 0;
    for (int tick = 1; tick < kUnsteeredCrashTick; ++tick) {
        program.tick();
        QVERIFY2(actsat[1] == 1, qPrintable(QStringLiteral("crashed on tick %1").arg(tick)));
        if (distsat[1] > apex) {
            apex = distsat[1];
            apexTick = tick;
        }
    }
    QCOMPARE(apexTick, 617);
    QVERIFY2(std::fabs(apex - 91.9f) < 0.05f, qPrintable(QString::number(apex)));
    QCOMPARE(Exact(distsat[1]), Exact(0x1.44cea8p+4f));  // ≈ 20.300453, not yet a crash
    QVERIFY(!program.form().crashpic->Visible());

    program.tick();  // tick 1235
    QCOMPARE(actsat[1], 0);
    QCOMPARE(numcrash, 1);
    QCOMPARE(Exact(distsat[1]), Exact(0x1.3e79b6p+4f));               // ≈ 19.9047146
    QCOMPARE(Exact(xsat[1]), Exact(Ext(0x9ee405047a0b64c4, -59)));    // ≈ 19.86134
    QCOMPARE(Exact(ysat[1]), Exact(-Ext(0xa81c7173a4e0e5c8, -63)));   // ≈ −1.31337
    QCOMPARE(Exact(vxsat[1]), Exact(-Ext(0x983fd2446600d051, -57)));  // ≈ −76.06
    QCOMPARE(Exact(vysat[1]), Exact(Ext(0xb540a92d5d277c5e, -58)));   // ≈ 45.31
    // The crash marker's left and top are the crash pixel's canvas coordinates.
    QVERIFY(program.form().crashpic->Visible());
    QCOMPARE(MarkerAt(program.form().crashpic), QPoint(336, 267));
    QCOMPARE(program.pixel(336, 267), toolkit::clYellow);
    QCOMPARE(MarkerAt(program.form().sat1), QPoint(342, 273));

    // Stopped: later ticks leave it where it crashed and plot it there again.
    const QString x = Exact(xsat[1]), y = Exact(ysat[1]);
    const QString vx = Exact(vxsat[1]), vy = Exact(vysat[1]);
    const QString distance = Exact(distsat[1]);
    program.form().pic->Canvas()->SetPixel(336, 267, toolkit::clWhite);
    program.tick(20);
    QCOMPARE(actsat[1], 0);
    QCOMPARE(Exact(xsat[1]), x);
    QCOMPARE(Exact(ysat[1]), y);
    QCOMPARE(Exact(vxsat[1]), vx);
    QCOMPARE(Exact(vysat[1]), vy);
    QCOMPARE(Exact(distsat[1]), distance);
    QCOMPARE(program.pixel(336, 267), toolkit::clYellow);
    QCOMPARE(MarkerAt(program.form().sat1), QPoint(342, 273));
    QCOMPARE(MarkerAt(program.form().crashpic), QPoint(336, 267));
    QVERIFY(program.form().crashpic->Visible());
}

void Test_orbit_step::firstCrashStopsOnlyTheSatelliteThatCrashed() {
    testing::Program program;
    Start(program, 1);
    program.tick(600);
    Start(program, 2);  // in flight, far from the Earth, when satellite 1 crashes
    program.tick(kUnsteeredCrashTick - 600);

    QCOMPARE(actsat[1], 0);
    QCOMPARE(actsat[2], 1);
    QCOMPARE(actsat[3], 0);
    QCOMPARE(numcrash, 1);
    QCOMPARE(MarkerAt(program.form().crashpic), QPoint(336, 267));
}

void Test_orbit_step::restartRightAfterTheCrashCrashesAgainAtOnce() {
    testing::Program program;
    FlyUnsteeredToItsCrash(program);
    QCOMPARE(actsat[1], 0);

    Start(program, 1);  // no reset: it flies on from where it crashed, with its velocity
    QVERIFY(!program.form().crashpic->Visible());
    program.tick();

    QCOMPARE(Exact(xsat[1]), Exact(Ext(0x9bcb9bc6239859f3, -59)));   // ≈ 19.4744
    QCOMPARE(Exact(ysat[1]), Exact(-Ext(0x8b0eb1c954b91f57, -63)));  // ≈ −1.0864
    QCOMPARE(Exact(distsat[1]), Exact(0x1.38133cp+4f));              // ≈ 19.5046959
    QCOMPARE(actsat[1], 0);
    QVERIFY(program.form().crashpic->Visible());
    QCOMPARE(MarkerAt(program.form().crashpic), QPoint(335, 267));
    QCOMPARE(program.pixel(335, 267), toolkit::clYellow);
    QCOMPARE(MarkerAt(program.form().sat1), QPoint(341, 273));
}

void Test_orbit_step::crashTestIsOnTheStoredSingleDistance_data() {
    QTest::addColumn<Extended>("x");
    QTest::addColumn<Extended>("y");
    QTest::addColumn<float>("distance");
    QTest::addColumn<bool>("crashes");

    constexpr float below20 = 20 - 0x1p-19f;  // the largest single below 20
    constexpr double tie = 20 - 0x1p-20;      // halfway between it and 20
    constexpr double tiny = 0x1p-40;          // tie ± tiny are doubles too
    static_assert(below20 == 19.9999980926513671875f && tie == 19.99999904632568359375);

    QTest::newRow("exactly 20") << Extended{12} << Extended{-16} << 20.0f << false;
    QTest::newRow("largest single below 20")
        << static_cast<Extended>(below20) << Extended{0} << below20 << true;
    QTest::newRow("20 - 2^-20 rounds to 20, ties to even")
        << Extended{tie} << Extended{0} << 20.0f << false;
    QTest::newRow("just below 20 - 2^-20")
        << Extended{tie - tiny} << Extended{0} << below20 << true;
    QTest::newRow("just above 20 - 2^-20") << Extended{0} << Extended{tie + tiny} << 20.0f << false;
}

void Test_orbit_step::crashTestIsOnTheStoredSingleDistance() {
    QFETCH(Extended, x);
    QFETCH(Extended, y);
    QFETCH(float, distance);
    QFETCH(bool, crashes);

    testing::Program program;
    // Without gravity and at rest the step keeps the position, so its distance is that of (x, y).
    gm = 0;
    Place(1, x, y, 0, 0);
    Start(program, 1);
    program.tick();

    QCOMPARE(Exact(xsat[1]), Exact(x));
    QCOMPARE(Exact(ysat[1]), Exact(y));
    QCOMPARE(Exact(distsat[1]), Exact(distance));
    QCOMPARE(actsat[1], crashes ? 0 : 1);
    QCOMPARE(program.form().crashpic->Visible(), crashes);
}

void Test_orbit_step::crashMarkerEndsAtTheHighestNumberedCrash_data() {
    QTest::addColumn<QList<int>>("crashing");
    QTest::addColumn<QPoint>("marker");

    // Satellite 1 at (0, 10), satellite 2 at (−12, 3), satellite 3 at (5, −5), all at rest inside
    // the Earth; in one step they fall by well under half a pixel.
    QTest::newRow("satellites 1 and 2") << QList<int>{1, 2} << QPoint(304, 271);
    QTest::newRow("satellites 2 and 3") << QList<int>{2, 3} << QPoint(321, 263);
    QTest::newRow("satellites 1 and 3") << QList<int>{1, 3} << QPoint(321, 263);
    QTest::newRow("all three") << QList<int>{1, 2, 3} << QPoint(321, 263);
}

void Test_orbit_step::crashMarkerEndsAtTheHighestNumberedCrash() {
    QFETCH(QList<int>, crashing);
    QFETCH(QPoint, marker);

    testing::Program program;
    Place(1, 0, 10, 0, 0);
    Place(2, -12, 3, 0, 0);
    Place(3, 5, -5, 0, 0);
    for (int k : crashing) {
        Start(program, k);
    }
    program.tick();

    for (int k = 1; k <= 3; ++k) {
        QCOMPARE(actsat[k], 0);
    }
    QCOMPARE(numcrash, crashing.last());
    QVERIFY(program.form().crashpic->Visible());
    QCOMPARE(MarkerAt(program.form().crashpic), marker);
    QCOMPARE(QPoint(orbit::CanvasX(crashing.last()), orbit::CanvasY(crashing.last())), marker);
}

void Test_orbit_step::tickWithNothingInFlightRedrawsEverySlot_data() {
    QTest::addColumn<bool>("moveSlot2");
    QTest::addColumn<bool>("moveSlot3");
    QTest::addColumn<TColor>("launchPixel");

    // The slots are drawn yellow, lime, red in turn: the last one drawn on a pixel keeps it.
    QTest::newRow("all three waiting") << false << false << toolkit::clRed;
    QTest::newRow("slot 3 elsewhere") << false << true << toolkit::clLime;
    QTest::newRow("slots 2 and 3 elsewhere") << true << true << toolkit::clYellow;
}

void Test_orbit_step::tickWithNothingInFlightRedrawsEverySlot() {
    QFETCH(bool, moveSlot2);
    QFETCH(bool, moveSlot3);
    QFETCH(TColor, launchPixel);

    testing::Program program;
    if (moveSlot2) {
        ysat[2] = -40;  // canvas pixel (316, 228)
    }
    if (moveSlot3) {
        ysat[3] = -60;  // canvas pixel (316, 208)
    }
    for (int tick = 1; tick <= 3; ++tick) {
        program.form().pic->Canvas()->SetPixel(316, 248, toolkit::clWhite);
        program.form().sat1->SetLeft(0);
        program.form().sat2->SetTop(0);
        program.tick();

        QCOMPARE(program.pixel(316, 248), launchPixel);
        QCOMPARE(MarkerAt(program.form().sat1), QPoint(322, 254));
        QCOMPARE(MarkerAt(program.form().sat2), QPoint(322, moveSlot2 ? 234 : 254));
        QCOMPARE(MarkerAt(program.form().sat3), QPoint(322, moveSlot3 ? 214 : 254));
    }
    if (moveSlot2) {
        QCOMPARE(program.pixel(316, 228), toolkit::clLime);
    }
    if (moveSlot3) {
        QCOMPARE(program.pixel(316, 208), toolkit::clRed);
    }
    for (int k = 1; k <= 3; ++k) {
        QCOMPARE(actsat[k], 0);
        QCOMPARE(Exact(xsat[k]), Exact(Extended{0}));
        QCOMPARE(Exact(vxsat[k]), Exact(Extended{40}));
        QCOMPARE(Exact(vysat[k]), Exact(Extended{-80}));
    }
    QVERIFY(!program.form().crashpic->Visible());
}

void Test_orbit_step::satelliteBeyondTheCanvasLeavesNoPixelButItsMarkerFollows_data() {
    QTest::addColumn<Extended>("x");
    QTest::addColumn<Extended>("y");
    QTest::addColumn<bool>("onCanvas");
    QTest::addColumn<QPoint>("marker");

    // The canvas is 633 × 537 with the Earth's centre at (316, 268); the marker's left and top
    // are the pixel − 2 + the canvas's place on the window, (8, 8).
    QTest::newRow("last column") << Extended{316} << Extended{0} << true << QPoint(638, 274);
    QTest::newRow("last row") << Extended{0} << Extended{268} << true << QPoint(322, 542);
    QTest::newRow("first column and row")
        << Extended{-316} << Extended{-268} << true << QPoint(6, 6);
    QTest::newRow("right of the canvas")
        << Extended{317} << Extended{0} << false << QPoint(639, 274);
    QTest::newRow("below the canvas") << Extended{0} << Extended{269} << false << QPoint(322, 543);
    QTest::newRow("left of the canvas") << Extended{-317} << Extended{0} << false << QPoint(5, 274);
    QTest::newRow("above the canvas") << Extended{0} << Extended{-269} << false << QPoint(322, 5);
    QTest::newRow("far away") << Extended{1e6} << Extended{-1e6} << false
                              << QPoint(1000322, -999726);
}

void Test_orbit_step::satelliteBeyondTheCanvasLeavesNoPixelButItsMarkerFollows() {
    QFETCH(Extended, x);
    QFETCH(Extended, y);
    QFETCH(bool, onCanvas);
    QFETCH(QPoint, marker);

    testing::Program program;
    xsat[1] = x;
    ysat[1] = y;
    const std::vector<TColor> before = Snapshot(program);
    program.tick();

    const QPoint pixel = marker - QPoint(6, 6);
    QList<QPoint> expected = {QPoint(316, 248)};  // slots 2 and 3, at the launch point
    if (onCanvas) {
        expected.append(pixel);
        std::sort(expected.begin(), expected.end(), [](const QPoint& a, const QPoint& b) {
            return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
        });
        QCOMPARE(program.pixel(pixel.x(), pixel.y()), toolkit::clYellow);
    }
    QCOMPARE(ChangedPixels(program, before), expected);
    QCOMPARE(MarkerAt(program.form().sat1), marker);
    program.refresh();  // the window shows the marker wherever it is
}

void Test_orbit_step::satelliteFlyingOffTheCanvasKeepsItsMarkerOnIt() {
    testing::Program program;
    gm = 0;  // straight to the right, 10 pixels a tick
    Place(1, 300, 0, 2000, 0);
    Start(program, 1);

    program.tick();
    QCOMPARE(program.pixel(626, 268), toolkit::clYellow);
    QCOMPARE(MarkerAt(program.form().sat1), QPoint(632, 274));
    for (int tick = 2; tick <= 6; ++tick) {
        const std::vector<TColor> before = Snapshot(program);
        program.tick();
        const int left = 316 + 300 + 10 * tick - 2 + 8;
        QCOMPARE(MarkerAt(program.form().sat1), QPoint(left, 274));
        QCOMPARE(ChangedPixels(program, before), QList<QPoint>{});  // the launch pixel is red
    }
    QCOMPARE(actsat[1], 1);
}

// What the step does where the pull is undefined or beyond the range of reals is its own choice,
// stated in orbit/step.h: the tick ends, the state stays finite and the program goes on.

void Test_orbit_step::satelliteWithoutAPullStopsWhereItIs_data() {
    QTest::addColumn<int>("k");
    QTest::addColumn<Extended>("x");
    QTest::addColumn<Extended>("y");

    QTest::newRow("exactly at the centre") << 2 << Extended{0} << Extended{0};
    QTest::newRow("at the centre, negative zeros") << 1 << -Extended{0} << -Extended{0};
    // r³ below the smallest extended real, which is about 3.6e-4951; the extended reals nearest
    // 1e-2000, 1e-1660, 1e-1700, 3e-1700 and 4e-1700.
    const Extended e2000 = Ext(0x8d6ab6b8952ebf81, -6707);
    const Extended e1660 = Ext(0xc1ed0ed498f7c54d, -5578);
    const Extended e1700 = Ext(0xd32aae575915d9e0, -5711);
    const Extended three1700 = Ext(0x9e6002c182d06368, -5709);
    const Extended four1700 = Ext(0xd32aae575915d9e0, -5709);
    QTest::newRow("r³ underflows, on the x axis") << 1 << e2000 << Extended{0};
    QTest::newRow("r³ underflows, on the y axis") << 3 << Extended{0} << -e1660;
    QTest::newRow("r³ underflows, on the y axis below the centre") << 2 << Extended{0} << e2000;
    QTest::newRow("r³ underflows, on a diagonal") << 1 << e1700 << -e1700;
    QTest::newRow("r³ underflows, off both axes") << 2 << -three1700 << four1700;
}

// At the centre, or so near it that r³ comes out as zero, there is no pull to apply: the
// satellite stops where it is, keeps its velocity and shows the crash marker there, as often as
// it is started again; the other slots stay at the launch point and the window goes on answering.
void Test_orbit_step::satelliteWithoutAPullStopsWhereItIs() {
    QFETCH(int, k);
    QFETCH(Extended, x);
    QFETCH(Extended, y);

    testing::Program program;
    testing::ErrorBoxes errors;
    program.show();
    TForm1& f = program.form();
    Radio(f, k)->UserCheck();
    Place(k, x, y, 3, -7);
    axsat[k] = 0;
    aysat[k] = 0;
    for (int restart = 1; restart <= 50; ++restart) {
        f.comstart->Press();
        QVERIFY(!f.crashpic->Visible());
        QCOMPARE(actsat[k], 1);
        program.tick();

        QCOMPARE(actsat[k], 0);
        QCOMPARE(numcrash, k);
        QCOMPARE(Exact(xsat[k]), Exact(x));
        QCOMPARE(Exact(ysat[k]), Exact(y));
        QCOMPARE(Exact(vxsat[k]), Exact(Extended{3}));
        QCOMPARE(Exact(vysat[k]), Exact(Extended{-7}));
        QCOMPARE(Exact(axsat[k]), Exact(Extended{0}));
        QCOMPARE(Exact(aysat[k]), Exact(Extended{0}));
        QVERIFY(StateIsFinite(k));
        QVERIFY(f.crashpic->Visible());
        QCOMPARE(MarkerAt(f.crashpic), QPoint(316, 268));
        QCOMPARE(MarkerAt(Marker(f, k)), QPoint(322, 274));
        QCOMPARE(program.pixel(316, 268), Colour(k));

        program.tick(3);  // stopped: it stays
        QCOMPARE(Exact(xsat[k]), Exact(x));
        QCOMPARE(Exact(ysat[k]), Exact(y));
    }
    for (int other = 1; other <= 3; ++other) {
        if (other != k) {
            QCOMPARE(actsat[other], 0);
            QVERIFY(xsat[other] == 0 && ysat[other] == -20 && vxsat[other] == 40 &&
                    vysat[other] == -80);
        }
    }
    testing::VerifyAnswers(program);
    QCOMPARE(errors.boxes.size(), std::size_t{0});
}

void Test_orbit_step::hugeFiniteKickFliesOffWithSaturatedCoordinates_data() {
    QTest::addColumn<int>("k");
    QTest::addColumn<Extended>("x");
    QTest::addColumn<Extended>("y");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QPoint>("marker");

    // 1e-1500 from the centre the pull is about 1e3005: one step flings the satellite some
    // 1e3000 pixels away, through the centre, far beyond the 32-bit canvas coordinates, which
    // stop at the end of the range it left by. The marker's left and top saturate as they are
    // formed (pixel, − 2, + 8).
    const Extended e1500 = Ext(0x89efad01750d64bd, -5046);  // the extended real nearest 1e-1500
    const Extended e1645 = Ext(0xac3dab4a1ae6d0d7, -5528);  // nearest 1e-1645: r³ is subnormal
    QTest::newRow("below the centre, flung upwards")
        << 1 << Extended{0} << e1500 << QPoint(316, kMin32) << QPoint(322, kMin32 + 8);
    QTest::newRow("above the centre, flung downwards")
        << 1 << Extended{0} << -e1500 << QPoint(316, kMax32) << QPoint(322, kMax32);
    QTest::newRow("right of the centre, flung to the left")
        << 2 << e1500 << Extended{0} << QPoint(kMin32, 268) << QPoint(kMin32 + 8, 274);
    QTest::newRow("left of the centre, flung to the right")
        << 2 << -e1500 << Extended{0} << QPoint(kMax32, 268) << QPoint(kMax32, 274);
    QTest::newRow("r³ subnormal, still a kick")
        << 3 << Extended{0} << e1645 << QPoint(316, kMin32) << QPoint(322, kMin32 + 8);
    QTest::newRow("diagonally, both ends at once")
        << 3 << e1500 << -e1500 << QPoint(kMin32, kMax32) << QPoint(kMin32 + 8, kMax32);
}

void Test_orbit_step::hugeFiniteKickFliesOffWithSaturatedCoordinates() {
    QFETCH(int, k);
    QFETCH(Extended, x);
    QFETCH(Extended, y);
    QFETCH(QPoint, pixel);
    QFETCH(QPoint, marker);

    testing::Program program;
    testing::ErrorBoxes errors;
    program.show();
    TForm1& f = program.form();
    Radio(f, k)->UserCheck();
    Place(k, x, y, 0, 0);  // at rest, so that it flies off straight along its line
    f.comstart->Press();
    const std::vector<TColor> before = Snapshot(program);
    const Extended far = Ext(0xb05b70a9d00e25dc, 9899);  // the extended real nearest 1e2999
    for (int tick = 1; tick <= 2000; ++tick) {
        program.tick();
        QVERIFY2(actsat[k] == 1, qPrintable(QStringLiteral("stopped on tick %1").arg(tick)));
        QVERIFY2(StateIsFinite(k), qPrintable(QStringLiteral("tick %1").arg(tick)));
        QVERIFY(distsat[k] >= 20);
        QVERIFY(Magnitude(xsat[k]) > far || Magnitude(ysat[k]) > far);
        QCOMPARE(QPoint(orbit::CanvasX(k), orbit::CanvasY(k)), pixel);
        QCOMPARE(MarkerAt(Marker(f, k)), marker);
        if (tick % 500 == 1) {
            testing::Settle(program);  // the marker's widget goes where the screen can hold it
        }
    }
    // No trail pixel anywhere on the canvas; only the launch pixel is drawn, by the other slots.
    QCOMPARE(ChangedPixels(program, before), QList<QPoint>{QPoint(316, 248)});
    QVERIFY(!f.crashpic->Visible());
    testing::VerifyAnswers(program);
    QCOMPARE(errors.boxes.size(), std::size_t{0});
}

void Test_orbit_step::kickBeyondTheRangeOfRealsStopsWhereItIs_data() {
    QTest::addColumn<int>("k");
    QTest::addColumn<Extended>("x");
    QTest::addColumn<Extended>("y");
    QTest::addColumn<Extended>("vx");
    QTest::addColumn<Extended>("vy");
    QTest::addColumn<QPoint>("crash");
    QTest::addColumn<QPoint>("marker");

    // The largest extended real as position and velocity: the pull is −inf/inf and the next
    // position would overflow. So far out that (−x)·gm leaves the range of reals, the pull has no
    // value either. Only a state set by hand gets here.
    const Extended huge = Ext(0xffffffffffffffff, 16320);   // the largest extended real
    const Extended e4930 = Ext(0x89b634e7456ffa1d, 16314);  // the extended real nearest 1e4930
    QTest::newRow("the largest position and velocity")
        << 1 << Extended{0} << huge << Extended{0} << huge << QPoint(316, kMax32)
        << QPoint(322, kMax32);
    QTest::newRow("far right") << 2 << e4930 << Extended{0} << Extended{1} << Extended{-1}
                               << QPoint(kMax32, 268) << QPoint(kMax32, 274);
    QTest::newRow("far up") << 3 << Extended{0} << -e4930 << Extended{1} << Extended{-1}
                            << QPoint(316, kMin32) << QPoint(322, kMin32 + 8);
}

// The step is not taken: the satellite stops where it is, with the crash marker at the end of the
// 32-bit range, and keeps the accelerations of its last step.
void Test_orbit_step::kickBeyondTheRangeOfRealsStopsWhereItIs() {
    QFETCH(int, k);
    QFETCH(Extended, x);
    QFETCH(Extended, y);
    QFETCH(Extended, vx);
    QFETCH(Extended, vy);
    QFETCH(QPoint, crash);
    QFETCH(QPoint, marker);

    testing::Program program;
    testing::ErrorBoxes errors;
    program.show();
    TForm1& f = program.form();
    Radio(f, k)->UserCheck();
    Place(k, x, y, vx, vy);
    axsat[k] = 0;
    aysat[k] = 0;
    f.comstart->Press();
    program.tick();

    QCOMPARE(actsat[k], 0);
    QCOMPARE(numcrash, k);
    QCOMPARE(Exact(xsat[k]), Exact(x));
    QCOMPARE(Exact(ysat[k]), Exact(y));
    QCOMPARE(Exact(vxsat[k]), Exact(vx));
    QCOMPARE(Exact(vysat[k]), Exact(vy));
    QCOMPARE(Exact(axsat[k]), Exact(Extended{0}));
    QCOMPARE(Exact(aysat[k]), Exact(Extended{0}));
    QVERIFY(f.crashpic->Visible());
    QCOMPARE(MarkerAt(f.crashpic), crash);
    QCOMPARE(MarkerAt(Marker(f, k)), marker);
    testing::VerifyAnswers(program);
    QCOMPARE(errors.boxes.size(), std::size_t{0});
}

void Test_orbit_step::distanceBeyondTheRangeOfSinglesStaysFinite() {
    testing::Program program;
    gm = 0;
    // The extended real nearest 1e39, beyond the largest single, about 3.4e38.
    Place(1, Ext(0xbc143fa4e250eb31, 66), 0, 0, 0);
    Start(program, 1);
    program.tick();

    QCOMPARE(actsat[1], 1);
    QVERIFY2(std::isfinite(distsat[1]), qPrintable(Exact(distsat[1])));
}

void Test_orbit_step::restartedInsideTheEarthCrossesTheCentreHarmlessly_data() {
    QTest::addColumn<Extended>("x");
    QTest::addColumn<Extended>("y");
    QTest::addColumn<Extended>("vx");
    QTest::addColumn<Extended>("vy");

    QTest::newRow("straight through the centre")
        << Extended{0} << Extended{-10} << Extended{0} << Extended{100};
    QTest::newRow("grazing the centre")  // 1e-9 from the axis
        << Ext(0x89705f4136b4a597, -93) << Extended{-10} << Extended{0} << Extended{100};
    // The first step ends some 7e-17 from the centre; the next flings it away at about 1e35.
    QTest::newRow("landing next to the centre")
        << Extended{0} << Extended{-1} << Extended{0} << Extended{-300};
    QTest::newRow("slowly, from the edge")
        << Extended{0} << Extended{-19.5} << Extended{0} << Extended{1};
    QTest::newRow("from the crash of the unsteered flight")
        << Ext(0x9ee405047a0b64c4, -59) << -Ext(0xa81c7173a4e0e5c8, -63)
        << -Ext(0x983fd2446600d051, -57) << Ext(0xb540a92d5d277c5e, -58);
}

void Test_orbit_step::restartedInsideTheEarthCrossesTheCentreHarmlessly() {
    QFETCH(Extended, x);
    QFETCH(Extended, y);
    QFETCH(Extended, vx);
    QFETCH(Extended, vy);

    testing::Program program;
    testing::ErrorBoxes errors;
    Place(1, x, y, vx, vy);
    axsat[1] = 0;
    aysat[1] = 0;
    // Start pressed before every tick: inside the Earth each tick is one step and a crash.
    int crashes = 0;
    for (int tick = 1; tick <= 3000; ++tick) {
        Start(program, 1);
        program.tick();
        crashes += actsat[1] == 0;
        QVERIFY2(StateIsFinite(1),
                 qPrintable(QStringLiteral("tick %1: x %2, y %3, vx %4, vy %5, ax %6, ay %7")
                                .arg(tick)
                                .arg(Exact(xsat[1]), Exact(ysat[1]), Exact(vxsat[1]),
                                     Exact(vysat[1]), Exact(axsat[1]), Exact(aysat[1]))));
        QCOMPARE(MarkerAt(program.form().sat1),
                 QPoint(MarkerCoordinate(orbit::CanvasX(1)), MarkerCoordinate(orbit::CanvasY(1))));
    }
    // It came out of the Earth on the far side and flies on.
    QVERIFY(crashes > 0);
    QCOMPARE(actsat[1], 1);
    QVERIFY(distsat[1] >= 20);
    program.refresh();
    QCOMPARE(errors.boxes.size(), std::size_t{0});
}

void Test_orbit_step::goldenTrajectory() {
    testing::Program program;
    const std::vector<std::uint64_t> hashes = RunGoldenScenario(program);

    if (const char* record = std::getenv(kRecordVariable); record && *record) {
        QVERIFY2(WriteGolden(record, hashes), record);
        QSKIP(qPrintable(QStringLiteral("recorded %1 ticks in %2; nothing compared")
                             .arg(hashes.size())
                             .arg(QString::fromLocal8Bit(record))));
    }

    std::vector<std::uint64_t> recorded;
    QVERIFY2(golden::Read(golden::Path(), recorded),
             qPrintable("cannot read " + QString::fromStdString(golden::Path())));
    const QString hint = QStringLiteral(
                             "If the arithmetic was changed on purpose, check the new orbit and "
                             "record it again, from the top folder of the sources: %1")
                             .arg(QLatin1String(kRecordCommand));
    for (std::size_t i = 0; i < hashes.size() && i < recorded.size(); ++i) {
        if (hashes[i] != recorded[i]) {
            QFAIL(qPrintable(QStringLiteral("the state first differs after tick %1 (golden %2, "
                                            "now %3). %4")
                                 .arg(i + 1)
                                 .arg(recorded[i], 16, 16, QLatin1Char('0'))
                                 .arg(hashes[i], 16, 16, QLatin1Char('0'))
                                 .arg(hint)));
        }
    }
    QVERIFY2(recorded.size() == hashes.size(),
             qPrintable(QStringLiteral("the golden file holds %1 ticks, the scenario runs %2. %3")
                            .arg(recorded.size())
                            .arg(hashes.size())
                            .arg(hint)));
}

QTEST_MAIN(Test_orbit_step)
#include "tst_orbit_step.moc"
