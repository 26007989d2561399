// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A clock whose ticks have come to change nothing rests until a handler runs, and what the
// program shows and holds is the same as with a clock that never rests: the watch that decides
// it, the clock's rest and wake, and the program's flights, clears and resets around idle spells.

#include <QImage>
#include <QtTest>
#include <cstring>
#include <vector>

#include "orbit/state.h"
#include "tests/formfixture.h"
#include "tests/program.h"
#include "tests/waitfor.h"
#include "toolkit/application.h"
#include "toolkit/changewatch.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/shape.h"
#include "toolkit/testaccess.h"
#include "toolkit/timer.h"

using namespace toolkit;
using testing::Program;

namespace {

// A bare window with a canvas and a marker.
class Window : public TForm {
public:
    TImage* image = nullptr;
    TShape* marker = nullptr;
    void CreateLayout() {
        SetBounds(0, 0, 300, 200);
        image = Add<TImage>("image");
        image->SetBounds(0, 0, 100, 100);
        marker = Add<TShape>("marker");
        marker->SetBounds(10, 10, 5, 5);
    }
};

struct Fixture : testing::FormFixture<Window> {
    Fixture() {
        window->image->Canvas()->SetPixel(5, 5, clRed);
        TestAccess::FlushDisplay();
    }
};

// Everything the program holds and shows that a tick or a command can change, as bits.
struct Scene {
    std::vector<unsigned char> state;
    QImage canvas;
    std::vector<int> controls;
};

template <class T>
void Append(std::vector<unsigned char>& bits, const T& value) {
    // Long doubles are compared by their 80 value bits, not the padding after them.
    const auto* p = reinterpret_cast<const unsigned char*>(&value);
    bits.insert(bits.end(), p, p + (sizeof(T) == sizeof(long double) ? 10 : sizeof(T)));
}

Scene Take(Unit2::TForm1& f) {
    using namespace Unit2;
    Scene s;
    for (int k = 1; k <= 3; ++k) {
        Append(s.state, xsat[k]);
        Append(s.state, ysat[k]);
        Append(s.state, vxsat[k]);
        Append(s.state, vysat[k]);
        Append(s.state, axsat[k]);
        Append(s.state, aysat[k]);
        Append(s.state, actsat[k]);
        Append(s.state, distsat[k]);
    }
    Append(s.state, numcrash);
    s.canvas = QImage(f.pic->Canvas()->Width(), f.pic->Canvas()->Height(), QImage::Format_RGB32);
    for (int y = 0; y < s.canvas.height(); ++y) {
        for (int x = 0; x < s.canvas.width(); ++x) {
            s.canvas.setPixel(x, y, f.pic->Canvas()->Pixel(x, y));
        }
    }
    for (const TControl* c : {static_cast<TControl*>(f.sat1), static_cast<TControl*>(f.sat2),
                              static_cast<TControl*>(f.sat3), static_cast<TControl*>(f.crashpic)}) {
        s.controls.insert(s.controls.end(), {c->Left(), c->Top(), c->Visible() ? 1 : 0});
    }
    for (const TProgressBar* g : {f.pow1, f.pow2, f.pow3}) {
        s.controls.push_back(g->Position());
    }
    return s;
}

// The commands of one session, each given after the clock has ticked a while.
enum class Command { SelectAndStart1, Clear, Start, Reset, SelectThrustAndStart2, Fly };

}  // namespace

class TestIdleClock : public QObject {
    Q_OBJECT

private slots:
    void watchSeesOnlyNetChanges_data() {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("changed");
        QTest::newRow("nothing") << 0 << false;
        QTest::newRow("pixel set to its own colour") << 1 << false;
        QTest::newRow("pixel painted over and back") << 2 << false;
        QTest::newRow("pixel given another colour") << 3 << true;
        QTest::newRow("pixel outside the canvas") << 4 << false;
        QTest::newRow("marker moved to where it is") << 5 << false;
        QTest::newRow("marker moved") << 6 << true;
        QTest::newRow("rectangle drawn") << 7 << true;
    }

    void watchSeesOnlyNetChanges() {
        QFETCH(int, change);
        QFETCH(bool, changed);
        Fixture f;
        TCanvas* canvas = f.window->image->Canvas();
        ChangeWatch watch;
        switch (change) {
            case 1:
                canvas->SetPixel(5, 5, clRed);
                break;
            case 2:
                canvas->SetPixel(5, 5, clYellow);
                canvas->SetPixel(5, 5, clLime);
                canvas->SetPixel(5, 5, clRed);
                break;
            case 3:
                canvas->SetPixel(5, 5, clLime);
                break;
            case 4:
                canvas->SetPixel(-1, 500, clLime);
                break;
            case 5:
                f.window->marker->SetLeft(10);
                break;
            case 6:
                f.window->marker->SetLeft(11);
                break;
            case 7:
                canvas->Rectangle(0, 0, 3, 3);
                break;
            default:
                break;
        }
        QCOMPARE(watch.Changed(), changed);
    }

    void clockRestsOnceATickChangesNothingAndWakesForAHandler_data() {
        QTest::addColumn<bool>("steady");
        QTest::addColumn<bool>("paints");
        QTest::addColumn<int>("failingTick");
        QTest::addColumn<int>("ticksToRest");  // −1: never rests
        // The first tick moves the marker and paints a pixel; the second changes nothing.
        QTest::newRow("steady, changes nothing") << true << false << 0 << 2;
        QTest::newRow("steady, paints a new colour each tick") << true << true << 0 << -1;
        QTest::newRow("steady, the quiet tick fails") << true << false << 2 << 3;
        QTest::newRow("not steady") << false << false << 0 << -1;
    }

