// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded random stream of what a person can do with the window: clicks on every control and on
// the places between them, double clicks, the keys the layout answers to, resizing and minimising,
// interleaved with clock ticks. After every event:
// - every gauge reads 0 to 30 and moves only as the event's presses move it: down by exactly 1
//   for each thrust of its own, selected satellite while fuel lasts, up to 30 only at a reset;
// - flags hold 0 or 1, set only by Start for the selected satellite, cleared only by a tick's
//   crash or a reset; velocities change only by thrusts, positions only by ticks and resets;
// - at most one radio button is checked, and once one is, always one; the selection changes only
//   to the radio button the event aimed at; the label names the selected satellite, and reads
//   "No Sat" only until the first one is chosen;
// - the clock, once on, stays on; the focus is only ever on the panel's controls, a click on
//   anything else leaves it where it was, and Tab, Shift+Tab and the cursor keys put it where
//   the layout's order says; the markers stand on their satellites' pixels; resizing moves no
//   control; no error box opens and Qt gives no warning.
//
// The window's parts and the snapshots are in random_input/model.*, the events in
// random_input/events.*, what they may not break in random_input/checks.*.
//
// VOSTRELLE_SEED replays a run (its seed is printed at the start and with every failure);
// VOSTRELLE_EVENTS sets the number of events.

#include <QElapsedTimer>
#include <QWidget>
#include <QtTest>
#include <deque>

#include "tests/program.h"
#include "tests/qtwarnings.h"
#include "tests/random_input/checks.h"
#include "tests/random_input/events.h"
#include "tests/random_input/model.h"

using namespace random_input;
using testing::Program;

namespace {

constexpr long long kDefaultEvents = 100000;

}  // namespace

class TestRandomInput : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::FailOnQtWarnings(); }

    void everyEventKeepsThePanelAndTheFlightsConsistent() {
        quint64 seed = 0;
        QVERIFY2(testing::SeedFromEnvironment(seed), "VOSTRELLE_SEED is not a number");
        long long events = kDefaultEvents;
        QVERIFY2(testing::CountFromEnvironment("VOSTRELLE_EVENTS", events),
                 "VOSTRELLE_EVENTS is not a positive number");
        qInfo("seed %llu, %lld events (replay with VOSTRELLE_SEED=%llu)", seed, events, seed);

        LinkCatcher links;

        Program p;
        testing::ErrorBoxes boxes;
        p.show();
        WidgetOf(&p.form())->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(WidgetOf(&p.form())));

        Random random(seed);
        Window window(p, links);
        EventStream stream(window, random);
        Checks checks(window);
        std::deque<QString> recent;
        QElapsedTimer clock;
        clock.start();
        long long programTicks = 0;
        for (long long i = 0; i < events; ++i) {
            const Snapshot before = Take(window);
            const Event e = stream.Next();
            const Snapshot after = Take(window);
            programTicks += e.ticks;
            recent.push_back(QString("%1: %2").arg(i).arg(e.what));
            if (recent.size() > 12) {
                recent.pop_front();
            }
            QString error = checks.Check(before, after, e);
            if (error.isEmpty() && QTest::currentTestFailed()) {
                error = "Qt warned (see above)";
            }
            if (error.isEmpty() && !boxes.boxes.empty()) {
                error = "an error box said: " + QString::fromStdString(boxes.boxes.front().text);
            }
            if (!error.isEmpty()) {
                QStringList lines{
                    QString("seed %1, event %2 (%3): %4").arg(seed).arg(i).arg(e.what, error)};
                lines << "before: " + Describe(window, before);
                lines << "after:  " + Describe(window, after);
                lines << "the events up to it:";
                for (const QString& line : recent) {
                    lines << "  " + line;
                }
                QFAIL(qPrintable(lines.join('\n')));
            }
        }
        const auto& t = checks.tally;
        qInfo("%lld events, %lld program ticks and %lld clock ticks in %.1f s", events,
              programTicks, toolkit::TestAccess::Ticks(*p.form().Timer1),
              static_cast<double>(clock.elapsed()) / 1000);
        qInfo("final state: %s", qPrintable(Describe(window, Take(window))));
        qInfo(
            "%lld thrusts, %lld gauges refilled, %lld launches, %lld crashes, %lld selections, "
            "%lld focus moves by key, %lld keys to the window, %lld logo clicks, %lld times "
            "minimised",
            t.thrusts, t.refills, t.launches, t.crashes, t.selections, t.focusMoves, t.keysToWindow,
            t.logo, t.minimised);
        if (events >= 10000) {
            QVERIFY(t.thrusts > 0 && t.refills > 0 && t.launches > 0 && t.crashes > 0);
            QVERIFY(t.selections > 0 && t.focusMoves > 0 && t.logo > 0 && t.minimised > 0);
        }
    }
};

QTEST_MAIN(TestRandomInput)
#include "tst_random_input.moc"
