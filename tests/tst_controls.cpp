// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The control panel's commands, by mouse and by keyboard, on the real window.

#include <QApplication>
#include <QWidget>
#include <QtTest>

#include "orbit/step.h"
#include "tests/program.h"
#include "toolkit/testaccess.h"

using namespace toolkit;
using namespace Unit2;
using testing::Program;

namespace {

// Clicks a radio button near its indicator, as a person aims at it.
void ClickRadio(TRadioButton* radio) {
    QTest::mouseClick(toolkit::TestAccess::Widget(*radio), Qt::LeftButton, {},
                      QPoint(7, radio->Height() / 2));
}

void Click(TControl* control) {
    QTest::mouseClick(toolkit::TestAccess::Widget(*control), Qt::LeftButton, {},
                      QPoint(control->Width() / 2, control->Height() / 2));
}

// Sends a key to whatever has the focus, as the keyboard does.
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, key, modifiers);
}

// A window that is shown and active, with the focus where its first activation puts it.
struct ActiveProgram : Program {
    ActiveProgram() {
        show();
        toolkit::TestAccess::Widget(form())->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(toolkit::TestAccess::Widget(form())));
    }
    std::string focused() {
        TWinControl* c = form().KeyboardHandling().Focused();
        return c ? c->Name() : std::string("none");
    }
};

bool Launched(int k) {
    return actsat[k] == 0 && xsat[k] == 0 && ysat[k] == -20 && vxsat[k] == 40 && vysat[k] == -80;
}

}  // namespace

class TestControls : public QObject {
    Q_OBJECT

private slots:
    void arrowWithNothingSelectedChangesNothing() {
        Program p;
        p.show();
        TForm1& f = p.form();
        for (TBitBtn* arrow : {f.comup, f.comdown, f.comleft, f.comright}) {
            Click(arrow);
        }
        for (int k = 1; k <= 3; ++k) {
            QVERIFY(Launched(k));
        }
        QCOMPARE(f.pow1->Position() + f.pow2->Position() + f.pow3->Position(), 90);
    }

    void selectionNamesTheSatelliteInTheLabel() {
        Program p;
        p.show();
        TForm1& f = p.form();
        const int left = f.etiqsat->Left();
        ClickRadio(f.sat1rad);
        QCOMPARE(f.etiqsat->Caption(), std::string("Sat 1"));
        ClickRadio(f.sat2rad);
        QCOMPARE(f.etiqsat->Caption(), std::string("Sat 2"));
        ClickRadio(f.sat3rad);
        QCOMPARE(f.etiqsat->Caption(), std::string("Sat 3"));
        QVERIFY(!f.sat1rad->Checked() && !f.sat2rad->Checked() && f.sat3rad->Checked());
        QCOMPARE(f.etiqsat->Left(), left);
        for (int k = 1; k <= 3; ++k) {
            QVERIFY(Launched(k));  // selecting changes nothing in the simulation
        }
    }

    void thrustsChangeTheSelectedVelocityWhileFuelLasts() {
        Program p;
        p.show();
        TForm1& f = p.form();
        ClickRadio(f.sat1rad);
        // 30 thrusts in a mix of directions: 8 up, 7 down, 9 left, 6 right.
        const struct {
            TBitBtn* button;
            int count;
        } presses[] = {{f.comup, 8}, {f.comdown, 7}, {f.comleft, 9}, {f.comright, 6}};
        for (const auto& press : presses) {
            for (int i = 0; i < press.count; ++i) {
                Click(press.button);
            }
        }
        QCOMPARE(f.pow1->Position(), 0);
        QVERIFY(vxsat[1] == 40 - 9 + 6 && vysat[1] == -80 - 8 + 7);
        // The 31st does nothing.
        Click(f.comright);
        QVERIFY(vxsat[1] == 37);
        QCOMPARE(f.pow1->Position(), 0);
        QCOMPARE(f.pow2->Position(), 30);
        QCOMPARE(f.pow3->Position(), 30);
        QVERIFY(Launched(2) && Launched(3));
    }

    void thrustBeforeStartChangesTheLaunchVelocity() {
        Program p;
        p.show();
        TForm1& f = p.form();
        ClickRadio(f.sat1rad);
        Click(f.comright);
        Click(f.comstart);
        QCOMPARE(actsat[1], 1);
        QVERIFY(vxsat[1] == 41 && vysat[1] == -80 && xsat[1] == 0 && ysat[1] == -20);
        QCOMPARE(f.pow1->Position(), 29);
        QVERIFY(f.Timer1->Enabled());
    }