    void clockRestsOnceATickChangesNothingAndWakesForAHandler() {
        QFETCH(bool, steady);
        QFETCH(bool, paints);
        QFETCH(int, failingTick);
        QFETCH(int, ticksToRest);
        Fixture f;
        testing::ErrorBoxes boxes;
        TTimer* clock = f.window->AddComponent<TTimer>();
        int ticks = 0;
        TCanvas* canvas = f.window->image->Canvas();
        clock->OnTimer = [&](TObject*) {
            ++ticks;
            canvas->SetPixel(1, 1, paints ? static_cast<TColor>(ticks) : clLime);
            f.window->marker->SetLeft(30);
            if (ticks == failingTick) {
                throw std::runtime_error("tick fails");
            }
        };
        clock->Steady = [&steady] { return steady; };
        clock->SetInterval(1);
        clock->SetEnabled(true);
        if (ticksToRest < 0) {
            QVERIFY(testing::WaitFor([&] { return ticks >= 20; }));
            QVERIFY(!TestAccess::Resting(*clock));
            return;
        }
        QVERIFY(testing::WaitFor([&] { return TestAccess::Resting(*clock); }));
        QCOMPARE(ticks, ticksToRest);
        QTest::qWait(20);
        QCOMPARE(ticks, ticksToRest);
        QVERIFY(clock->Enabled());
        // A handler wakes it; the tick at the next clock event changes nothing, and it rests.
        TApplication::Dispatch([](TObject*) {}, nullptr);
        QVERIFY(!TestAccess::Resting(*clock));
        QVERIFY(testing::WaitFor([&] { return TestAccess::Resting(*clock); }));
        QCOMPARE(ticks, ticksToRest + 1);
        QCOMPARE(boxes.boxes.size(), std::size_t(failingTick ? 1 : 0));
    }

    // The same session twice: once on the real clock, which rests in every idle spell, and once
    // ticked by hand as often as the real clock ticked between the commands, plus a long idle
    // spell of ticks before each command, as a clock that never rests would have ticked.
    void idleSpellsLeaveTheSameBitsAsAClockThatNeverRests() {
        const std::vector<Command> session = {
            Command::SelectAndStart1,       Command::Clear, Command::Start, Command::Reset,
            Command::SelectThrustAndStart2, Command::Fly};
        std::vector<long long> ticksBefore;
        std::vector<Scene> resting, ticking;  // before each command, and at the end
        Forget();
        {
            Program p;
            Unit2::TForm1& f = p.form();
            long long rests = 0;
            for (Command c : session) {
                if (c != Command::SelectAndStart1) {
                    // Every command but the first comes once the clock rests; the last flight is
                    // left to fly a while.
                    if (c == Command::Fly) {
                        const long long from = TestAccess::Ticks(*f.Timer1);
                        QVERIFY(testing::WaitFor(
                            [&] { return TestAccess::Ticks(*f.Timer1) > from + 300; }, 120000));
                    } else {
                        QVERIFY(testing::WaitFor([&] { return TestAccess::Resting(*f.Timer1); },
                                                 120000));
                        ++rests;
                    }
                }
                ticksBefore.push_back(TestAccess::Ticks(*f.Timer1));
                resting.push_back(Take(f));
                Run(f, c);
            }
            resting.push_back(Take(f));
            QCOMPARE(rests, 4LL);
        }
        Forget();
        {
            Program p;
            Unit2::TForm1& f = p.form();
            long long ticked = 0;
            for (std::size_t i = 0; i < session.size(); ++i) {
                p.tick(static_cast<int>(ticksBefore[i] - ticked));
                ticked = ticksBefore[i];
                if (session[i] != Command::SelectAndStart1 && session[i] != Command::Fly) {
                    p.tick(777);  // the idle spell, ticked through
                }
                ticking.push_back(Take(f));
                Run(f, session[i]);
            }
            ticking.push_back(Take(f));
        }
        QCOMPARE(resting.size(), ticking.size());
        for (std::size_t i = 0; i < resting.size(); ++i) {
            QCOMPARE(resting[i].state, ticking[i].state);
            QCOMPARE(resting[i].controls, ticking[i].controls);
            QVERIFY2(resting[i].canvas == ticking[i].canvas, qPrintable(QString::number(i)));
        }
    }

private:
    // Clears what the set-up leaves as it is, so that both runs start from the same bits.
    static void Forget() {
        for (int k = 1; k <= 3; ++k) {
            Unit2::axsat[k] = 0;
            Unit2::aysat[k] = 0;
        }
        Unit2::numcrash = 0;
    }

    static void Run(Unit2::TForm1& f, Command c) {
        switch (c) {
            case Command::SelectAndStart1:
                f.sat1rad->UserCheck();
                f.comstart->Press();
                break;
            case Command::Clear:
                f.comcls->Press();
                break;
            case Command::Start:
                f.comstart->Press();
                break;
            case Command::Reset:
                f.comraz->Press();
                break;
            case Command::SelectThrustAndStart2:
                f.sat2rad->UserCheck();
                for (int i = 0; i < 8; ++i) {
                    f.comright->Press();
                }
                f.comstart->Press();
                break;
            case Command::Fly:
                break;
        }
    }
};

QTEST_MAIN(TestIdleClock)
#include "tst_idle_clock.moc"
