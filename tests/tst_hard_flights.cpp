// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Satellites restarted from inside the Earth again and again, through and past its centre, with
// random thrusts: every tick ends with a finite state, each marker where its satellite's canvas
// pixel puts it (held at the ends of the 32-bit range), and the window still answering. (The
// crafted cases of these places are tests of the step's own: tests/tst_orbit_step.cpp.)
//
// VOSTRELLE_SEED replays a run of the random flights (its seed is printed at the start and with
// every failure); VOSTRELLE_TICKS sets their number of ticks.

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QtTest>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "orbit/reals.h"
#include "orbit/step.h"
#include "tests/exactness.h"
#include "tests/program.h"
#include "tests/qtwarnings.h"
#include "tests/random.h"
#include "tests/window_checks.h"
#include "toolkit/testaccess.h"

using namespace toolkit;
using namespace Unit2;
using testing::Program;

namespace {

constexpr long long kDefaultTicks = 1000000;
constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();

// The test works its reals with what every build's extended type has: the four operations,
// comparisons and conversions from integers and doubles.

// mantissa · 10^exponent, as near as the reals hold it, subnormals and all.
Extended Decimal(double mantissa, int exponent) {
    Extended value = mantissa;
    for (; exponent >= 100; exponent -= 100) {
        value = value * Extended(1e100);
    }
    for (; exponent <= -100; exponent += 100) {
        value = value * Extended(1e-100);
    }
    for (; exponent > 0; --exponent) {
        value = value * 10;
    }
    for (; exponent < 0; ++exponent) {
        value = value / 10;
    }
    return value;
}

bool Finite(Extended value) {
    return value - value == 0;  // false for infinities and NaNs
}

// Whether `pixel` is the canvas coordinate of centre + position worked out apart from the
// program: its nearest integer, ties to even, held at the ends of the 32-bit range (and at the
// lower end for a NaN).
bool IsPixel(std::int32_t pixel, std::int32_t centre, Extended position) {
    const Extended sum = Extended(centre) + position;
    if (pixel == kHighest) {
        return sum > Extended(kHighest) - Extended(0.5);
    }
    if (pixel == kLowest) {
        return !(sum > Extended(kLowest) + Extended(0.5));
    }
    // Exact: sum lies within half a unit of the pixel, or the test fails anyway.
    const Extended off = sum - Extended(pixel);
    if (off == Extended(0.5) || off == Extended(-0.5)) {
        return pixel % 2 == 0;
    }
    return off > Extended(-0.5) && off < Extended(0.5);
}

bool Finite(int k) {
    for (const Extended v : {xsat[k], ysat[k], vxsat[k], vysat[k], axsat[k], aysat[k]}) {
        if (!Finite(v)) {
            return false;
        }
    }
    return std::isfinite(distsat[k]);
}

TShape* Marker(TForm1& f, int k) {
    return k == 1 ? f.sat1 : k == 2 ? f.sat2 : f.sat3;
}

TRadioButton* Radio(TForm1& f, int k) {
    return k == 1 ? f.sat1rad : k == 2 ? f.sat2rad : f.sat3rad;
}

TProgressBar* Gauge(TForm1& f, int k) {
    return k == 1 ? f.pow1 : k == 2 ? f.pow2 : f.pow3;
}

// Where satellite k's canvas pixel and marker are, and where they should be; empty when they
// agree.
QString MarkerError(TForm1& f, int k) {
    const std::int32_t x = orbit::CanvasX(k), y = orbit::CanvasY(k);
    if (!IsPixel(x, cx, xsat[k]) || !IsPixel(y, cy, ysat[k])) {
        return QString("satellite %1 at (%2, %3) maps to pixel %4,%5")
            .arg(k)
            .arg(static_cast<double>(xsat[k]))
            .arg(static_cast<double>(ysat[k]))
            .arg(x)
            .arg(y);
    }
    const std::int32_t left = orbit::AddSaturated(orbit::AddSaturated(x, -2), f.pic->Left());
    const std::int32_t top = orbit::AddSaturated(orbit::AddSaturated(y, -2), f.pic->Top());
    const TShape* marker = Marker(f, k);
    if (marker->Left() != left || marker->Top() != top) {
        return QString("marker %1 is at %2,%3, not at %4,%5 for pixel %6,%7")
            .arg(k)
            .arg(marker->Left())
            .arg(marker->Top())
            .arg(left)
            .arg(top)
            .arg(x)
            .arg(y);
    }
    return {};
}

// The flights' random numbers: reals and points as well.
class Random : public testing::Random {
public:
    using testing::Random::Random;
    // Uniform in [low, high), from 64 random bits.
    Extended Uniform(Extended low, Extended high) {
        return low + (high - low) * (Extended(Bits()) / Extended(0x1p64));
    }
    // A mantissa from 1 to 10 times 10^exponent, the exponent from low to high.
    Extended Magnitude(int low, int high) {
        return Decimal(UniformDouble(1, 10), Between(low, high));
    }
    // A direction, or shorter: a point of the unit disc.
    void InDisc(double& u, double& v) {
        do {
            u = UniformDouble(-1, 1);
            v = UniformDouble(-1, 1);
        } while (u * u + v * v > 1);
    }
};

}  // namespace