    void startWithNothingSelectedOnlyStartsTheClock() {
        Program p;
        p.show();
        TForm1& f = p.form();
        f.crashpic->Show();
        Click(f.comstart);
        QVERIFY(!f.crashpic->Visible());
        QVERIFY(f.Timer1->Enabled());
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(actsat[k], 0);
        }
    }

    void startAgainNeverClearsAFlag() {
        Program p(true, Program::Time::Held);
        p.show();
        TForm1& f = p.form();
        ClickRadio(f.sat1rad);
        Click(f.comstart);
        p.tick(10);
        ClickRadio(f.sat2rad);
        Click(f.comstart);
        QCOMPARE(actsat[1], 1);
        QCOMPARE(actsat[2], 1);
        QCOMPARE(actsat[3], 0);
        // Start while the selected satellite flies only hides the crash marker.
        const Extended x2 = xsat[2], vy2 = vysat[2];
        f.crashpic->Show();
        Click(f.comstart);
        QVERIFY(!f.crashpic->Visible());
        QVERIFY(xsat[2] == x2 && vysat[2] == vy2 && actsat[1] == 1 && actsat[2] == 1);
    }

    void startAfterACrashFliesOnFromTheCrashAndCrashesAgain() {
        Program p(true, Program::Time::Held);
        p.show();
        TForm1& f = p.form();
        ClickRadio(f.sat1rad);
        Click(f.comstart);
        for (int tick = 0; tick < 5000 && actsat[1] == 1; ++tick) {
            p.tick();
        }
        QCOMPARE(actsat[1], 0);
        QVERIFY(f.crashpic->Visible());
        QCOMPARE(f.crashpic->Left(), 336);
        Click(f.comstart);
        QVERIFY(!f.crashpic->Visible());
        QCOMPARE(actsat[1], 1);
        p.tick();
        QCOMPARE(actsat[1], 0);
        QVERIFY(f.crashpic->Visible());
        QCOMPARE(f.crashpic->Left(), 335);
        QCOMPARE(f.crashpic->Top(), 267);
    }

    void clearingWipesTheTrailsAndNothingElse() {
        Program p(true, Program::Time::Held);
        p.show();
        TForm1& f = p.form();
        ClickRadio(f.sat1rad);
        Click(f.comstart);
        p.tick(200);
        f.pic->Canvas()->SetPixel(632, 40, clLime);  // a trail pixel in the last column
        f.crashpic->Show();
        const Extended x = xsat[1], vx = vxsat[1];
        const int left = f.sat1->Left(), top = f.sat1->Top();
        const int trailX = orbit::CanvasX(1), trailY = orbit::CanvasY(1);
        QCOMPARE(p.pixel(trailX, trailY), clYellow);
        Click(f.comcls);
        QCOMPARE(p.pixel(trailX, trailY), clNavy);
        QCOMPARE(p.pixel(0, 0), clWhite);  // the outline is white since the set-up
        QCOMPARE(p.pixel(631, 300), clWhite);
        QCOMPARE(p.pixel(632, 40), clLime);
        QVERIFY(!f.crashpic->Visible());
        QVERIFY(xsat[1] == x && vxsat[1] == vx && actsat[1] == 1);
        QCOMPARE(f.sat1->Left(), left);
        QCOMPARE(f.sat1->Top(), top);
        QCOMPARE(f.etiqsat->Caption(), std::string("Sat 1"));
        QCOMPARE(f.pow1->Position(), 30);
        // The next tick starts a new trail from where the satellite is.
        p.tick();
        QCOMPARE(p.pixel(orbit::CanvasX(1), orbit::CanvasY(1)), clYellow);
    }

    void resetWhileFlyingRestoresTheLaunchStateAndKeepsTheSelection() {
        Program p(true, Program::Time::Held);
        p.show();
        TForm1& f = p.form();
        ClickRadio(f.sat2rad);
        for (int i = 0; i < 18; ++i) {
            Click(f.comleft);
        }
        QCOMPARE(f.pow2->Position(), 12);
        Click(f.comstart);
        p.tick(100);
        numcrash = 3;
        Click(f.comraz);
        for (int k = 1; k <= 3; ++k) {
            QVERIFY(Launched(k));
        }
        QCOMPARE(f.pow1->Position(), 30);
        QCOMPARE(f.pow2->Position(), 30);
        QCOMPARE(f.pow3->Position(), 30);
        QVERIFY(f.sat2rad->Checked());
        QCOMPARE(f.etiqsat->Caption(), std::string("Sat 2"));
        QVERIFY(f.Timer1->Enabled());
        QCOMPARE(numcrash, 3);
        QCOMPARE(p.pixel(0, 0), clWhite);
        // The clock runs on with nothing in flight: the launch pixel ends red.
        p.tick(3);
        QCOMPARE(p.pixel(316, 248), clRed);
        QCOMPARE(f.sat2->Left(), 322);
        // Start launches satellite 2 anew.
        Click(f.comstart);
        QCOMPARE(actsat[2], 1);
        p.tick();
        QVERIFY(vxsat[2] == 40);
    }

    void focusStartsOnTheUpArrowAndEnterPressesIt() {
        ActiveProgram p;
        TForm1& f = p.form();
        QCOMPARE(p.focused(), std::string("comup"));
        // A satellite chosen without moving the focus, so that the thrust shows the press.
        f.sat1rad->UserCheck();
        QCOMPARE(p.focused(), std::string("comup"));
        int presses = 0;
        const TNotifyEvent thrust = f.comup->OnClick;
        f.comup->OnClick = [&presses, thrust](TObject* sender) {
            ++presses;
            thrust(sender);
        };
        Key(Qt::Key_Return);
        QCOMPARE(presses, 1);
        QVERIFY(vysat[1] == -81 && vxsat[1] == 40);
        QCOMPARE(f.pow1->Position(), 29);
        QVERIFY(!f.Timer1->Enabled());  // not Start
        QCOMPARE(actsat[1], 0);
        QCOMPARE(p.focused(), std::string("comup"));
    }

    void enterPressesStartUnlessAPushButtonHasTheFocus() {
        ActiveProgram p;
        TForm1& f = p.form();
        ClickRadio(f.sat1rad);  // the radio button takes the focus
        QCOMPARE(p.focused(), std::string("sat1rad"));
        Key(Qt::Key_Return);
        QCOMPARE(actsat[1], 1);
        QVERIFY(f.Timer1->Enabled());

        // On a focused arrow, Enter repeats that thrust.
        toolkit::TestAccess::Widget(*f.comright)->setFocus();
        Key(Qt::Key_Enter, Qt::KeypadModifier);
        Key(Qt::Key_Return);
        QVERIFY(vxsat[1] == 42);
        QCOMPARE(f.pow1->Position(), 28);

        // With Shift, Ctrl or Alt held, Enter presses nothing; Escape presses nothing.
        toolkit::TestAccess::Widget(*f.sat1rad)->setFocus();
        actsat[1] = 0;
        Key(Qt::Key_Return, Qt::ShiftModifier);
        Key(Qt::Key_Return, Qt::ControlModifier);
        Key(Qt::Key_Return, Qt::AltModifier);
        Key(Qt::Key_Escape);
        QCOMPARE(actsat[1], 0);
        QCOMPARE(f.pow1->Position(), 28);
    }

    void tabWalksTheTabStopsAndWraps_data() {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("nothing selected")
            << false << QStringList{"comdown", "comleft", "comright", "comstart",
                                    "comcls",  "comraz",  "comup"};
        QTest::newRow("satellite 2 selected")
            << true << QStringList{"comdown", "comleft", "comright", "comstart",
                                   "sat2rad", "comcls",  "comraz",   "comup"};
    }
    void tabWalksTheTabStopsAndWraps() {
        QFETCH(bool, selected);
        QFETCH(QStringList, order);
        ActiveProgram p;
        if (selected) {
            p.form().sat2rad->UserCheck();
        }
        toolkit::TestAccess::Widget(*p.form().comup)->setFocus();
        for (const QString& name : order) {
            Key(Qt::Key_Tab);
            QCOMPARE(QString::fromStdString(p.focused()), name);
        }
        // And back again.
        for (int i = order.size() - 2; i >= 0; --i) {
            Key(Qt::Key_Tab, Qt::ShiftModifier);
            QCOMPARE(QString::fromStdString(p.focused()), order[i]);
        }
    }

    void cursorKeysMoveWithinThePanelInTabOrder() {
        ActiveProgram p;
        TForm1& f = p.form();
        toolkit::TestAccess::Widget(*f.comstart)->setFocus();
        Key(Qt::Key_Right);
        // The next control in tab order is the first radio button, which is checked by it.
        QCOMPARE(p.focused(), std::string("sat1rad"));
        QVERIFY(f.sat1rad->Checked());
        QCOMPARE(f.etiqsat->Caption(), std::string("Sat 1"));
        Key(Qt::Key_Down);
        QCOMPARE(p.focused(), std::string("sat2rad"));
        QCOMPARE(f.etiqsat->Caption(), std::string("Sat 2"));
        Key(Qt::Key_Up);
        Key(Qt::Key_Left);
        QCOMPARE(p.focused(), std::string("comstart"));
        // The cursor keys steer nothing.
        for (int k = 1; k <= 3; ++k) {
            QVERIFY(Launched(k));
        }
        // Past the last control in tab order they wrap to the first.
        toolkit::TestAccess::Widget(*f.comraz)->setFocus();
        Key(Qt::Key_Right);
        Key(Qt::Key_Right);
        Key(Qt::Key_Right);
        QCOMPARE(p.focused(), std::string("pow3"));
        Key(Qt::Key_Right);
        QCOMPARE(p.focused(), std::string("comup"));
    }
};

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
