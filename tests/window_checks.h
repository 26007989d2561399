// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Letting the window catch up between a test's own ticks, and checking that it still answers.

#include <QPoint>
#include <QtTest>
#include <functional>

#include "tests/program.h"
#include "toolkit/application.h"
#include "toolkit/testaccess.h"

namespace testing {

// Lets the event loop run, so that the display catches up and waiting events are handled, without
// the clock's own ticks: those fall due at moments of real time, and a test brings its ticks itself
// so that it replays the very same flights. The clock drops a tick that falls due while a handler
// runs, and this runs as one (with `work` first, when there is some).
inline void Settle(Program& program, const std::function<void()>& work = {}) {
    toolkit::TApplication::Dispatch(
        [&](toolkit::TObject*) {
            if (work) {
                work();
            }
            program.refresh();
        },
        nullptr);
}

// The window answers: once the events that wait are handled, a click on "Efface orbites" reaches
// its handler, which paints a trail pixel over and hides the crash marker.
inline void VerifyAnswers(Program& program) {
    Unit2::TForm1& f = program.form();
    f.pic->Canvas()->SetPixel(5, 5, toolkit::clLime);
    f.crashpic->Show();
    Settle(program);
    QTest::mouseClick(toolkit::TestAccess::Widget(*f.comcls), Qt::LeftButton, {},
                      QPoint(f.comcls->Width() / 2, f.comcls->Height() / 2));
    QCOMPARE(program.pixel(5, 5), toolkit::clNavy);
    QVERIFY(!f.crashpic->Visible());
    Settle(program);
}

}  // namespace testing