class TestHardFlights : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::FailOnQtWarnings(); }

    // First, so that a machine that cannot compute the exact results says so: the flights below
    // are judged on exact arithmetic.
    void extendedRealsKeepA64BitSignificand() {
        const QString problem = testing::ExactArithmeticProblem();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // The satellites are set going from inside the Earth over and over: from its centre, along
    // an axis straight through it, from a hair's breadth off it, anywhere inside it aimed near
    // it, or started again where they are; random thrusts between the ticks.
    void restartsFromInsideTheEarthForAMillionTicks() {
        quint64 seed = 0;
        QVERIFY2(testing::SeedFromEnvironment(seed), "VOSTRELLE_SEED is not a number");
        long long ticks = kDefaultTicks;
        QVERIFY2(testing::CountFromEnvironment("VOSTRELLE_TICKS", ticks),
                 "VOSTRELLE_TICKS is not a positive number");
        qInfo("seed %llu, %lld ticks (replay with VOSTRELLE_SEED=%llu)", seed, ticks, seed);

        Program p;
        testing::ErrorBoxes boxes;
        p.show();
        TForm1& f = p.form();
        Random random(seed);

        // Sets satellite k going from inside the Earth.
        long long restarts = 0;
        const auto restart = [&](int k) {
            ++restarts;
            Extended x = 0, y = 0, vx = 0, vy = 0;
            switch (random.Below(5)) {
                case 0:  // at the centre
                    vx = random.Uniform(-100, 100);
                    vy = random.Uniform(-100, 100);
                    break;
                case 1: {  // along an axis, straight through the centre
                    const int side = random.Sign();
                    const Extended at = side * random.Uniform(0.001, 20);
                    const Extended speed = -side * random.Magnitude(-2, 2);
                    if (random.OneIn(2)) {
                        x = at;
                        vx = speed;
                    } else {
                        y = at;
                        vy = speed;
                    }
                    break;
                }
                case 2: {  // a hair's breadth from the centre, down to where r³ underflows
                    const Extended r = random.Magnitude(-2500, 0);
                    double u = 0, v = 0;
                    random.InDisc(u, v);
                    x = r * u;
                    y = r * v;
                    vx = random.Uniform(-50, 50);
                    vy = random.Uniform(-50, 50);
                    break;
                }
                case 3: {  // anywhere inside, aimed to pass near the centre
                    double u = 0, v = 0;
                    random.InDisc(u, v);
                    x = Extended(20) * u;
                    y = Extended(20) * v;
                    // Towards the centre, turned aside by a small angle `miss`.
                    const Extended speed = random.Magnitude(-1, 2);
                    const Extended miss = random.Sign() * random.Magnitude(-19, -1);
                    vx = -speed * (Extended(u) - miss * v);
                    vy = -speed * (Extended(v) + miss * u);
                    break;
                }
                default:  // where it is: inside the Earth after a crash, or on its way out
                    x = xsat[k];
                    y = ysat[k];
                    vx = vxsat[k];
                    vy = vysat[k];
                    break;
            }
            xsat[k] = x;
            ysat[k] = y;
            vxsat[k] = vx;
            vysat[k] = vy;
            Radio(f, k)->UserCheck();
            f.comstart->Press();
        };
        TButton* const arrows[] = {f.comup, f.comdown, f.comleft, f.comright};

        long long crashes = 0, stops = 0, saturated = 0, ticked = 0;
        QElapsedTimer clock;
        clock.start();
        for (int k = 1; k <= 3; ++k) {
            restart(k);
        }
        while (ticked < ticks) {
            if (random.OneIn(300)) {
                restart(1 + random.Below(3));
            }
            if (random.OneIn(25)) {
                const int k = 1 + random.Below(3);
                Radio(f, k)->UserCheck();
                if (Gauge(f, k)->Position() == 0) {
                    Gauge(f, k)->SetPosition(30);  // a full tank for the next thrusts
                }
                arrows[random.Below(4)]->Press();
            }

            std::array<int, 4> flying{};
            std::array<Extended, 4> x{}, y{};
            for (int k = 1; k <= 3; ++k) {
                flying[k] = actsat[k];
                x[k] = xsat[k];
                y[k] = ysat[k];
            }
            p.tick();
            ++ticked;

            int crashed = 0;
            for (int k = 1; k <= 3; ++k) {
                QString error;
                if (actsat[k] != 0 && actsat[k] != 1) {
                    error = QString("its flag holds %1").arg(actsat[k]);
                } else if (!Finite(k)) {
                    error = "its state is not finite";
                } else if (flying[k] == 0 && actsat[k] == 1) {
                    error = "a tick put it in flight";
                } else if (flying[k] == 0 && (xsat[k] != x[k] || ysat[k] != y[k])) {
                    error = "it moved while stopped";
                } else if (flying[k] == 1 && actsat[k] == 1 && distsat[k] < 20) {
                    error = QString("it flies on at distance %1").arg(distsat[k]);
                } else {
                    error = MarkerError(f, k);
                }
                if (error.isEmpty() && QTest::currentTestFailed()) {
                    error = "Qt warned (see above)";
                }
                if (!error.isEmpty()) {
                    QFAIL(qPrintable(QString("seed %1, tick %2, satellite %3 at (%4, %5) "
                                             "v (%6, %7): %8")
                                         .arg(seed)
                                         .arg(ticked)
                                         .arg(k)
                                         .arg(static_cast<double>(xsat[k]))
                                         .arg(static_cast<double>(ysat[k]))
                                         .arg(static_cast<double>(vxsat[k]))
                                         .arg(static_cast<double>(vysat[k]))
                                         .arg(error)));
                }
                if (flying[k] == 1 && actsat[k] == 0) {
                    crashed = k;
                    ++crashes;
                    stops += xsat[k] == x[k] && ysat[k] == y[k] ? 1 : 0;
                }
                const std::int32_t px = orbit::CanvasX(k), py = orbit::CanvasY(k);
                saturated += px == kLowest || px == kHighest || py == kLowest || py == kHighest;
            }
            if (crashed != 0) {
                // The crash marker ends at the crash pixel of the last satellite to crash.
                QVERIFY2(
                    f.crashpic->Visible() && numcrash == crashed &&
                        f.crashpic->Left() == orbit::CanvasX(crashed) &&
                        f.crashpic->Top() == orbit::CanvasY(crashed),
                    qPrintable(QString("seed %1, tick %2: crash marker").arg(seed).arg(ticked)));
            }
            if (ticked % 1000 == 0) {
                testing::Settle(p);
            }
            if (ticked % 100000 == 0) {
                testing::VerifyAnswers(p);
                QVERIFY(boxes.boxes.empty());
            }
        }
        testing::VerifyAnswers(p);
        QVERIFY(boxes.boxes.empty());
        qInfo(
            "%lld ticks in %.1f s: %lld restarts, %lld crashes (%lld stopped where they were), "
            "%lld satellite ticks off the 32-bit range",
            ticked, static_cast<double>(clock.elapsed()) / 1000, restarts, crashes, stops,
            saturated);
        // The flights did reach the hard places.
        if (ticks >= kDefaultTicks) {
            QVERIFY(stops > 0);
            QVERIFY(saturated > 0);
        }
    }
};

QTEST_MAIN(TestHardFlights)
#include "tst_hard_flights.moc"
